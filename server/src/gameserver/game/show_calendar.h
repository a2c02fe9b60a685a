#pragma once
// Where show cards fall on the season calendar. The calendar is cut into card slots of
// Rules::kShowCardEveryMinutes from its start; each card is drawn Rules::kDrawBeforeMinutes
// before it runs. The weekly shows take turns on the slots, except that the last slot of
// a big show's week (Catalogue::Show::bigWeek) belongs to that big show, every season.
#include <cstdint>

namespace GameServer {

class Calendar;
class Db;

namespace ShowCalendar {

int64_t SlotSeconds();
int64_t DrawLeadSeconds();
// The slot holding `t` (slots before the calendar's start have negative numbers).
int64_t SlotOf(const Calendar& calendar, int64_t t);
int64_t SlotTime(const Calendar& calendar, int64_t slot);
// The show (its id) whose card takes the slot starting at `slotTime`.
int ShowAt(const Calendar& calendar, int64_t slotTime);
// The first big-show slot after `t`, with its show.
struct BigShowSlot {
  int64_t time = 0;
  int showId = 0;
};
BigShowSlot NextBigShow(const Calendar& calendar, int64_t t);

// Makes sure a card exists for every slot from `now` to Rules::kScheduleAheadMinutes
// ahead, and for the next big show. Slots already behind `now` are never filled in.
// Returns the number of cards created.
int ScheduleCards(Db& db, const Calendar& calendar, int64_t now);
// Creates (or finds) the card of the slot at `slotTime` for `showId`; returns its id.
int64_t CardForSlot(Db& db, int showId, int64_t slotTime, int64_t now);

}  // namespace ShowCalendar
}  // namespace GameServer
