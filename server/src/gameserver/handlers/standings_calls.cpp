// API.Standings: the current season's players and wrestlers, ranked by wins ("wins") or
// by earnings (any other filter, as the client's standings screen has it). The array's
// order is the ranking.
#include <string>

#include "gameserver/http/call_context.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/views/wrestler_view.h"

namespace GameServer {

namespace {

bool ByWins(CallContext& ctx) { return ctx.form.Text("filter", Rules::kClientTextMax) == "wins"; }

// The two orders are fixed texts: the filter only chooses between them.
const char* kUsersByWins =
    "SELECT s.id, s.season, s.matches, s.wins, s.loss, s.earnings, u.id, u.name FROM user_season_stats s "
    "JOIN users u ON u.id = s.user_id WHERE s.season = ? ORDER BY s.wins DESC, s.earnings DESC, s.id LIMIT ?";
const char* kUsersByEarnings =
    "SELECT s.id, s.season, s.matches, s.wins, s.loss, s.earnings, u.id, u.name FROM user_season_stats s "
    "JOIN users u ON u.id = s.user_id WHERE s.season = ? ORDER BY s.earnings DESC, s.wins DESC, s.id LIMIT ?";
const char* kWrestlersByWins =
    "SELECT s.id, s.season, s.matches, s.wins, s.loss, s.earnings, s.wrestler_id FROM wrestler_season_stats s "
    "JOIN wrestlers w ON w.id = s.wrestler_id WHERE s.season = ? AND w.fired = 0 "
    "ORDER BY s.wins DESC, s.earnings DESC, s.id LIMIT ?";
const char* kWrestlersByEarnings =
    "SELECT s.id, s.season, s.matches, s.wins, s.loss, s.earnings, s.wrestler_id FROM wrestler_season_stats s "
    "JOIN wrestlers w ON w.id = s.wrestler_id WHERE s.season = ? AND w.fired = 0 "
    "ORDER BY s.earnings DESC, s.wins DESC, s.id LIMIT ?";

Json GetTopUsers(CallContext& ctx) {
  Json rows = Json::Array();
  auto q = ctx.db.Run(ByWins(ctx) ? kUsersByWins : kUsersByEarnings, ctx.season, Rules::kStandingsMax);
  // Only the name and id of other players: never their balance.
  while (q.Next()) rows.Push(SeasonRecordJson(q).Set("user", Json::Object().Set("id", q.Int(6)).Set("name", q.Text(7))));
  return Json::Object().Set("user_season_stats", std::move(rows));
}

Json GetTopWrestlers(CallContext& ctx) {
  Json rows = Json::Array();
  auto q = ctx.db.Run(ByWins(ctx) ? kWrestlersByWins : kWrestlersByEarnings, ctx.season, Rules::kStandingsMax);
  while (q.Next())
    rows.Push(SeasonRecordJson(q).Set("wrestler", WrestlerJson(ctx.db, ctx.season, q.Int(6), {.matchResults = false})));
  return Json::Object().Set("wrestler_season_stats", std::move(rows));
}

}  // namespace

void AddStandingsCalls(Router& router) {
  router.Add("/api/standings/getTopUsers", GetTopUsers);
  router.Add("/api/standings/getTopWrestlers", GetTopWrestlers);
}

}  // namespace GameServer
