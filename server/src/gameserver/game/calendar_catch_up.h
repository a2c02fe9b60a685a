#pragma once
// The calendar moves by itself: before every call, and on a timer while the server is
// idle, every card that is due is drawn and run, and the coming slots get their cards.
// After a long closed gap the cards that were due more than Rules::kCatchUpSimulateMinutes
// ago are cancelled with their fees refunded instead of fought, and slots that passed
// while the world was closed are skipped, so the first reply after a gap stays quick.
#include <cstdint>

namespace GameServer {

class World;

struct CatchUpReport {
  int scheduled = 0;
  int drawn = 0;
  int run = 0;
  int cancelled = 0;
  int failed = 0;  // cards that could not be fought and were cancelled
  bool Changed() const { return scheduled || drawn || run || cancelled || failed; }
};

// Brings the calendar to `now`. The caller holds the world's lock; the work is one
// transaction of its own, so a call refused afterwards does not undo it. Looks at two
// indexed rows and returns when nothing is due, and tells the world until when nothing
// will be (World::CalendarQuietUntil), so that reads need not take the lock to ask.
CatchUpReport CatchUpCalendar(World& world, int64_t now);
// The same for the callers that go on whatever happens (a call, the timer): a failure is
// logged, and the calendar tries again next time.
CatchUpReport CatchUpCalendarQuietly(World& world, int64_t now);

}  // namespace GameServer
