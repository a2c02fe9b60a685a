/*
 * Builds the gear objects of replies. Packs and player pieces look up each piece by id through the
 * GearJson that takes a database, and that one hands its columns to the plain GearJson, so a piece
 * has the same members wherever it appears.
 */
#include "gameserver/views/gear_view.h"

#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"

namespace GameServer {

// Needs no database, so a caller that has already joined the gear columns, as WrestlerJson does,
// spends no extra query.
Json GearJson(int64_t id, const std::string& keyName, const std::string& description, int64_t wrestlerTypeId) {
  return Json::Object()
      .Set("id", id)
      .Set("key_name", keyName)
      .Set("description", description)
      .Set("wrestler_type_id", wrestlerTypeId);
}

Json GearJson(Db& db, int64_t gearId) {
  auto q = db.Run("SELECT id, key_name, description, wrestler_type_id FROM gears WHERE id = ?", gearId);
  if (!q.Next()) return Json();
  return GearJson(q.Int(0), q.Text(1), q.Text(2), q.Int(3));
}

Json GearPackJson(Db& db, int64_t gearPackId) {
  auto q = db.Run("SELECT id, title, description FROM gear_packs WHERE id = ?", gearPackId);
  if (!q.Next()) return Json();
  Json pieces = Json::Array();
  // The outer id belongs to the row linking piece and pack, not to the piece itself.
  auto g = db.Run("SELECT id, gear_id FROM gear_pack_gears WHERE gear_pack_id = ? ORDER BY id", gearPackId);
  while (g.Next()) pieces.Push(Json::Object().Set("id", g.Int(0)).Set("gear", GearJson(db, g.Int(1))));
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("title", q.Text(1))
      .Set("description", q.Text(2))
      .Set("gear_pack_gear", std::move(pieces));
}

Json UserGearJson(Db& db, int64_t userGearId) {
  auto q = db.Run("SELECT id, gear_id, created_at FROM user_gears WHERE id = ?", userGearId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("gear", GearJson(db, q.Int(1)))
      .Set("created_at", FormatUtc(q.Int(2)));
}

}  // namespace GameServer
