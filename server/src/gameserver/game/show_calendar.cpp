/*
 * Turns times into card slots, decides which show takes each slot and creates the cards. Slot
 * numbers count from the calendar's beginning, and ShowAt derives the show from the slot alone, so
 * scheduling gives the same answer whenever it runs. ScheduleCards can be repeated, because
 * InsertCard leaves a taken slot as it is.
 */
#include "gameserver/game/show_calendar.h"

#include "gameserver/calendar.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"

namespace GameServer::ShowCalendar {

namespace {

constexpr int64_t kWeekSeconds = int64_t(Rules::kWeekHours) * 3600;
static_assert(kWeekSeconds % (int64_t(Rules::kShowCardEveryMinutes) * 60) == 0,
              "a game week holds a whole number of card slots");

// C++ division rounds towards zero, which would put times just before the beginning into slot 0.
// FloorDiv(-1, 600) gives -1, and Mod(-1, 3) gives 2 instead of -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t Mod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

// The last slot of week `week` (1..52) of season `season`.
int64_t BigSlotTime(const Calendar& calendar, int season, int week) {
  // Week 1 ends one week after the season starts; one slot back from there is where its last slot
  // begins.
  return calendar.SeasonStart(season) + int64_t(week) * kWeekSeconds - SlotSeconds();
}

}  // namespace

int64_t SlotSeconds() { return int64_t(Rules::kShowCardEveryMinutes) * 60; }
int64_t DrawLeadSeconds() { return int64_t(Rules::kDrawBeforeMinutes) * 60; }

int64_t SlotOf(const Calendar& calendar, int64_t t) { return FloorDiv(t - calendar.Beginning(), SlotSeconds()); }

int64_t SlotTime(const Calendar& calendar, int64_t slot) { return calendar.Beginning() + slot * SlotSeconds(); }

int ShowAt(const Calendar& calendar, int64_t slotTime) {
  if (slotTime >= calendar.Beginning()) {
    int season = calendar.Season(slotTime);
    int week = calendar.Week(slotTime);
    for (size_t i = Catalogue::kRegularShowCount; i < Catalogue::kShows.size(); ++i)
      if (Catalogue::kShows[i].bigWeek == week && BigSlotTime(calendar, season, week) == slotTime)
        return static_cast<int>(i) + 1;
  }
  // The turn follows from the slot number, so a big show takes the place of the regular show due
  // then without shifting the ones after it.
  return static_cast<int>(Mod(SlotOf(calendar, slotTime), Catalogue::kRegularShowCount)) + 1;
}

BigShowSlot NextBigShow(const Calendar& calendar, int64_t t) {
  int first = calendar.Season(t);
  // Once this season's big shows are past, the next season supplies one. The first hit in table
  // order is returned, so the catalogue must list big shows by rising week.
  for (int season = first; season <= first + 1; ++season)
    for (size_t i = Catalogue::kRegularShowCount; i < Catalogue::kShows.size(); ++i) {
      int64_t at = BigSlotTime(calendar, season, Catalogue::kShows[i].bigWeek);
      if (at > t) return {at, static_cast<int>(i) + 1};
    }
  return {};
}

namespace {

// A slot holds one card; true when this made it.
bool InsertCard(Db& db, int showId, int64_t slotTime, int64_t now) {
  db.Do("INSERT OR IGNORE INTO show_cards (show_id, show_date, draw_date, drawn, run, created_at) "
        "VALUES (?, ?, ?, 0, 0, ?)",
        showId, slotTime, slotTime - DrawLeadSeconds(), now);
  return db.Changes() > 0;
}

}  // namespace

int64_t CardForSlot(Db& db, int showId, int64_t slotTime, int64_t now) {
  InsertCard(db, showId, slotTime, now);
  // The lookup uses the time alone: if another show already holds the slot, that show's card id is
  // returned.
  return db.ScalarInt(0, "SELECT id FROM show_cards WHERE show_date = ?", slotTime);
}

int ScheduleCards(Db& db, const Calendar& calendar, int64_t now) {
  int created = 0;
  auto make = [&](int showId, int64_t at) { created += InsertCard(db, showId, at, now) ? 1 : 0; };
  int64_t horizon = now + int64_t(Rules::kScheduleAheadMinutes) * 60;
  // Starts at the first slot beginning at or after now. With 600-second slots from 0, now = 1200
  // gives slot 2 at 1200, and now = 1201 gives slot 3 at 1800.
  for (int64_t slot = SlotOf(calendar, now - 1) + 1; SlotTime(calendar, slot) <= horizon; ++slot) {
    int64_t at = SlotTime(calendar, slot);
    make(ShowAt(calendar, at), at);
  }
  // The next big show may lie beyond the horizon. If the loop has already made its card, the
  // insert is ignored and not counted again.
  BigShowSlot big = NextBigShow(calendar, now);
  if (big.showId) make(big.showId, big.time);
  return created;
}

}  // namespace GameServer::ShowCalendar
