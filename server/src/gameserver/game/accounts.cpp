/*
 * Keeps balances as a ledger: Balance reads a user's newest row, MoveCoins appends the next one
 * from it, and PayCoins trims an amount to the room left before handing it to MoveCoins.
 */
#include "gameserver/game/accounts.h"

#include <algorithm>

#include "gameserver/http/refusal.h"
#include "gameserver/store/db.h"

namespace GameServer {

int64_t Balance(Db& db, int64_t userId) {
  // A user without rows has a balance of 0.
  return db.ScalarInt(0, "SELECT new_balance FROM coin_transactions WHERE user_id = ? ORDER BY id DESC LIMIT 1",
                      userId);
}

int64_t MoveCoins(Db& db, int64_t now, int64_t userId, int64_t amount, int kind) {
  int64_t old = Balance(db, userId);
  int64_t next = old + amount;
  if (next < 0) throw Refusal("Not enough coins.", Rules::kStatusNoCoins);
  if (next > INT32_MAX) throw Refusal("That would take your balance beyond what a roster can hold.");
  db.Do("INSERT INTO coin_transactions (user_id, type_id, amount, old_balance, new_balance, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        userId, kind, amount, old, next, now);
  return db.LastInsertId();
}

int64_t PayCoins(Db& db, int64_t now, int64_t userId, int64_t amount, int kind) {
  int64_t room = INT32_MAX - Balance(db, userId);
  // At a balance of 2,147,483,600 the room is 47, so a payment of 100 pays 47; a negative amount
  // pays 0.
  int64_t paid = std::max<int64_t>(0, std::min(amount, room));
  if (paid > 0) MoveCoins(db, now, userId, paid, kind);
  return paid;
}

}  // namespace GameServer
