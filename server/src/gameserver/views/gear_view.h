#pragma once
// Ring gear as the client reads it: a piece with its key, description and style, a gear
// pack with its pieces, and a player's own piece.
#include <cstdint>
#include <string>

#include "gameserver/util/json.h"

namespace GameServer {

class Db;

Json GearJson(int64_t id, const std::string& keyName, const std::string& description, int64_t wrestlerTypeId);
// Null for no such piece.
Json GearJson(Db& db, int64_t gearId);
// A pack with its pieces ("gear_pack_gear"); the price stands in its description.
Json GearPackJson(Db& db, int64_t gearPackId);
Json UserGearJson(Db& db, int64_t userGearId);

}  // namespace GameServer
