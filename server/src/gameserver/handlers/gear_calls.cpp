// API.Gear: the gear packs of the store and buying one, the gear a wrestler can wear and
// changing it. A wrestler wears only gear its owner has and of its own body's family:
// the avatar draws a piece only on the family its key names.
#include <string>
#include <vector>

#include "gameserver/game/accounts.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/roster.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/views/gear_view.h"

namespace GameServer {

namespace {

// The family (style id) of the wrestler's body.
int64_t BodyFamily(Db& db, int64_t wrestlerId) {
  // Gives 0 when the wrestler or its body has no row.
  return db.ScalarInt(0, "SELECT b.wrestler_type_id FROM wrestlers w JOIN bodies b ON b.id = w.body_id WHERE w.id = ?",
                      wrestlerId);
}

Json GetGearPacks(CallContext& ctx) {
  Json packs = Json::Array();
  auto q = ctx.db.Run("SELECT id FROM gear_packs ORDER BY id");
  while (q.Next()) packs.Push(GearPackJson(ctx.db, q.Int(0)));
  return Json::Object().Set("gear_packs", std::move(packs));
}

// Works out which pieces are missing, takes the coins, then grants those pieces. The reply lists
// the newly gained gear and not the whole pack.
Json BuyGearPack(CallContext& ctx) {
  int32_t packId = ctx.form.Int("gear_pack_id");
  std::string title;
  {
    // The title is copied out because the query object ends with this block and the refusal
    // further down still needs the text.
    auto q = ctx.db.Run("SELECT title FROM gear_packs WHERE id = ?", packId);
    if (!q.Next()) throw Refusal("That gear pack is not in the store.");
    title = q.Text(0);
  }
  std::vector<int64_t> missing;
  {
    // Leaves out pieces the player already has, for instance from hiring a wrestler who wore one.
    // A pack of five with two owned gives the other three.
    auto q = ctx.db.Run("SELECT p.gear_id FROM gear_pack_gears p WHERE p.gear_pack_id = ? AND NOT EXISTS "
                        "(SELECT 1 FROM user_gears u WHERE u.user_id = ? AND u.gear_id = p.gear_id) ORDER BY p.id",
                        packId, ctx.userId);
    while (q.Next()) missing.push_back(q.Int(0));
  }
  // Refused before any coins move: the pack would give nothing new.
  if (missing.empty()) throw Refusal("You already own every piece of the " + title + ".");
  // The price is the same however many pieces are missing. The amount is negative because coins
  // leave the player.
  MoveCoins(ctx.db, ctx.now, ctx.userId, -Rules::kGearPackPrice, Catalogue::kCoinsGearPack);
  Json gears = Json::Array();
  // Follows the pack's own order, so the reply shows the pieces as the pack lists them.
  for (int64_t gearId : missing) {
    ctx.db.Do("INSERT INTO user_gears (user_id, gear_id, created_at) VALUES (?, ?, ?)", ctx.userId, gearId, ctx.now);
    gears.Push(GearJson(ctx.db, gearId));
  }
  return Json::Object().Set("gears", std::move(gears));
}

Json GetMyGear(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  // Comes before the body is looked up, so the call answers for the player's own wrestlers alone.
  RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  Json list = Json::Array();
  // Filters on the family, so pieces the player owns for other builds are left out. The ids passed
  // on are those of the user_gears rows, not of the gear.
  auto q = ctx.db.Run("SELECT u.id FROM user_gears u JOIN gears g ON g.id = u.gear_id "
                      "WHERE u.user_id = ? AND g.wrestler_type_id = ? ORDER BY g.id",
                      ctx.userId, BodyFamily(ctx.db, wrestlerId));
  while (q.Next()) list.Push(UserGearJson(ctx.db, q.Int(0)));
  return Json::Object().Set("user_gears", std::move(list));
}

Json UpdateWrestlerGear(CallContext& ctx) {
  int32_t gearId = ctx.form.Int("gear_id");
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  WrestlerRow w = RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  // One query answers both questions: no row means the piece is not owned, and the row found
  // carries the family to compare with the body's.
  auto q = ctx.db.Run("SELECT g.wrestler_type_id FROM user_gears u JOIN gears g ON g.id = u.gear_id "
                      "WHERE u.user_id = ? AND u.gear_id = ?",
                      ctx.userId, gearId);
  if (!q.Next()) throw Refusal("You do not own that ring gear.");
  if (q.Int(0) != BodyFamily(ctx.db, wrestlerId)) throw Refusal("That ring gear does not fit " + w.name + "'s build.");
  // The user_gears row is not touched, so the piece stays in the collection and several wrestlers
  // of that family can wear it at once.
  ctx.db.Do("UPDATE wrestlers SET gear_id = ?, updated_at = ? WHERE id = ?", gearId, ctx.now, wrestlerId);
  return Json::Object();
}

}  // namespace

// Binds the store and wardrobe handlers to their paths; they are local to this file and reached
// through the router.
void AddGearCalls(Router& router) {
  router.Add("/api/gear/getGearPacks", GetGearPacks);
  router.Add("/api/gear/buyGearPack", BuyGearPack);
  router.Add("/api/gear/getMyGear", GetMyGear);
  router.Add("/api/gear/updateWrestlerGear", UpdateWrestlerGear);
}

}  // namespace GameServer
