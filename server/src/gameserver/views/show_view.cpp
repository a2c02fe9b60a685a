/*
 * Turns shows, dated cards, matches and entries into nested reply objects. The builders call one
 * another: a show can hold cards, a card holds its show, a match can hold its card and its
 * wrestlers, and those can lead back to matches and entries. The part flags keep this finite,
 * because an inner call leaves out the part that would lead back to its caller. A lookup that
 * finds no row returns a default Json.
 */
#include "gameserver/views/show_view.h"

#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"
#include "gameserver/views/card_view.h"
#include "gameserver/views/wrestler_view.h"

namespace GameServer {

namespace {

Json EntriesOfCard(Db& db, int64_t showCardId) {
  Json entries = Json::Array();
  auto e = db.Run("SELECT id, created_at FROM show_entries WHERE show_card_id = ? ORDER BY id", showCardId);
  while (e.Next()) entries.Push(Json::Object().Set("id", e.Int(0)).Set("created_at", FormatUtc(e.Int(1))));
  return entries;
}

}  // namespace

Json ShowJson(Db& db, int64_t showId, bool withCards) {
  auto q = db.Run("SELECT id, name, show_bg_id, week, times, entry_fee FROM shows WHERE id = ?", showId);
  if (!q.Next()) return Json();
  Json show = Json::Object();
  show.Set("id", q.Int(0))
      .Set("name", q.Text(1))
      .Set("show_bg_id", q.Int(2))
      .Set("week", q.Text(3))
      .Set("times", q.Text(4))
      .Set("entry_fee", q.Int(5));
  if (withCards) {
    Json cards = Json::Array();
    // Each card built here nests its show again, but ShowCardJson calls ShowJson without
    // `withCards`, so the nesting stops after show, card, show.
    auto c = db.Run("SELECT id FROM show_cards WHERE show_id = ? AND run < 2 ORDER BY show_date", showId);
    while (c.Next()) cards.Push(ShowCardJson(db, c.Int(0), {.entries = true}));
    show.Set("cards", std::move(cards));
  }
  return show;
}

// The season is passed on to MatchJson and matters just for the wrestlers in "entries"; with
// `matchEntries` unset it changes nothing.
Json ShowCardJson(Db& db, int64_t showCardId, CardParts parts, int season) {
  auto q = db.Run("SELECT id, show_id, show_date, draw_date, drawn, run, created_at FROM show_cards WHERE id = ?",
                  showCardId);
  if (!q.Next()) return Json();
  Json card = Json::Object();
  card.Set("id", q.Int(0))
      .Set("drawn", q.Int(4))
      .Set("run", q.Int(5))
      .Set("show_date", FormatUtc(q.Int(2)))
      .Set("draw_date", FormatUtc(q.Int(3)))
      .Set("show", ShowJson(db, q.Int(1)))
      .Set("created_at", FormatUtc(q.Int(6)));
  if (parts.entries) card.Set("entries", EntriesOfCard(db, showCardId));
  if (parts.matches) {
    Json matches = Json::Array();
    // Matches follow the position of their slot in the show, not their own ids.
    auto m = db.Run("SELECT m.id FROM matches m JOIN show_match_types s ON s.id = m.show_match_type_id "
                    "WHERE m.show_card_id = ? ORDER BY s.position",
                    showCardId);
    // The card is left out of its own matches, since the reader already has it as the enclosing
    // object.
    while (m.Next())
      matches.Push(MatchJson(db, m.Int(0), {.showCard = false, .entries = parts.matchEntries}, season));
    card.Set("matches", std::move(matches));
  }
  return card;
}

Json MatchTypeJson(Db& db, int64_t matchTypeId) {
  // The two multipliers are read as reals, so a value such as 1.5 keeps its fraction.
  auto q = db.Run("SELECT id, name, gimmick_match_type_id, purse_multiplier, career_damage_multiplier "
                  "FROM match_types WHERE id = ?",
                  matchTypeId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("name", q.Text(1))
      .Set("gimmick_match_type_id", q.Int(2))
      .Set("purse_multiplier", q.Real(3))
      .Set("career_damage_multiplier", q.Real(4));
}

Json ShowMatchTypeJson(Db& db, int64_t showMatchTypeId) {
  auto q = db.Run("SELECT id, win_condition, elimination, match_type_id, position, championship FROM show_match_types "
                  "WHERE id = ?",
                  showMatchTypeId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("win_condition", q.Int(1))
      .Set("elimination", q.Int(2))
      .Set("match_type", MatchTypeJson(db, q.Int(3)))
      .Set("position", q.Int(4))
      .Set("championship", q.Int(5));
}

Json MatchJson(Db& db, int64_t matchId, MatchParts parts, int season) {
  // The match type is not stored on the match: it comes through the slot, and a match whose slot
  // row is gone is reported like one that does not exist.
  auto q = db.Run("SELECT m.id, m.completed, smt.match_type_id, m.show_card_id, m.is_main_event, m.championship, "
                  "m.script, m.created_at FROM matches m JOIN show_match_types smt ON smt.id = m.show_match_type_id "
                  "WHERE m.id = ?",
                  matchId);
  if (!q.Next()) return Json();
  Json match = Json::Object();
  match.Set("id", q.Int(0)).Set("completed", q.Int(1)).Set("type", MatchTypeJson(db, q.Int(2)));
  // The default parts give the card with its show but without matches, so the card does not lead
  // back to this match.
  if (parts.showCard) match.Set("show_card", ShowCardJson(db, q.Int(3)));
  if (parts.entries) {
    Json entries = Json::Array();
    auto e = db.Run("SELECT id, wrestler_id FROM match_entries WHERE match_id = ? ORDER BY position", matchId);
    // Entrants come in the order of their position. Their match results are left out, as each
    // could add up to 20 more matches to this one.
    while (e.Next())
      entries.Push(Json::Object().Set("id", e.Int(0)).Set(
          "wrestler", WrestlerJson(db, season, e.Int(1), {.matchResults = false})));
    match.Set("entries", std::move(entries));
  }
  match.Set("is_main_event", q.Int(4)).Set("championship", q.Int(5));
  // Asking for the script is not enough: while "completed" is anything but 1 the member is absent.
  if (parts.script && q.Int(1) == 1) match.Set("script", q.Text(6));
  match.Set("created_at", FormatUtc(q.Int(7)));
  return match;
}

Json ShowEntryJson(Db& db, int64_t showEntryId) {
  auto q = db.Run("SELECT id, show_card_id, created_at FROM show_entries WHERE id = ?", showEntryId);
  if (!q.Next()) return Json();
  // The card's "entries" list includes this entry as well, there with just its id and creation
  // time.
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("show_card", ShowCardJson(db, q.Int(1), {.entries = true}))
      .Set("created_at", FormatUtc(q.Int(2)));
}

Json MatchReplayJson(Db& db, int64_t matchId, int season) {
  // One lookup does two jobs: it finds the slot needed below, and its fallback of 0 tells that
  // there is no such match.
  int64_t slot = db.ScalarInt(0, "SELECT show_match_type_id FROM matches WHERE id = ?", matchId);
  if (!slot) return Json();
  Json cards = Json::Array();
  // The cards are sorted by id, not by when they were played, so the order of play has to come
  // from the script.
  auto c = db.Run("SELECT move_card_id FROM match_move_cards WHERE match_id = ? ORDER BY move_card_id", matchId);
  while (c.Next()) cards.Push(MoveCardJson(db, c.Int(0)));
  return Json::Object()
      .Set("match", MatchJson(db, matchId, {.showCard = true, .entries = true, .script = true}, season))
      .Set("show_match_type", ShowMatchTypeJson(db, slot))
      .Set("move_cards", std::move(cards));
}

}  // namespace GameServer
