#pragma once
// Move cards as the client reads them: the catalogue move with its kind and style, a
// player's copy of it, and a copy in a slot of a wrestler's cards.
#include <cstdint>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;

Json MoveCardJson(Db& db, int64_t moveCardId);
// "assigned" is true for a card in any deck, as signature or as finisher.
Json UserMoveCardJson(Db& db, int64_t userMoveCardId);
// The player's whole collection, oldest card first.
Json CollectionJson(Db& db, int64_t userId);
// A slot of a wrestler's cards (deck, signature or finisher) with the card in it.
Json WrestlerMoveCardJson(Db& db, int64_t wrestlerMoveCardId);
// The wrestler's deck, in the order its cards were assigned.
Json DeckJson(Db& db, int64_t wrestlerId);

}  // namespace GameServer
