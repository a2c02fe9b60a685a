#include "gameserver/views/show_view.h"

#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"

namespace GameServer {

Json ShowJson(Db& db, int64_t showId) {
  auto q = db.Run("SELECT id, name, show_bg_id, week, times, entry_fee FROM shows WHERE id = ?", showId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("name", q.Text(1))
      .Set("show_bg_id", q.Int(2))
      .Set("week", q.Text(3))
      .Set("times", q.Text(4))
      .Set("entry_fee", q.Int(5));
}

Json ShowCardJson(Db& db, int64_t showCardId) {
  auto q = db.Run("SELECT id, show_id, show_date, draw_date, drawn, run, created_at FROM show_cards WHERE id = ?",
                  showCardId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("drawn", q.Int(4))
      .Set("run", q.Int(5))
      .Set("show_date", FormatUtc(q.Int(2)))
      .Set("draw_date", FormatUtc(q.Int(3)))
      .Set("show", ShowJson(db, q.Int(1)))
      .Set("created_at", FormatUtc(q.Int(6)));
}

Json MatchTypeJson(Db& db, int64_t matchTypeId) {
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

Json MatchBriefJson(Db& db, int64_t matchId) {
  auto q = db.Run("SELECT m.id, m.completed, smt.match_type_id, m.show_card_id, m.is_main_event, m.championship "
                  "FROM matches m JOIN show_match_types smt ON smt.id = m.show_match_type_id WHERE m.id = ?",
                  matchId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("completed", q.Int(1))
      .Set("type", MatchTypeJson(db, q.Int(2)))
      .Set("show_card", ShowCardJson(db, q.Int(3)))
      .Set("is_main_event", q.Int(4))
      .Set("championship", q.Int(5));
}

Json ShowEntryJson(Db& db, int64_t showEntryId) {
  auto q = db.Run("SELECT id, show_card_id FROM show_entries WHERE id = ?", showEntryId);
  if (!q.Next()) return Json();
  Json card = ShowCardJson(db, q.Int(1));
  Json entries = Json::Array();
  auto e = db.Run("SELECT id FROM show_entries WHERE show_card_id = ? ORDER BY id", q.Int(1));
  while (e.Next()) entries.Push(Json::Object().Set("id", e.Int(0)));
  card.Set("entries", std::move(entries));
  return Json::Object().Set("id", q.Int(0)).Set("show_card", std::move(card));
}

}  // namespace GameServer
