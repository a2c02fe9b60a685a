// API.Show: the shows, the cards open for entry, entering and withdrawing, a card's
// details, a show's match types and the recent cards.
#include <string>

#include "gameserver/game/accounts.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/roster.h"
#include "gameserver/game/show_draw.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/views/show_view.h"

namespace GameServer {

namespace {

Json GetShows(CallContext& ctx) {
  Json shows = Json::Array();
  auto q = ctx.db.Run("SELECT id FROM shows ORDER BY id");
  while (q.Next()) shows.Push(ShowJson(ctx.db, q.Int(0), /*withCards=*/true));
  return Json::Object().Set("shows", std::move(shows));
}

Json GetShowsToEnter(CallContext& ctx) {
  Json cards = Json::Array();
  // The comparison is strict and mirrors RequireOpenCard, which refuses a draw_date at or before
  // now. A card drawn at 1000 is listed at 999 and gone at 1000, even if its drawn flag is still
  // 0.
  auto q = ctx.db.Run("SELECT id FROM show_cards WHERE drawn = 0 AND draw_date > ? ORDER BY show_date", ctx.now);
  while (q.Next()) cards.Push(ShowCardJson(ctx.db, q.Int(0), {.entries = true}));
  return Json::Object().Set("show_cards", std::move(cards));
}

// What EnterShow needs to know of a card's show once the card has been found open.
struct OpenCard {
  int64_t showId = 0;
  // True when the show's entry_fee column is 1: the player's typed fee then counts, and fixedFee
  // is ignored.
  bool asksFee = false;
  int64_t fixedFee = 0;
};

// Finds the card with its show's fee terms, and throws a Refusal unless it can still be entered.
// Either sign of closure is enough: the drawn flag, or a draw date that has been reached.
OpenCard RequireOpenCard(CallContext& ctx, int64_t cardId) {
  auto q = ctx.db.Run("SELECT c.show_id, c.drawn, c.draw_date, s.entry_fee, s.fee_coins FROM show_cards c "
                      "JOIN shows s ON s.id = c.show_id WHERE c.id = ?",
                      cardId);
  if (!q.Next()) throw Refusal("That show card does not exist.");
  if (q.Int(1) || q.Int(2) <= ctx.now) throw Refusal("Entries for that show have closed: its matches are drawn.");
  return {q.Int(0), q.Int(3) == 1, q.Int(4)};
}

// Every refusal written out here comes before the coins move, so a rejected entry costs nothing.
// The wrestler's own state is checked first, then the card, then a clash with another entry, and
// last the fee and the free places.
Json EnterShow(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  int32_t cardId = ctx.form.Int("show_card_id");
  int32_t typedFee = ctx.form.Int("entry_fee");
  WrestlerRow w = RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  if (w.retired) throw Refusal("A retired wrestler cannot enter a show.");
  if (!w.named) throw Refusal("Name your wrestler before they enter a show.");
  OpenCard card = RequireOpenCard(ctx, cardId);
  if (HasUpcomingEntry(ctx.db, wrestlerId)) throw Refusal("That wrestler is already entered in an upcoming show.");
  // A show that asks for no fee charges its own, whatever was typed.
  int64_t fee = card.asksFee ? typedFee : card.fixedFee;
  // Tested on the chosen fee, not the typed one: -50 typed for a show with a fixed fee of 200
  // simply charges 200. Where the typed fee counts, a negative one would turn the charge below
  // into a payment to the player.
  if (fee < 0) throw Refusal("The entry fee cannot be negative.");
  if (OpenPlaces(ctx.db, cardId) <= 0) throw Refusal("That show card is full. Try another show.");
  // A negative amount takes coins from the player. A free entry moves none.
  if (fee > 0) MoveCoins(ctx.db, ctx.now, ctx.userId, -fee, Catalogue::kCoinsShowEntry);
  ctx.db.Do("INSERT INTO show_entries (show_card_id, wrestler_id, user_id, entry_fee, created_at) VALUES (?, ?, ?, ?, ?)",
            cardId, wrestlerId, ctx.userId, fee, ctx.now);
  return Json::Object().Set("show_entry", ShowEntryJson(ctx.db, ctx.db.LastInsertId()));
}

// Gives back the fee and deletes the entry, as long as the card has not been drawn. The query
// matches on the player as well as the entry, so another player's entry gets the same refusal as
// an unknown id.
Json WithdrawFromShow(CallContext& ctx) {
  int32_t entryId = ctx.form.Int("show_entry_id");
  auto q = ctx.db.Run("SELECT e.entry_fee, c.drawn FROM show_entries e JOIN show_cards c ON c.id = e.show_card_id "
                      "WHERE e.id = ? AND e.user_id = ?",
                      entryId, ctx.userId);
  if (!q.Next()) throw Refusal("That show entry is not yours.");
  int64_t fee = q.Int(0);
  if (q.Int(1)) throw Refusal("The matches have been drawn: this entry can no longer be withdrawn.");
  // The refund is the amount stored with the entry, so it equals what was charged even if the
  // show's fee has changed since.
  if (fee > 0) MoveCoins(ctx.db, ctx.now, ctx.userId, fee, Catalogue::kCoinsRefund);
  ctx.db.Do("DELETE FROM show_entries WHERE id = ?", entryId);
  return Json::Object();
}

Json GetShowCardDetails(CallContext& ctx) {
  int32_t cardId = ctx.form.Int("show_card_id");
  Json card = ShowCardJson(ctx.db, cardId, {.entries = true, .matches = true, .matchEntries = true}, ctx.season);
  // The view gives a null value for a card it cannot find, which is turned into a refusal here
  // instead of being sent to the client.
  if (card.IsNull()) throw Refusal("That show card does not exist.");
  return Json::Object().Set("show_card", std::move(card));
}

Json GetShowMatchTypes(CallContext& ctx) {
  int32_t showId = ctx.form.Int("show_id");
  // Tells an unknown show, which is refused, from a show without match types, which gets an empty
  // list.
  if (!ctx.db.ScalarInt(0, "SELECT COUNT(*) FROM shows WHERE id = ?", showId)) throw Refusal("That show does not exist.");
  Json list = Json::Array();
  auto q = ctx.db.Run("SELECT id FROM show_match_types WHERE show_id = ? ORDER BY position", showId);
  while (q.Next()) list.Push(ShowMatchTypeJson(ctx.db, q.Int(0)));
  return Json::Object().Set("show_match_types", std::move(list));
}

Json GetRecentShows(CallContext& ctx) {
  Json cards = Json::Array();
  // Descending order before the limit keeps the latest cards and drops the oldest.
  auto q = ctx.db.Run("SELECT id FROM show_cards WHERE run = 2 ORDER BY show_date DESC LIMIT ?",
                      Rules::kRecentShowsMax);
  while (q.Next()) cards.Push(ShowCardJson(ctx.db, q.Int(0), {.entries = true, .matches = true}));
  return Json::Object().Set("show_cards", std::move(cards));
}

}  // namespace

void AddShowCalls(Router& router) {
  router.Add("/api/show/getShows", GetShows);
  router.Add("/api/show/getShowsToEnter", GetShowsToEnter);
  router.Add("/api/show/enterShow", EnterShow);
  router.Add("/api/show/withdrawFromShow", WithdrawFromShow);
  router.Add("/api/show/getShowCardDetails", GetShowCardDetails);
  router.Add("/api/show/getShowMatchTypes", GetShowMatchTypes);
  router.Add("/api/show/getRecentShows", GetRecentShows);
}

}  // namespace GameServer
