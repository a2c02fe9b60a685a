/*
 * Assembles the full wrestler object that other views nest. WrestlerJson reads one wide joined row
 * and then calls the helpers for title, statistics, upcoming entry, season records and results,
 * each with a query of its own. Results and the upcoming entry go through show_view.cpp, which
 * itself nests wrestlers, so the options and the default parts used on the way decide where the
 * nesting ends.
 */
#include "gameserver/views/wrestler_view.h"

#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"
#include "gameserver/views/gear_view.h"
#include "gameserver/views/show_view.h"

namespace GameServer {

namespace {

Json SeasonStatsJson(Db& db, int season, int64_t wrestlerId) {
  Json list = Json::Array();
  // The client reads the first element as the current season, so it is always there.
  {
    // Either branch adds one element. The placeholder has the same members as a stored record,
    // with id 0 showing that no row exists.
    auto q = db.Run("SELECT id, season, matches, wins, loss, earnings FROM wrestler_season_stats "
                    "WHERE wrestler_id = ? AND season = ?",
                    wrestlerId, season);
    if (q.Next())
      list.Push(SeasonRecordJson(q));
    else
      list.Push(Json::Object()
                    .Set("id", 0)
                    .Set("season", season)
                    .Set("matches", 0)
                    .Set("wins", 0)
                    .Set("loss", 0)
                    .Set("earnings", 0));
  }
  // Every season but the given one follows, highest first. Asked for season 3 with rows for 1 and
  // 2, the list is an empty 3, then 2, then 1.
  auto q = db.Run("SELECT id, season, matches, wins, loss, earnings FROM wrestler_season_stats "
                  "WHERE wrestler_id = ? AND season <> ? ORDER BY season DESC",
                  wrestlerId, season);
  while (q.Next()) list.Push(SeasonRecordJson(q));
  return list;
}

Json MatchResultsJson(Db& db, int64_t wrestlerId) {
  Json list = Json::Array();
  // Unfinished matches are skipped, and of the finished ones the 20 with the highest match ids are
  // kept.
  auto q = db.Run("SELECT me.id, me.winner, me.match_id FROM match_entries me JOIN matches m ON m.id = me.match_id "
                  "WHERE me.wrestler_id = ? AND m.completed = 1 ORDER BY m.id DESC LIMIT 20",
                  wrestlerId);
  // MatchJson with its default parts adds type and card but no entrants, so a result does not lead
  // back to WrestlerJson.
  while (q.Next())
    list.Push(Json::Object().Set("id", q.Int(0)).Set("winner", q.Int(1)).Set("match", MatchJson(db, q.Int(2))));
  return list;
}

// The entry in a card that has not taken place yet, if the wrestler holds one.
int64_t UpcomingEntry(Db& db, int64_t wrestlerId) {
  // With entries in several such cards the one with the earliest show date wins; 0 means there is
  // none.
  return db.ScalarInt(0,
                      "SELECT e.id FROM show_entries e JOIN show_cards c ON c.id = e.show_card_id "
                      "WHERE e.wrestler_id = ? AND c.run < 2 ORDER BY c.show_date LIMIT 1",
                      wrestlerId);
}

}  // namespace

// Reads the row the query stands on and does not advance it, so the caller must have had a
// successful Next() first.
Json SeasonRecordJson(const Query& q) {
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("season", q.Int(1))
      .Set("matches", q.Int(2))
      .Set("wins", q.Int(3))
      .Set("loss", q.Int(4))
      .Set("earnings", q.Int(5));
}

// Looks at reigns without an end date. A wrestler holding titles 1 and 2 at once is reported as 1,
// the lower id. With no running reign MIN gives NULL instead of no row, so the 0 depends on how
// ScalarInt reads a NULL.
int ChampionFlag(Db& db, int64_t wrestlerId) {
  return static_cast<int>(db.ScalarInt(0,
                                       "SELECT MIN(championship_id) FROM championship_history "
                                       "WHERE wrestler_id = ? AND end_date IS NULL",
                                       wrestlerId));
}

Json WrestlerStatsJson(Db& db, int64_t wrestlerId) {
  auto q = db.Run("SELECT id, highflying, powerhouse, brawling, technical FROM wrestlers WHERE id = ?", wrestlerId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("highflying", q.Int(1))
      .Set("powerhouse", q.Int(2))
      .Set("brawling", q.Int(3))
      .Set("technical", q.Int(4));
}

Json WrestlerJson(Db& db, int season, int64_t wrestlerId, WrestlerViewOptions options) {
  // Type, body and gear are inner joins, so a wrestler lacking one of those rows comes back as
  // null. The user is a left join, which keeps wrestlers without an owner. The columns are read by
  // position below, so a new one is best added at the end.
  auto q = db.Run(
      "SELECT w.id, w.name, w.wrestler_type_id, t.name, w.career_damage, w.popularity, w.retired, w.is_public, "
      "w.training_fee, w.is_trainer, w.max_highflying, w.max_powerhouse, w.max_brawling, w.max_technical, "
      "w.head_id, w.body_id, b.key_name, w.gear_id, g.key_name, g.description, g.wrestler_type_id, "
      "w.user_id, u.name, w.created_at, w.updated_at "
      "FROM wrestlers w JOIN wrestler_types t ON t.id = w.wrestler_type_id JOIN bodies b ON b.id = w.body_id "
      "JOIN gears g ON g.id = w.gear_id LEFT JOIN users u ON u.id = w.user_id WHERE w.id = ?",
      wrestlerId);
  if (!q.Next()) return Json();
  Json w = Json::Object();
  w.Set("id", q.Int(0))
      .Set("name", q.Text(1))
      .Set("type", q.Text(3))
      .Set("career_damage", q.Real(4))
      .Set("popularity", q.Int(5))
      .Set("retired", q.Int(6))
      .Set("is_public", q.Int(7))
      .Set("training_fee", q.Int(8))
      .Set("is_champion", ChampionFlag(db, wrestlerId))
      .Set("is_trainer", q.Int(9))
      .Set("max_highflying", q.Int(10))
      .Set("max_powerhouse", q.Int(11))
      .Set("max_brawling", q.Int(12))
      .Set("max_technical", q.Int(13));
  // For a wrestler without an owner the member is missing altogether, rather than null.
  if (!q.IsNull(21)) w.Set("user", Json::Object().Set("id", q.Int(21)).Set("name", q.Text(22)));
  w.Set("current_stats", WrestlerStatsJson(db, wrestlerId));
  // The avatar has no id of its own and carries the wrestler's. The gear columns are already in
  // the joined row, so the GearJson without a database is used.
  w.Set("avatar", Json::Object()
                      .Set("id", q.Int(0))
                      .Set("head", Json::Object().Set("id", q.Int(14)))
                      .Set("body", Json::Object().Set("id", q.Int(15)).Set("key_name", q.Text(16)))
                      .Set("gear", GearJson(q.Int(17), q.Text(18), q.Text(19), q.Int(20))));
  w.Set("wrestler_type", Json::Object().Set("id", q.Int(2)).Set("name", q.Text(3)));
  // The entry brings its card and show but no matches, so it adds no further wrestlers.
  if (int64_t entry = UpcomingEntry(db, wrestlerId)) w.Set("upcoming_show", ShowEntryJson(db, entry));
  w.Set("season_stats", SeasonStatsJson(db, season, wrestlerId));
  // The member is present either way; when results are switched off it is an empty array, not a
  // missing one.
  w.Set("match_results", options.matchResults ? MatchResultsJson(db, wrestlerId) : Json::Array());
  w.Set("created_at", FormatUtc(q.Int(23))).Set("updated_at", FormatUtc(q.Int(24)));
  return w;
}

}  // namespace GameServer
