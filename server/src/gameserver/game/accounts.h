#pragma once
// Coins: every change of a balance is one coin transaction row with its kind, amount, old
// and new balance and date. The balance is the newest row's new balance.
#include <cstdint>

namespace GameServer {

class Db;

int64_t Balance(Db& db, int64_t userId);
// Adds `amount` (negative to spend) and returns the new transaction's id. Spending more
// than the balance throws Refusal "Not enough coins." with status -7 and writes nothing.
int64_t MoveCoins(Db& db, int64_t now, int64_t userId, int64_t amount, int kind);
// Pays `amount` (0 or more) as far as the balance can hold it, for payments the world
// makes by itself (purses, refunds) that must never fail. Returns what was paid; nothing
// is written when that is 0.
int64_t PayCoins(Db& db, int64_t now, int64_t userId, int64_t amount, int kind);

}  // namespace GameServer
