/*
 * Builds the account and coin transaction objects of replies from database rows, without writing
 * anything. UserJson reads the user row, finds the id of the newest transaction and passes it to
 * CoinTransactionJson for the balance, then adds the record of the one season it is given. An id
 * that matches no row yields a default Json.
 */
#include "gameserver/views/account_view.h"

#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"

namespace GameServer {

Json CoinTransactionJson(Db& db, int64_t transactionId) {
  auto q = db.Run("SELECT c.id, c.old_balance, c.amount, c.new_balance, c.type_id, t.name, c.created_at "
                  "FROM coin_transactions c JOIN coin_transaction_types t ON t.id = c.type_id WHERE c.id = ?",
                  transactionId);
  if (!q.Next()) return Json();
  std::string date = FormatUtc(q.Int(6));
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("old_balance", q.Int(1))
      .Set("amount", q.Int(2))
      .Set("new_balance", q.Int(3))
      .Set("type", Json::Object().Set("id", q.Int(4)).Set("name", q.Text(5)))
      .Set("transaction_date", date)
      .Set("created_at", date);
}

Json UserJson(Db& db, int season, int64_t userId, const std::string* token) {
  auto q = db.Run("SELECT id, name, created_at, updated_at FROM users WHERE id = ?", userId);
  if (!q.Next()) return Json();
  Json user = Json::Object();
  user.Set("id", q.Int(0)).Set("name", q.Text(1));
  if (token) user.Set("token", *token);
  // The highest id counts as the newest. Without a transaction the result is 0, and
  // "current_balance" is then left out.
  int64_t latest =
      db.ScalarInt(0, "SELECT id FROM coin_transactions WHERE user_id = ? ORDER BY id DESC LIMIT 1", userId);
  if (latest) user.Set("current_balance", CoinTransactionJson(db, latest));
  Json stats = Json::Object();
  auto s = db.Run("SELECT id, matches, wins, loss, earnings FROM user_season_stats WHERE user_id = ? AND season = ?",
                  userId, season);
  // A player with no record yet still gets the object: for season 3 it holds id 0, season 3 and
  // four zeros.
  bool has = s.Next();
  stats.Set("id", has ? s.Int(0) : 0)
      .Set("season", season)
      .Set("matches", has ? s.Int(1) : 0)
      .Set("wins", has ? s.Int(2) : 0)
      .Set("loss", has ? s.Int(3) : 0)
      .Set("earnings", has ? s.Int(4) : 0);
  user.Set("user_season_stats", std::move(stats));
  user.Set("created_at", FormatUtc(q.Int(2))).Set("updated_at", FormatUtc(q.Int(3)));
  return user;
}

}  // namespace GameServer
