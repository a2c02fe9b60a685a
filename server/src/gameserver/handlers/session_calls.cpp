// API.Session: registering a roster name and logging in with its token. Both open a
// session (the cookie) and answer the user with its token and the season calendar.
#include "gameserver/game/accounts.h"
#include "gameserver/game/card_collection.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/names.h"
#include "gameserver/game/news.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/store/db.h"
#include "gameserver/util/random_token.h"
#include "gameserver/util/sha256.h"
#include "gameserver/util/time_text.h"
#include "gameserver/util/utf8.h"
#include "gameserver/views/account_view.h"
#include "gameserver/world.h"

namespace GameServer {

namespace {

// Shared by both calls here. Handing over the address of the token makes UserJson take it as an
// extra argument, which the balance call leaves out. The season and week are worked out from
// ctx.now, the one clock value that the whole call uses.
Json UserReply(CallContext& ctx, const std::string& token) {
  const Calendar& calendar = ctx.world.calendar();
  return Json::Object()
      .Set("user", UserJson(ctx.db, ctx.season, ctx.userId, &token))
      .Set("beginning", FormatUtc(calendar.Beginning()))
      .Set("currentWeek", calendar.Week(ctx.now))
      .Set("currentSeason", calendar.Season(ctx.now));
}

Json GetNewToken(CallContext& ctx) {
  // Trimmed before the checks, so spaces at the ends count neither towards the length limits nor
  // in the search for a taken name.
  std::string name = TrimSpaces(ctx.form.Text("name", Rules::kClientTextMax));
  std::string appVersion = ctx.form.Text("appVersion", Rules::kClientTextMax);
  std::string platform = ctx.form.Text("platform", Rules::kClientTextMax);
  RequireFairName(name, Rules::kRosterNameMin, Rules::kRosterNameMax, "A roster name");
  // NOCASE makes the search ignore the case of ASCII letters: with "Iron Ring" registered, "IRON
  // RING" is refused too.
  if (ctx.db.ScalarInt(0, "SELECT COUNT(*) FROM users WHERE name = ? COLLATE NOCASE", name) > 0)
    throw Refusal("That roster name is taken. Please choose another.");

  // Only the hash is stored, so this reply is the one place where the new token can be given to
  // the player.
  std::string token = RandomHexToken(Rules::kLoginTokenBytes);
  ctx.db.Do("INSERT INTO users (name, token_hash, platform, app_version, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            name, Sha256Hex(token), platform, appVersion, ctx.now, ctx.now);
  // Read straight after the insert, because any later insert on this connection would replace the
  // value.
  int64_t userId = ctx.db.LastInsertId();
  MoveCoins(ctx.db, ctx.now, userId, Rules::kStartingBalance, Catalogue::kCoinsStarting);
  // A few cards to start with, so the deck and the collection have something to show
  // before the store is used. A gift: no coins move.
  GrantStarterSet(ctx.db, userId, ctx.now);
  WriteNews(ctx.db, ctx.now,
            {.userId = userId,
             .kind = Catalogue::kNewsWelcome,
             .title = "Welcome to Ringvale",
             .description = "Your roster " + name + " is open for business. Hire your first wrestler!",
             .notify = false});
  // The reply below reads ctx.userId, which is 0 when the call begins, so the session has to be
  // opened before it is built.
  ctx.StartSession(userId);
  return UserReply(ctx, token);
}

Json LoginWithToken(CallContext& ctx) {
  std::string token = ctx.form.Text("token", 256);
  std::string appVersion = ctx.form.Text("appVersion", Rules::kClientTextMax);
  std::string platform = ctx.form.Text("platform", Rules::kClientTextMax);
  // An empty token skips the query and gives 0, the same value as a hash that matches no row, so
  // both end in one refusal.
  int64_t userId =
      token.empty() ? 0 : ctx.db.ScalarInt(0, "SELECT id FROM users WHERE token_hash = ?", Sha256Hex(token));
  if (!userId) throw Refusal("We could not find your roster. Please register again.");
  ctx.db.Do("UPDATE users SET platform = ?, app_version = ?, updated_at = ? WHERE id = ?", platform, appVersion,
            ctx.now, userId);
  ctx.StartSession(userId);
  return UserReply(ctx, token);
}

}  // namespace

// Both routes pass false where the other route tables leave the argument out: their callers have
// no session yet.
void AddSessionCalls(Router& router) {
  router.Add("/api/session/getNewToken", GetNewToken, false);
  router.Add("/api/session/loginWithToken", LoginWithToken, false);
}

}  // namespace GameServer
