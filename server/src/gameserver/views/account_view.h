#pragma once
// A player's account as replies carry it, and their coin transactions.
#include <cstdint>
#include <string>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;

Json CoinTransactionJson(Db& db, int64_t transactionId);
// "current_balance" is the newest transaction, "user_season_stats" the current season.
// `token` is added only for the session replies.
Json UserJson(Db& db, int season, int64_t userId, const std::string* token = nullptr);

}  // namespace GameServer
