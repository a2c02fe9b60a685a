#pragma once
// The draw of a show card: its entrants matched into the show's match types. Title slots
// take their champion first (and the world title its number-one contender), then the
// entrants go in, the highest fee first and the main event first, and computer-run
// wrestlers fill every place left. An entrant who finds no place is refunded.
#include <cstdint>
#include <map>
#include <vector>

#include "gameserver/game/show_context.h"

namespace GameServer {

struct DrawOptions {
  // Wrestlers placed in the slot at a position (from 1) instead of its champion and
  // entrants, in ring order; the rest of its places are filled as usual.
  std::map<int, std::vector<int64_t>> placed;
};

// Does nothing for a card already drawn. `when` dates the draw's news.
void DrawCard(ShowContext& sc, int64_t cardId, int64_t when, const DrawOptions& options = {});

// How many entries the card can still take now: its places less those its champions
// and contender will fill.
int OpenPlaces(Db& db, int64_t cardId);

}  // namespace GameServer
