#pragma once
// The titles as the client reads them: one reign with its champion as a full wrestler,
// and a title's reigns, the current one first and then the older ones, newest first.
#include <cstdint>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;

// "end_date" is left out while the reign lasts; "match_id" is the match that won it
// (0 for reigns from before the world's first start).
Json ChampionshipHistoryJson(Db& db, int season, int64_t reignId);
Json TitleHistoryJson(Db& db, int season, int title);
// The holder of `title` as a full wrestler, or null while it is vacant.
Json ChampionJson(Db& db, int season, int title);

}  // namespace GameServer
