// The roster calls of API.Wrestler: list, weekly offers, hire, name, retire and fire.
#include <cctype>

#include "gameserver/game/accounts.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/decks.h"
#include "gameserver/game/names.h"
#include "gameserver/game/news.h"
#include "gameserver/game/roster.h"
#include "gameserver/game/wrestler_factory.h"
#include "gameserver/handlers/wrestler_calls.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/store/db.h"
#include "gameserver/util/utf8.h"
#include "gameserver/views/wrestler_view.h"
#include "gameserver/world.h"

namespace GameServer {

namespace {

Json UserWrestlerJson(CallContext& ctx, int64_t wrestlerId) {
  // A wrestler's roster record shares the wrestler's id.
  return Json::Object().Set("id", wrestlerId).Set("wrestler", WrestlerJson(ctx.db, ctx.season, wrestlerId));
}

// Serves both the active and the retired list, since the flag is used directly as the value to
// match. Fired wrestlers appear in neither.
Json GetMyWrestlers(CallContext& ctx) {
  int retired = ctx.form.Int("retired");
  std::string keyword = TrimSpaces(ctx.form.Text("keyword", Rules::kKeywordMax));
  // Any other number would match no row and look like an empty roster, so it is refused.
  if (retired != 0 && retired != 1) throw Refusal("Field \"retired\" must be 0 or 1.");
  Json list = Json::Array();
  auto q = ctx.db.Run("SELECT id FROM wrestlers WHERE user_id = ? AND fired = 0 AND retired = ? "
                      "AND name LIKE ? || '' ESCAPE '\\' ORDER BY id",
                      ctx.userId, retired, ContainsPattern(keyword));
  while (q.Next()) list.Push(UserWrestlerJson(ctx, q.Int(0)));
  return Json::Object().Set("wrestlers", std::move(list));
}

// Five offers a game week per player; last week's unhired wrestlers go back to nowhere.
void EnsureOffers(CallContext& ctx) {
  // Offers are made when a player first asks in a week, not by a timer, so players who do not look
  // get none.
  int64_t week = ctx.world.calendar().WeekIndex(ctx.now);
  // Taken offers count as well, so hiring does not bring replacements: after two hires out of
  // five, three remain until the next week.
  if (ctx.db.ScalarInt(0, "SELECT COUNT(*) FROM wrestler_offers WHERE user_id = ? AND week_index = ?", ctx.userId,
                       week) > 0)
    return;
  // The wrestler ids are gathered before the offers go, because the offer rows are the link to
  // them.
  std::vector<int64_t> stale;
  {
    auto q = ctx.db.Run("SELECT wrestler_id FROM wrestler_offers WHERE user_id = ? AND taken = 0", ctx.userId);
    while (q.Next()) stale.push_back(q.Int(0));
  }
  ctx.db.Do("DELETE FROM wrestler_offers WHERE user_id = ? AND taken = 0", ctx.userId);
  // The user_id test protects a wrestler who has an owner by now. Taken offers are not among the
  // stale ones, so hired wrestlers are not touched.
  for (int64_t id : stale) ctx.db.Do("DELETE FROM wrestlers WHERE id = ? AND user_id IS NULL", id);
  for (int i = 0; i < Rules::kOffersPerWeek; ++i) {
    // Rolled without a userId, so the row is stored with no owner, the state the clean-up above
    // looks for.
    NewWrestler w = RollWrestler(ctx.world.rng());
    // Built on the placeholder prefix that NameWrestler refuses in real names; `named` stays false
    // until the player picks one.
    w.name = std::string(Rules::kUnnamedPrefix) + " Me";
    int64_t wrestlerId = InsertWrestler(ctx.db, w, ctx.now);
    // The price is fixed now and stored, so the player later pays what the offer showed.
    ctx.db.Do("INSERT INTO wrestler_offers (user_id, wrestler_id, week_index, price, created_at) "
              "VALUES (?, ?, ?, ?, ?)",
              ctx.userId, wrestlerId, week, OfferPrice(w), ctx.now);
  }
}

Json GetWrestlerOffers(CallContext& ctx) {
  // Has to run before the query, or the first look of a new week would find an empty list.
  EnsureOffers(ctx);
  Json list = Json::Array();
  // Hired wrestlers drop out of the list while their offer rows stay, which is what keeps
  // EnsureOffers from rolling again.
  auto q = ctx.db.Run("SELECT id, wrestler_id, price FROM wrestler_offers WHERE user_id = ? AND week_index = ? "
                      "AND taken = 0 ORDER BY id",
                      ctx.userId, ctx.world.calendar().WeekIndex(ctx.now));
  while (q.Next())
    list.Push(Json::Object()
                  .Set("id", q.Int(0))
                  .Set("wrestler", WrestlerJson(ctx.db, ctx.season, q.Int(1), {.matchResults = false}))
                  .Set("price", q.Int(2)));
  return Json::Object().Set("offers", std::move(list));
}

// Checks the offer and the roster size, takes the coins, then hands over the wrestler and its
// gear. The price is read from the stored offer and not from the request.
Json HireWrestler(CallContext& ctx) {
  int32_t offerId = ctx.form.Int("wrestler_offer_id");
  auto q = ctx.db.Run("SELECT wrestler_id, price, taken, week_index FROM wrestler_offers WHERE id = ? AND user_id = ?",
                      offerId, ctx.userId);
  if (!q.Next()) throw Refusal("That offer is not open to you.");
  int64_t wrestlerId = q.Int(0), price = q.Int(1);
  // Tested before the week, so an old offer that was taken says the wrestler has joined, not that
  // it expired.
  if (q.Int(2)) throw Refusal("That wrestler has already joined your roster.");
  // Needed because last week's offers stay in the table until EnsureOffers next runs for this
  // player.
  if (q.Int(3) != ctx.world.calendar().WeekIndex(ctx.now)) throw Refusal("That offer has expired.");
  // Keeps the roster within the limit that BrokenInvariants checks: the hire adds one, so a roster
  // already at the limit is refused.
  if (ActiveRosterCount(ctx.db, ctx.userId) >= Rules::kRosterLimit)
    throw Refusal("Your roster is full (" + std::to_string(Rules::kRosterLimit) +
                  " active wrestlers). Retire or fire a wrestler first.");
  MoveCoins(ctx.db, ctx.now, ctx.userId, -price, Catalogue::kCoinsHire);
  // From here the wrestler has an owner, and marking the offer taken removes it from the list and
  // blocks a second hire.
  ctx.db.Do("UPDATE wrestlers SET user_id = ?, updated_at = ? WHERE id = ?", ctx.userId, ctx.now, wrestlerId);
  ctx.db.Do("UPDATE wrestler_offers SET taken = 1 WHERE id = ?", offerId);
  // The gear a wrestler arrives in becomes the player's, so the gear list can show it.
  ctx.db.Do("INSERT OR IGNORE INTO user_gears (user_id, gear_id, created_at) "
            "SELECT ?, gear_id, ? FROM wrestlers WHERE id = ?",
            ctx.userId, ctx.now, wrestlerId);
  // The hire is kept in the inbox but not pushed as a notification: the hire
  // screen announces it itself, and the roster's refetch would announce it twice.
  WriteNews(ctx.db, ctx.now,
            {.userId = ctx.userId,
             .kind = Catalogue::kNewsHire,
             .title = "Roster Move",
             .description = "A new wrestler has joined your roster for " + std::to_string(price) +
                            " coins. Give them a name!",
             .notify = false});
  // The record is built after the update, so it shows the wrestler as already owned.
  return Json::Object().Set("userWrestler", UserWrestlerJson(ctx, wrestlerId));
}

bool ContainsNoCase(const std::string& text, const std::string& word) {
  auto lower = [](std::string s) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // in UTF-8 text.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  return lower(text).find(lower(word)) != std::string::npos;
}

// Serves for a first name and for a later change alike, as nothing here requires the wrestler to
// be unnamed.
Json NameWrestler(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  std::string name = TrimSpaces(ctx.form.Text("name", Rules::kClientTextMax));
  RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  RequireFairName(name, Rules::kWrestlerNameMin, Rules::kWrestlerNameMax, "A wrestler's name");
  // The client treats a name holding the placeholder word as not yet named.
  if (ContainsNoCase(name, Rules::kUnnamedPrefix))
    throw Refusal("Pick a name without \"" + std::string(Rules::kUnnamedPrefix) + "\" in it.");
  // The wrestler's own row is left out, so changing "rex" to "Rex" is allowed. Fired wrestlers
  // give up their names while retired ones keep them. NOCASE folds ASCII letters alone, so
  // accented letters in different case count as different.
  if (ctx.db.ScalarInt(0,
                       "SELECT COUNT(*) FROM wrestlers WHERE named = 1 AND fired = 0 AND id <> ? "
                       "AND name = ? COLLATE NOCASE",
                       wrestlerId, name) > 0)
    throw Refusal("That name is already taken.");
  // Setting named also opens up promos: CutPromo asks for it, and the search for targets lists
  // named wrestlers alone.
  ctx.db.Do("UPDATE wrestlers SET name = ?, named = 1, updated_at = ? WHERE id = ?", name, ctx.now, wrestlerId);
  return Json::Object();
}

// Shared by retiring and firing. `what` is the participle put into both messages, as in "cannot be
// retired". The title is tested first, so a champion with a booking hears about the title.
void RefuseIfBooked(CallContext& ctx, int64_t wrestlerId, const char* what) {
  if (HoldsTitle(ctx.db, wrestlerId))
    throw Refusal(std::string("A reigning champion cannot be ") + what + ".");
  if (HasUpcomingEntry(ctx.db, wrestlerId))
    throw Refusal(std::string("Withdraw this wrestler from their show before they are ") + what + ".");
}

// The move cards stay with the wrestler, unlike on firing. A retired wrestler moves to the list
// that GetMyWrestlers returns for retired = 1.
Json RetireWrestler(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  WrestlerRow w = RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  if (w.retired) throw Refusal("That wrestler has already retired.");
  RefuseIfBooked(ctx, wrestlerId, "retired");
  ctx.db.Do("UPDATE wrestlers SET retired = 1, updated_at = ? WHERE id = ?", ctx.now, wrestlerId);
  return Json::Object();
}

// Has no test for retirement, so a retired wrestler can be fired too, which takes them off the
// retired list and frees their cards.
Json FireWrestler(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  RefuseIfBooked(ctx, wrestlerId, "fired");
  // Fired wrestlers stay in the records (old matches, news) but leave every list. Their
  // move cards go back to the collection, or they would stay in use for ever.
  ctx.db.Do("UPDATE wrestlers SET fired = 1, is_public = 0, updated_at = ? WHERE id = ?", ctx.now, wrestlerId);
  // Skipping this would leave the cards tied to a wrestler the player can no longer see in a list.
  FreeCardsOf(ctx.db, wrestlerId);
  return Json::Object();
}

}  // namespace

// Binds the roster handlers to their paths. EnsureOffers has no path of its own and runs through
// getWrestlerOffers.
void AddRosterCalls(Router& router) {
  router.Add("/api/wrestler/getMyWrestlers", GetMyWrestlers);
  router.Add("/api/wrestler/getWrestlerOffers", GetWrestlerOffers);
  router.Add("/api/wrestler/hireWrestler", HireWrestler);
  router.Add("/api/wrestler/nameWrestler", NameWrestler);
  router.Add("/api/wrestler/retireWrestler", RetireWrestler);
  router.Add("/api/wrestler/fireWrestler", FireWrestler);
}

}  // namespace GameServer
