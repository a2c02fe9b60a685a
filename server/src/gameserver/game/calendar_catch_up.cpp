#include "gameserver/game/calendar_catch_up.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <vector>

#include "gameserver/game/show_calendar.h"
#include "gameserver/game/show_draw.h"
#include "gameserver/game/show_run.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/world.h"

namespace GameServer {

namespace {

// The time until which the catch-up has nothing to do, as long as only the catch-up
// changes the cards (it is their only writer): the next draw or show, the moment the
// schedule's look-ahead reaches a new slot, the next big show. At or before `now` when
// something is due now: a card waits for its draw or its show, or a coming slot lacks
// its card.
int64_t QuietUntil(Db& db, const Calendar& calendar, int64_t now) {
  int64_t nextDue = db.ScalarInt(INT64_MAX,
                                 "SELECT MIN(CASE WHEN drawn = 0 THEN draw_date ELSE show_date END) FROM show_cards "
                                 "WHERE run < 2");
  if (nextDue <= now) return nextDue;
  const int64_t ahead = int64_t(Rules::kScheduleAheadMinutes) * 60;
  const int64_t slot = ShowCalendar::SlotOf(calendar, now + ahead);
  ShowCalendar::BigShowSlot big = ShowCalendar::NextBigShow(calendar, now);
  for (int64_t at : {ShowCalendar::SlotTime(calendar, slot), big.time})
    if (at > now && db.ScalarInt(0, "SELECT COUNT(*) FROM show_cards WHERE show_date = ?", at) == 0) return now;
  int64_t until = std::min(nextDue, ShowCalendar::SlotTime(calendar, slot + 1) - ahead);
  return big.time > now ? std::min(until, big.time) : until;
}

// One card's part of the catch-up, undone on its own when it fails.
class Savepoint {
 public:
  explicit Savepoint(Db& db) : db_(db) { db_.Exec("SAVEPOINT card"); }
  ~Savepoint() {
    if (open_) {
      try {
        db_.Exec("ROLLBACK TO card");
        db_.Exec("RELEASE card");
      } catch (...) {
      }
    }
  }
  void Release() {
    db_.Exec("RELEASE card");
    open_ = false;
  }

 private:
  Db& db_;
  bool open_ = true;
};

}  // namespace

CatchUpReport CatchUpCalendar(World& world, int64_t now) {
  CatchUpReport report;
  Db& db = world.db();
  // Told only outside a caller's transaction, which could still roll the cards back.
  if (int64_t quiet = QuietUntil(db, world.calendar(), now); quiet > now) {
    if (!db.InTransaction()) world.SetCalendarQuietUntil(quiet);
    return report;
  }
  world.SetCalendarQuietUntil(INT64_MIN);
  Transaction tx(db);
  ShowContext sc{db, world.calendar(), world.SeedBase()};
  report.scheduled = ShowCalendar::ScheduleCards(db, world.calendar(), now);
  struct Due {
    int64_t id, drawDate, showDate;
    bool drawn;
  };
  std::vector<Due> due;
  {
    auto q = db.Run("SELECT id, draw_date, show_date, drawn FROM show_cards WHERE run < 2 AND "
                    "(show_date <= ? OR (drawn = 0 AND draw_date <= ?)) ORDER BY show_date",
                    now, now);
    while (q.Next()) due.push_back({q.Int(0), q.Int(1), q.Int(2), q.Int(3) != 0});
  }
  const int64_t oldest = now - int64_t(Rules::kCatchUpSimulateMinutes) * 60;
  for (const Due& card : due) {
    try {
      Savepoint sp(db);
      if (card.showDate < oldest) {
        CancelCard(sc, card.id, now);
        ++report.cancelled;
      } else {
        if (!card.drawn) {
          DrawCard(sc, card.id, card.drawDate);
          ++report.drawn;
        }
        if (card.showDate <= now) {
          RunCard(sc, card.id, card.showDate);
          ++report.run;
        }
      }
      sp.Release();
    } catch (const std::exception& error) {
      // A card that cannot be fought must not hold the calendar up for ever.
      std::cerr << "ringvale-server: show card " << card.id << " could not be played and is cancelled: "
                << error.what() << "\n";
      Savepoint sp(db);
      CancelCard(sc, card.id, now);
      sp.Release();
      ++report.failed;
    }
  }
  tx.Commit();
  if (!db.InTransaction()) {
    int64_t quiet = QuietUntil(db, world.calendar(), now);
    if (quiet > now) world.SetCalendarQuietUntil(quiet);
  }
  return report;
}

CatchUpReport CatchUpCalendarQuietly(World& world, int64_t now) {
  try {
    return CatchUpCalendar(world, now);
  } catch (const std::exception& error) {
    std::cerr << "ringvale-server: the show calendar could not catch up: " << error.what() << "\n";
    return {};
  }
}

}  // namespace GameServer
