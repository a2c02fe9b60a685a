// API.Community: the overview of the shared world (the coming and the recent cards, both
// champions) and the histories of the two titles, with the world title's contender.
#include "gameserver/game/catalogue.h"
#include "gameserver/game/titles.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/views/show_view.h"
#include "gameserver/views/title_view.h"
#include "gameserver/views/wrestler_view.h"

namespace GameServer {

namespace {

Json Cards(CallContext& ctx, Query q) {
  Json cards = Json::Array();
  while (q.Next()) cards.Push(ShowCardJson(ctx.db, q.Int(0)));
  return cards;
}

// Sets `key` to the title's champion, or leaves it out while the title is vacant.
void SetChampion(CallContext& ctx, Json& reply, const char* key, int title) {
  Json champion = ChampionJson(ctx.db, ctx.season, title);
  if (!champion.IsNull()) reply.Set(key, std::move(champion));
}

Json GetCommunityOverview(CallContext& ctx) {
  Json reply = Json::Object();
  reply.Set("recent_show_cards", Cards(ctx, ctx.db.Run("SELECT id FROM show_cards WHERE run = 2 "
                                                       "ORDER BY show_date DESC LIMIT ?",
                                                       Rules::kOverviewCardsMax)));
  reply.Set("upcoming_show_cards", Cards(ctx, ctx.db.Run("SELECT id FROM show_cards WHERE run < 2 "
                                                         "ORDER BY show_date LIMIT ?",
                                                         Rules::kOverviewCardsMax)));
  SetChampion(ctx, reply, "world_champion", Catalogue::kWorldTitle);
  SetChampion(ctx, reply, "battle_champion", Catalogue::kBattleTitle);
  return reply;
}

Json GetBattleChampionHistory(CallContext& ctx) {
  Json reply = Json::Object();
  reply.Set("championship_history", TitleHistoryJson(ctx.db, ctx.season, Catalogue::kBattleTitle));
  SetChampion(ctx, reply, "battle_champion", Catalogue::kBattleTitle);
  return reply;
}

Json GetWorldChampionshipHistory(CallContext& ctx) {
  Json reply = Json::Object();
  reply.Set("championship_history", TitleHistoryJson(ctx.db, ctx.season, Catalogue::kWorldTitle));
  SetChampion(ctx, reply, "world_champion", Catalogue::kWorldTitle);
  // A contender who has since left the ring (retired or fired) is nobody's challenger.
  int64_t contender = ctx.db.ScalarInt(0, "SELECT id FROM wrestlers WHERE id = ? AND retired = 0 AND fired = 0",
                                       WorldContender(ctx.db));
  if (contender) reply.Set("contender", WrestlerJson(ctx.db, ctx.season, contender, {.matchResults = false}));
  return reply;
}

}  // namespace

void AddCommunityCalls(Router& router) {
  router.Add("/api/community/getCommunityOverview", GetCommunityOverview);
  router.Add("/api/community/getBattleChampionHistory", GetBattleChampionHistory);
  router.Add("/api/community/getWorldChampionshipHistory", GetWorldChampionshipHistory);
}

}  // namespace GameServer
