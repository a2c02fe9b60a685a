/*
 * Answers questions about wrestlers and rosters straight from the database, keeping no state
 * between calls. Fired wrestlers are left out of FindWrestler, and so also out of
 * RequireOwnWrestler, which builds on it.
 */
#include "gameserver/game/roster.h"

#include "gameserver/http/refusal.h"
#include "gameserver/store/db.h"

namespace GameServer {

std::optional<WrestlerRow> FindWrestler(Db& db, int64_t wrestlerId) {
  auto q = db.Run("SELECT id, user_id, name, named, retired, is_trainer, is_public, training_fee, popularity, "
                  "highflying, powerhouse, brawling, technical, max_highflying, max_powerhouse, max_brawling, "
                  "max_technical FROM wrestlers WHERE id = ? AND fired = 0",
                  wrestlerId);
  if (!q.Next()) return std::nullopt;
  WrestlerRow w;
  w.id = q.Int(0);
  // A NULL owner becomes 0, the value that stands for nobody.
  w.userId = q.IsNull(1) ? 0 : q.Int(1);
  w.name = q.Text(2);
  w.named = q.Int(3) != 0;
  w.retired = q.Int(4) != 0;
  w.trainer = q.Int(5) != 0;
  w.isPublic = q.Int(6) != 0;
  w.trainingFee = static_cast<int>(q.Int(7));
  w.popularity = static_cast<int>(q.Int(8));
  // Columns 9 to 12 hold the stats and 13 to 16 their ceilings in the same order: i = 1 reads
  // powerhouse from 10 and max_powerhouse from 14. Changing the SELECT list means changing these
  // numbers too.
  for (int i = 0; i < 4; ++i) {
    w.stats[i] = static_cast<int>(q.Int(9 + i));
    w.ceilings[i] = static_cast<int>(q.Int(13 + i));
  }
  return w;
}

WrestlerRow RequireOwnWrestler(Db& db, int64_t userId, int64_t wrestlerId) {
  auto w = FindWrestler(db, wrestlerId);
  if (!w || w->userId != userId) throw Refusal("That wrestler is not on your roster.");
  return *w;
}

int ActiveRosterCount(Db& db, int64_t userId) {
  return static_cast<int>(
      db.ScalarInt(0, "SELECT COUNT(*) FROM wrestlers WHERE user_id = ? AND retired = 0 AND fired = 0", userId));
}

// A reign without an end date is still running.
bool HoldsTitle(Db& db, int64_t wrestlerId) {
  return db.ScalarInt(0, "SELECT COUNT(*) FROM championship_history WHERE wrestler_id = ? AND end_date IS NULL",
                      wrestlerId) > 0;
}

bool HasUpcomingEntry(Db& db, int64_t wrestlerId) {
  return db.ScalarInt(0,
                      "SELECT COUNT(*) FROM show_entries e JOIN show_cards c ON c.id = e.show_card_id "
                      "WHERE e.wrestler_id = ? AND c.run < 2",
                      wrestlerId) > 0;
}

// The fallback is 1, so a user id without a row counts as a computer roster.
bool IsComputerRoster(Db& db, int64_t userId) {
  return db.ScalarInt(1, "SELECT is_computer FROM users WHERE id = ?", userId) != 0;
}

std::string ContainsPattern(const std::string& keyword) {
  std::string pattern = "%";
  for (char c : keyword) {
    // The keyword 5%_a becomes %5\%\_a%. SQLite has no default escape character, so the query must
    // name it with ESCAPE. An empty keyword gives %%, which matches any text.
    if (c == '%' || c == '_' || c == '\\') pattern.push_back('\\');
    pattern.push_back(c);
  }
  pattern.push_back('%');
  return pattern;
}

}  // namespace GameServer
