/*
 * Keeps the title history as a chain of reigns in which the open one, with no end date, belongs to
 * the champion. Settling a match either extends that reign or closes it and opens the next, and
 * the contender is kept apart on the title's own row.
 */
#include "gameserver/game/titles.h"

#include "gameserver/game/catalogue.h"
#include "gameserver/store/db.h"

namespace GameServer {

int64_t CurrentChampion(Db& db, int title) {
  // Should several reigns be open, the latest start wins, then the highest id. SettleTitleMatch
  // picks its reign by the same order, so the two must stay alike.
  return db.ScalarInt(0,
                      "SELECT wrestler_id FROM championship_history WHERE championship_id = ? AND end_date IS NULL "
                      "ORDER BY start_date DESC, id DESC LIMIT 1",
                      title);
}

int64_t WorldContender(Db& db) {
  return db.ScalarInt(0, "SELECT contender_wrestler_id FROM championships WHERE id = ?", Catalogue::kWorldTitle);
}

void SetWorldContender(Db& db, int64_t wrestlerId) {
  if (wrestlerId)
    db.Do("UPDATE championships SET contender_wrestler_id = ? WHERE id = ?", wrestlerId, Catalogue::kWorldTitle);
  else
    db.Do("UPDATE championships SET contender_wrestler_id = NULL WHERE id = ?", Catalogue::kWorldTitle);
}

TitleOutcome SettleTitleMatch(Db& db, int title, int64_t matchId, int64_t winnerId, int64_t when) {
  TitleOutcome out;
  int64_t reign = 0;
  {
    auto q = db.Run("SELECT id, wrestler_id, defense_total FROM championship_history WHERE championship_id = ? "
                    "AND end_date IS NULL ORDER BY start_date DESC, id DESC LIMIT 1",
                    title);
    if (q.Next()) {
      reign = q.Int(0);
      out.previousChampion = q.Int(1);
      out.defenses = static_cast<int>(q.Int(2));
    }
  }
  if (reign && out.previousChampion == winnerId) {
    db.Do("UPDATE championship_history SET defense_total = defense_total + 1 WHERE id = ?", reign);
    out.defenses += 1;
    return out;
  }
  // The old reign ends at the moment the new one starts, which leaves no gap. A vacant title has
  // nothing to close.
  if (reign) db.Do("UPDATE championship_history SET end_date = ? WHERE id = ?", when, reign);
  db.Do("INSERT INTO championship_history (championship_id, wrestler_id, start_date, end_date, defense_total, "
        "match_id) VALUES (?, ?, ?, NULL, 0, ?)",
        title, winnerId, when, matchId);
  out.changedHands = true;
  out.defenses = 0;
  return out;
}

}  // namespace GameServer
