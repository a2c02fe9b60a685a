// API.Match: everything the client needs to replay one fought match.
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/store/db.h"
#include "gameserver/views/show_view.h"

namespace GameServer {

namespace {

Json GetMatchDetails(CallContext& ctx) {
  int32_t matchId = ctx.form.Int("match_id");
  // The default of -1 tells a match that does not exist from one stored with completed = 0, so
  // each gets its own refusal.
  int64_t completed = ctx.db.ScalarInt(-1, "SELECT completed FROM matches WHERE id = ?", matchId);
  if (completed < 0) throw Refusal("That match does not exist.");
  if (completed != 1) throw Refusal("That match has not been fought yet.");
  // Built after both checks, so a replay is made from a fought match alone.
  return Json::Object().Set("match_replay", MatchReplayJson(ctx.db, matchId, ctx.season));
}

}  // namespace

// Makes the replay handler reachable through the router.
void AddMatchCalls(Router& router) { router.Add("/api/match/getMatchDetails", GetMatchDetails); }

}  // namespace GameServer
