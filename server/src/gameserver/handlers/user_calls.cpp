// API.User and API.Transaction: the player's balance and coin history.
#include "gameserver/http/call_context.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/views/account_view.h"

namespace GameServer {

namespace {

// Uses the same view as the session replies but passes no token, so the balance can be refreshed
// without one.
Json GetCurrentBalance(CallContext& ctx) {
  return Json::Object().Set("user", UserJson(ctx.db, ctx.season, ctx.userId));
}

Json GetMyCoinTransactionHistory(CallContext& ctx) {
  Json list = Json::Array();
  // Sorting by descending id puts the latest inserted rows first, so the limit drops the oldest
  // ones. The user_id condition keeps other players' rows out.
  auto q = ctx.db.Run("SELECT id FROM coin_transactions WHERE user_id = ? ORDER BY id DESC LIMIT ?", ctx.userId,
                      Rules::kCoinHistoryMax);
  while (q.Next()) list.Push(CoinTransactionJson(ctx.db, q.Int(0)));
  return Json::Object().Set("coin_transactions", std::move(list));
}

}  // namespace

void AddUserCalls(Router& router) { router.Add("/api/user/getCurrentBalance", GetCurrentBalance); }

// Registered apart from the user calls because its path has a group of its own.
void AddTransactionCalls(Router& router) {
  router.Add("/api/transaction/getMyCoinTransactionHistory", GetMyCoinTransactionHistory);
}

}  // namespace GameServer
