/*
 * Adds a fought match to the running season totals of a wrestler and, if there is one, of the
 * owner.
 */
#include "gameserver/game/season_records.h"

#include "gameserver/store/db.h"

namespace GameServer {

void AddMatchToRecords(Db& db, int season, int64_t wrestlerId, int64_t userId, bool won, int64_t earnings) {
  const int wins = won ? 1 : 0, losses = won ? 0 : 1;
  // The first match of a season inserts the row; later ones add to it, with excluded holding the
  // values offered here. A loss turns 3 matches, 2 wins, 1 loss into 4, 2 and 2.
  db.Do("INSERT INTO wrestler_season_stats (wrestler_id, season, matches, wins, loss, earnings) "
        "VALUES (?, ?, 1, ?, ?, ?) ON CONFLICT (wrestler_id, season) DO UPDATE SET matches = matches + 1, "
        "wins = wins + excluded.wins, loss = loss + excluded.loss, earnings = earnings + excluded.earnings",
        wrestlerId, season, wins, losses, earnings);
  if (!userId) return;
  db.Do("INSERT INTO user_season_stats (user_id, season, matches, wins, loss, earnings) "
        "VALUES (?, ?, 1, ?, ?, ?) ON CONFLICT (user_id, season) DO UPDATE SET matches = matches + 1, "
        "wins = wins + excluded.wins, loss = loss + excluded.loss, earnings = earnings + excluded.earnings",
        userId, season, wins, losses, earnings);
}

}  // namespace GameServer
