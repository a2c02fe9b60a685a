/*
 * Clones one row per coin transaction into the scroll content, once the list has its parent.
 */
#include "screens/inbox/render_coin_transactions.h"

#include "core/openers/parent_rule.h"
#include "screens/inbox/render_coin_transaction.h"

void RenderCoinTransactions::Render(const Array<Models::CoinTransaction>& coinTransactions) {
  // When the parent step returns false, no rows are made.
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  CloneRows<RenderCoinTransaction>(coinTransactionTemplate, scrollListContent, coinTransactions,
                                   [](RenderCoinTransaction& row, const Ptr<Models::CoinTransaction>& t) {
                                     // Set before the row's Render, which without a transaction
                                     // only hides both amounts.
                                     row.coinTransaction = t;
                                     row.Render();
                                   });
}

void RenderCoinTransactions::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
