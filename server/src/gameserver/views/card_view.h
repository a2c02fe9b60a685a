#pragma once
// Move cards as the client reads them: the catalogue move with its kind and style, and a
// player's copy of it.
#include <cstdint>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;

Json MoveCardJson(Db& db, int64_t moveCardId);
// "assigned" is true for a card in any deck, as signature or as finisher.
Json UserMoveCardJson(Db& db, int64_t userMoveCardId);

}  // namespace GameServer
