/*
 * Builds the replies about titles: single reigns, a title's list of reigns and its present holder.
 * TitleHistoryJson picks and orders the reign ids and leaves each reign to
 * ChampionshipHistoryJson. Wrestlers are nested without match results, which keeps a long history
 * from carrying many matches per reign.
 */
#include "gameserver/views/title_view.h"

#include "gameserver/game/titles.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"
#include "gameserver/views/wrestler_view.h"

namespace GameServer {

Json ChampionshipHistoryJson(Db& db, int season, int64_t reignId) {
  auto q = db.Run("SELECT id, wrestler_id, defense_total, start_date, end_date, match_id FROM championship_history "
                  "WHERE id = ?",
                  reignId);
  if (!q.Next()) return Json();
  Json reign = Json::Object();
  reign.Set("id", q.Int(0))
      .Set("wrestler", WrestlerJson(db, season, q.Int(1), {.matchResults = false}))
      .Set("defense_total", q.Int(2))
      .Set("start_date", FormatUtc(q.Int(3)));
  if (!q.IsNull(4)) reign.Set("end_date", FormatUtc(q.Int(4)));
  reign.Set("match_id", q.Int(5));
  return reign;
}

Json TitleHistoryJson(Db& db, int season, int title) {
  Json reigns = Json::Array();
  // The NULL test yields 1 for a running reign and 0 for an ended one, so descending order puts
  // the running one first. If A ran from 100 to 200 and B has run since 200, the result is B, A.
  // The id settles equal start dates.
  auto q = db.Run("SELECT id FROM championship_history WHERE championship_id = ? "
                  "ORDER BY end_date IS NULL DESC, start_date DESC, id DESC LIMIT ?",
                  title, Rules::kTitleHistoryMax);
  while (q.Next()) reigns.Push(ChampionshipHistoryJson(db, season, q.Int(0)));
  return reigns;
}

Json ChampionJson(Db& db, int season, int title) {
  int64_t champion = CurrentChampion(db, title);
  return champion ? WrestlerJson(db, season, champion, {.matchResults = false}) : Json();
}

}  // namespace GameServer
