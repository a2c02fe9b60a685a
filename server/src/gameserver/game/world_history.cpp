/*
 * Gives a new world a past by running cards dated before now. The opening reigns each get the
 * match that won them, fought with title settlement off, and then the latest calendar slots are
 * run as ordinary cards that can change the titles. A flag in world_meta keeps this from happening
 * again.
 */
#include "gameserver/game/world_history.h"

#include <vector>

#include "gameserver/game/catalogue.h"
#include "gameserver/game/show_calendar.h"
#include "gameserver/game/show_context.h"
#include "gameserver/game/show_draw.h"
#include "gameserver/game/show_run.h"
#include "gameserver/game/show_slots.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"

namespace GameServer {

namespace {

// The first big show that puts `title` on the line, and the position of that slot.
std::pair<int, int> TitleShow(int title) {
  // Show ids and slot positions count from 1, so index 0 becomes 1. That leaves {0, 0} free to
  // mean that no such show exists.
  for (size_t i = Catalogue::kRegularShowCount; i < Catalogue::kShows.size(); ++i)
    for (size_t p = 0; p < Catalogue::kMaxSlots; ++p)
      if (Catalogue::kShows[i].slots[p].matchType && Catalogue::kShows[i].slots[p].championship == title)
        return {static_cast<int>(i) + 1, static_cast<int>(p) + 1};
  return {0, 0};
}

// The reign's winning match: the champion beats the one they took the title from (or a
// computer-run wrestler when the history starts with them).
void PlayTitleWin(ShowContext& sc, int title, int64_t now) {
  Db& db = sc.db;
  int64_t reign = 0, champion = 0, start = 0;
  {
    // match_id = 0 picks an open reign that has no winning match yet, so one already linked to its
    // match is left alone.
    auto q = db.Run("SELECT id, wrestler_id, start_date FROM championship_history WHERE championship_id = ? "
                    "AND end_date IS NULL AND match_id = 0 ORDER BY start_date DESC LIMIT 1",
                    title);
    if (!q.Next()) return;
    reign = q.Int(0);
    champion = q.Int(1);
    start = q.Int(2);
  }
  int64_t before = 0, previous = 0;
  {
    auto q = db.Run("SELECT id, wrestler_id FROM championship_history WHERE championship_id = ? AND id <> ? "
                    "AND end_date IS NOT NULL ORDER BY end_date DESC LIMIT 1",
                    title, reign);
    if (q.Next()) {
      before = q.Int(0);
      previous = q.Int(1);
    }
  }
  auto [showId, position] = TitleShow(title);
  if (!showId) return;
  // A slot holds one card: step off a moment that another card already holds.
  int64_t at = start;
  while (db.ScalarInt(0, "SELECT COUNT(*) FROM show_cards WHERE show_date = ?", at) > 0) at += 60;
  int64_t cardId = ShowCalendar::CardForSlot(db, showId, at, now);
  DrawOptions draw;
  // A previous holder who is the same wrestler as the champion is left out, since nobody can face
  // themselves; the draw then fills the other place.
  draw.placed[position] = previous && previous != champion ? std::vector<int64_t>{previous, champion}
                                                           : std::vector<int64_t>{champion};
  // The card must be drawn here with the placed wrestlers. RunCard calls DrawCard without them,
  // and that call does nothing once the card is drawn.
  DrawCard(sc, cardId, at - ShowCalendar::DrawLeadSeconds(), draw);
  RunOptions run;
  // The reign is already open in the history, so settling this match would count the champion's
  // win as a defence.
  run.settleTitles = false;
  run.winnerAtPosition[position] = champion;
  RunCard(sc, cardId, at, run);
  // Looks for the champion's winning entry because Decide can run out of seeds and return a match
  // they lost.
  int64_t matchId = db.ScalarInt(0,
                                 "SELECT m.id FROM matches m JOIN show_match_types s ON s.id = m.show_match_type_id "
                                 "JOIN match_entries e ON e.match_id = m.id AND e.wrestler_id = ? AND e.winner = 1 "
                                 "WHERE m.show_card_id = ? AND s.position = ?",
                                 champion, cardId, position);
  if (!matchId) return;  // the simulation would not let them win; the reign keeps no match
  // The start moves to the time the match was really given. If cards held 1000 and 1060, a reign
  // from 1000 now starts at 1120, and the previous reign's end moves with it so that they still
  // meet.
  db.Do("UPDATE championship_history SET match_id = ?, start_date = ? WHERE id = ?", matchId, at, reign);
  if (before) db.Do("UPDATE championship_history SET end_date = ? WHERE id = ?", at, before);
}

}  // namespace

void PlayWorldHistoryOnce(Db& db, const Calendar& calendar, int64_t now) {
  // The default of 1 treats a missing world_meta row as already played.
  if (db.ScalarInt(1, "SELECT history_played FROM world_meta WHERE id = 1")) return;
  ShowContext sc{db, calendar, Rules::kWorldSeed};
  // Goes before the ordinary cards, because a title change there would close the reign this step
  // looks for.
  for (int title : {Catalogue::kWorldTitle, Catalogue::kBattleTitle}) PlayTitleWin(sc, title, now);
  int64_t last = ShowCalendar::SlotOf(calendar, now - 1);
  // Runs oldest first, so each card builds on the popularity, damage and titles left by the one
  // before. With last = 100 and ten history slots, it covers 91 to 100.
  for (int64_t slot = last - Rules::kHistorySlots + 1; slot <= last; ++slot) {
    int64_t at = ShowCalendar::SlotTime(calendar, slot);
    int64_t cardId = ShowCalendar::CardForSlot(db, ShowCalendar::ShowAt(calendar, at), at, now);
    RunCard(sc, cardId, at);
  }
  // Set at the end, so an exception on the way leaves the history unmarked.
  db.Do("UPDATE world_meta SET history_played = 1 WHERE id = 1");
}

}  // namespace GameServer
