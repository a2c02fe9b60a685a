/*
 * Fills one line of the coin history from its transaction, writing the amount into one of two
 * texts that differ in colour.
 */
#include "screens/inbox/render_coin_transaction.h"

#include "models/coin.h"
#include "platform/culture.h"
#include "platform/text.h"
#include "platform/view.h"
#include "screens/shows/show_views.h"

namespace {
void ShowText(const Ref<Text>& text, bool shown) {
  if (text) text->GetView().SetActive(shown);
}
}  // namespace

void RenderCoinTransaction::Render() {
  // Both are hidden first, so a row rendered again cannot show two amounts.
  ShowText(coinAmountGreenText, false);
  ShowText(coinAmountRedText, false);
  if (!coinTransaction) return;
  const Models::CoinTransaction& t = *coinTransaction;
  if (coinTypeName) coinTypeName->SetText(t.coinTransactionType ? t.coinTransactionType->name : std::string());
  if (newBalanceText) newBalanceText->SetText(FormatNumber(t.newBalance, "n0"));
  // An amount of 50 picks the green text; 0 and -50 pick the red one.
  const Ref<Text>& amount = t.amount <= 0 ? coinAmountRedText : coinAmountGreenText;
  if (amount) amount->SetText(FormatNumber(t.amount, "n0"));
  ShowText(amount, true);
  if (coinDateText) coinDateText->SetText(FormatShowDate(t.transactionDate, kDateFormat));
}
