#pragma once
// Replies of shows and matches as the client reads them: a show (with its coming cards),
// a dated card with its show (and, when asked, its entries and matches), a show's match
// slot, a match (with its type and card, and when asked its entrants and script), a
// wrestler's show entry, and the replay of a fought match.
#include <cstdint>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;

// A show; with `withCards`, its cards that have not taken place, soonest first.
Json ShowJson(Db& db, int64_t showId, bool withCards = false);

struct CardParts {
  bool entries = false;       // "entries": the card's show entries
  bool matches = false;       // "matches", each with its type
  bool matchEntries = false;  // and each match's "entries" with full wrestlers (needs a season)
};
// A card with its "show"; `season` dates the records of nested wrestlers.
Json ShowCardJson(Db& db, int64_t showCardId, CardParts parts = {}, int season = 1);
Json MatchTypeJson(Db& db, int64_t matchTypeId);
// A show's slot: its win condition and match type (show_match_types row).
Json ShowMatchTypeJson(Db& db, int64_t showMatchTypeId);

struct MatchParts {
  bool showCard = true;  // "show_card" with its show
  bool entries = false;  // "entries" with full wrestlers
  bool script = false;   // "script" (JSON text), once fought
};
// By default a match with its "type" and "show_card", as a wrestler's results carry it.
Json MatchJson(Db& db, int64_t matchId, MatchParts parts = {}, int season = 1);
// A show entry with its "show_card" and the card's entries.
Json ShowEntryJson(Db& db, int64_t showEntryId);
// What the client needs to replay a match: the match with its entrants and script, its
// slot, and every move card the script names. Null for no such match.
Json MatchReplayJson(Db& db, int64_t matchId, int season);

}  // namespace GameServer
