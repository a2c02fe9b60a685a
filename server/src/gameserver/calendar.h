#pragma once
// The season calendar that client and server share: seasons of 26 days, each of 52 game
// weeks of 12 hours, counted from the calendar's start ("beginning" in the session reply).
#include <cstdint>

namespace GameServer {

class Calendar {
 public:
  explicit Calendar(int64_t beginning) : beginning_(beginning) {}
  int64_t Beginning() const { return beginning_; }
  // Season number from 1; instants before the start count as season 1.
  int Season(int64_t t) const;
  // Week within its season, 1 to 52.
  int Week(int64_t t) const;
  // Game weeks since the start, from 0: what renews weekly offers.
  int64_t WeekIndex(int64_t t) const;
  int64_t SeasonStart(int season) const;

 private:
  int64_t beginning_;
};

}  // namespace GameServer
