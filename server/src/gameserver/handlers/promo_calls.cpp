// The promo calls of API.Wrestler: finding a target, cutting a promo, reading one back.
#include <algorithm>

#include "gameserver/game/accounts.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/news.h"
#include "gameserver/game/roster.h"
#include "gameserver/handlers/wrestler_calls.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/store/db.h"
#include "gameserver/util/utf8.h"
#include "gameserver/views/news_view.h"
#include "gameserver/views/wrestler_view.h"
#include "gameserver/world.h"

namespace GameServer {

namespace {

Json GetWrestlersToCutPromoOn(CallContext& ctx) {
  std::string keyword = TrimSpaces(ctx.form.Text("keyword", Rules::kKeywordMax));
  Json list = Json::Array();
  // Lists named, active wrestlers of other rosters, the most popular first and ties by name.
  // Offered wrestlers have no owner and are left out. The doubled backslash reaches SQL as one,
  // the escape character for the pattern.
  auto q = ctx.db.Run("SELECT id FROM wrestlers WHERE fired = 0 AND retired = 0 AND named = 1 "
                      "AND user_id IS NOT NULL AND user_id <> ? AND name LIKE ? || '' ESCAPE '\\' "
                      "ORDER BY popularity DESC, name LIMIT ?",
                      ctx.userId, ContainsPattern(keyword), Rules::kSearchResultsMax);
  while (q.Next()) list.Push(WrestlerJson(ctx.db, ctx.season, q.Int(0), {.matchResults = false}));
  return Json::Object().Set("wrestlers", std::move(list));
}

// Checks everything first, then takes the coins, raises the popularity, stores the promo and
// writes one or two news items. A refusal among the checks therefore costs the player nothing.
Json CutPromo(CallContext& ctx) {
  int32_t fromId = ctx.form.Int("from_wrestler_id");
  int32_t toId = ctx.form.Int("to_wrestler_id");
  int32_t type = ctx.form.Int("promo_type_id");
  WrestlerRow from = RequireOwnWrestler(ctx.db, ctx.userId, fromId);
  if (from.retired) throw Refusal("A retired wrestler cannot cut a promo.");
  if (!from.named) throw Refusal("Name your wrestler before they cut a promo.");
  if (type < Rules::kPromoTypeMin || type > Rules::kPromoTypeMax) throw Refusal("Choose a style for the promo.");
  std::optional<WrestlerRow> to;
  // A target of 0 means a promo on everyone, and `to` stays empty. The later steps test `to` and
  // not the id.
  if (toId != 0) {
    to = FindWrestler(ctx.db, toId);
    // An owner is required, so a wrestler still on offer cannot be called out.
    if (!to || to->retired || !to->userId) throw Refusal("That wrestler cannot be called out.");
    // Only the speaker is ruled out; another wrestler of the same roster is a valid target.
    if (to->id == from.id) throw Refusal("A wrestler cannot cut a promo on themselves.");
  }
  MoveCoins(ctx.db, ctx.now, ctx.userId, -Rules::kPromoCost, Catalogue::kCoinsPromo);
  // The gain is rolled and then capped, so a wrestler near the maximum gains less than was rolled,
  // and one at the maximum gains nothing for the same price.
  int popularity = std::min(Rules::kPopularityMax,
                            from.popularity + ctx.world.RandomInt(Rules::kPromoPopularityGainMin,
                                                                  Rules::kPromoPopularityGainMax));
  ctx.db.Do("UPDATE wrestlers SET popularity = ?, updated_at = ? WHERE id = ?", popularity, ctx.now, fromId);
  // A promo on everyone stores NULL as its target, since 0 is no wrestler's id.
  if (to)
    ctx.db.Do("INSERT INTO promos (user_id, from_wrestler_id, to_wrestler_id, promo_type_id, created_at) "
              "VALUES (?, ?, ?, ?, ?)",
              ctx.userId, fromId, toId, type, ctx.now);
  else
    ctx.db.Do("INSERT INTO promos (user_id, from_wrestler_id, to_wrestler_id, promo_type_id, created_at) "
              "VALUES (?, ?, NULL, ?, ?)",
              ctx.userId, fromId, type, ctx.now);
  // Taken before any news is written, because a further insert would change the last id and the
  // news would link to the wrong promo.
  int64_t promoId = ctx.db.LastInsertId();

  std::string target = to ? to->name : "everyone";
  // The player's own copy goes to the inbox without a pop-up. The same struct is changed and
  // reused below, so kind and promoId carry over to the later items.
  NewsSpec news{.userId = ctx.userId,
                .kind = Catalogue::kNewsPromo,
                .title = "Promo",
                .description = from.name + " called out " + target + ".",
                .promoId = promoId,
                .notify = false};
  WriteNews(ctx.db, ctx.now, news);
  // The target's owner is told unless it is the speaker's own player, who already has the item
  // above, or a computer roster, which has nobody to read it.
  if (to && to->userId != ctx.userId && !IsComputerRoster(ctx.db, to->userId)) {
    news.userId = to->userId;
    news.title = "Called Out";
    news.description = from.name + " cut a promo on your wrestler " + to->name + "!";
    news.notify = true;
    WriteNews(ctx.db, ctx.now, news);
  }
  // An open challenge becomes one global item with no user, not a copy for each player. It cannot
  // meet the branch above, which needs a target.
  if (!to) {
    news.userId = 0;
    news.global = true;
    news.title = "Open Challenge";
    news.description = from.name + " cut a promo on everyone in the locker room!";
    news.notify = true;
    WriteNews(ctx.db, ctx.now, news);
  }
  return Json::Object();
}

Json GetPromo(CallContext& ctx) {
  int32_t promoId = ctx.form.Int("promo_id");
  // A null result stands for an unknown promo and becomes a refusal, so the client does not get an
  // empty one.
  Json promo = PromoJson(ctx.db, ctx.season, promoId);
  if (promo.IsNull()) throw Refusal("That promo does not exist.");
  return Json::Object().Set("promo", std::move(promo));
}

}  // namespace

// These paths belong to the wrestler API, next to those AddRosterCalls registers.
void AddPromoCalls(Router& router) {
  router.Add("/api/wrestler/getWrestlersToCutPromoOn", GetWrestlersToCutPromoOn);
  router.Add("/api/wrestler/cutPromo", CutPromo);
  router.Add("/api/wrestler/getPromo", GetPromo);
}

}  // namespace GameServer
