/*
 * Draws the coin pill and keeps its number current: the balance is written once from the held
 * user, then rewritten by a listener on Config. Without a Config it stays at 0.
 */
#include "scenes/shell/coin_pill.h"

#include <string>

#include "core/config.h"
#include "models/coin.h"
#include "models/user.h"
#include "platform/culture.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

using namespace Theme;

namespace {
// The held user's balance, "12,500"; 0 before any user is held.
std::string BalanceText(const Ptr<Models::User>& user) {
  return FormatNumber(user ? user->GetCurrentBalance()->newBalance : 0, "n0");
}
}  // namespace

Kit::ImageHandle CoinPill(View& parent, const RectTransform& rect, const Object& owner) {
  float height = rect.size.y;
  Kit::ImageHandle pill = Kit::Panel(parent, "coinBalance", rect, kArena, height / 2, kLine, kOutline);
  // Leaves 20 above and below the icon. For the header's 96 high pill the icon is 56, ends at 76,
  // and the number starts at 86.
  float icon = height - 40;
  Kit::Picture(pill, "Icon", "icons/coins", Kit::At({0, 0.5f}, {icon, icon}, {20, 0}, {0, 0.5f}));
  // A little under body size, so balances into the millions fit the header's pill.
  TextStyle number = Number(kBodySize - 4, kGold);
  number.wrap = false;
  Kit::LabelHandle balance = Kit::Label(pill, "balanceText", "", number, Kit::Inset(icon + 30, 0, 20, 0));
  Config* config = Config::Instance();
  balance.text.SetText(BalanceText(config ? config->GetUser() : nullptr));
  if (config) {
    // The listener is tied to the owner, which may outlive the label, so the reference is tested
    // before each write.
    Ref<Text> text(balance.text);
    config->OnUserUpdate.AddListener(owner, [text](Ptr<Models::User> user) {
      if (text) text->SetText(BalanceText(user));
    });
  }
  return pill;
}
