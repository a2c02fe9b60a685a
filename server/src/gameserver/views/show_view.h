#pragma once
// Replies of shows as the client reads them: a show, a dated card with its show, a match
// type, a match (without its entries and script) and a wrestler's show entry.
#include <cstdint>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;

Json ShowJson(Db& db, int64_t showId);
// A card with its "show"; entries and matches are left to the callers that need them.
Json ShowCardJson(Db& db, int64_t showCardId);
Json MatchTypeJson(Db& db, int64_t matchTypeId);
// A match with its "type" and "show_card" (as a wrestler's results carry it).
Json MatchBriefJson(Db& db, int64_t matchId);
// A show entry with its "show_card" and the card's entries.
Json ShowEntryJson(Db& db, int64_t showEntryId);

}  // namespace GameServer
