/*
 * Builds news items from rows the caller has selected, and promos from an id. For news the caller
 * puts NewsColumns() in its SELECT and passes each row to NewsItemJson; PromoJson runs its own
 * query and nests the wrestlers involved.
 */
#include "gameserver/views/news_view.h"

#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"
#include "gameserver/views/wrestler_view.h"

namespace GameServer {

// NewsItemJson reads these by position, 0 to 10, so a change of order here must be made there too.
const char* NewsColumns() {
  return "id, title, description, user_id, news_type, match_id, show_card_id, promo_id, is_global, in_app_notify, "
         "created_at";
}

Json NewsItemJson(const Query& q) {
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("title", q.Text(1))
      .Set("description", q.Text(2))
      .Set("user_id", q.IsNull(3) ? 0 : q.Int(3))
      .Set("news_type", q.Int(4))
      .Set("match_id", q.Int(5))
      .Set("show_card_id", q.Int(6))
      .Set("promo_id", q.Int(7))
      .Set("is_global", q.Int(8))
      .Set("in_app_notify", q.Int(9))
      .Set("created_at", FormatUtc(q.Int(10)));
}

Json PromoJson(Db& db, int season, int64_t promoId) {
  auto q = db.Run("SELECT id, promo_type_id, from_wrestler_id, to_wrestler_id, created_at FROM promos WHERE id = ?",
                  promoId);
  if (!q.Next()) return Json();
  // Without this, each wrestler would bring along up to 20 match results.
  WrestlerViewOptions brief{.matchResults = false};
  Json promo = Json::Object();
  promo.Set("id", q.Int(0))
      .Set("promo_type_id", q.Int(1))
      .Set("from_wrestler", WrestlerJson(db, season, q.Int(2), brief));
  if (!q.IsNull(3)) promo.Set("to_wrestler", WrestlerJson(db, season, q.Int(3), brief));
  promo.Set("created_at", FormatUtc(q.Int(4)));
  return promo;
}

}  // namespace GameServer
