#pragma once
// A wrestler as every reply carries it: statistics and ceilings, avatar (head, body, gear),
// style, owner, champion and trainer flags, season records (the current season first),
// its upcoming show entry and its match results.
#include <cstdint>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;
class Query;

struct WrestlerViewOptions {
  bool matchResults = true;  // nested copies (inside a match) can leave the results out
};

// Null when there is no such wrestler.
Json WrestlerJson(Db& db, int season, int64_t wrestlerId, WrestlerViewOptions options = {});
// A season record of a wrestler or a player, from a row whose first six columns are id,
// season, matches, wins, loss and earnings.
Json SeasonRecordJson(const Query& q);
// The four statistics ("current_stats", and the reply of a training).
Json WrestlerStatsJson(Db& db, int64_t wrestlerId);
// 0 none, 1 world champion, 2 battle champion.
int ChampionFlag(Db& db, int64_t wrestlerId);

}  // namespace GameServer
