/*
 * Turns epoch seconds into season and week numbers by whole-number division of the time since
 * beginning_.
 */
#include "gameserver/calendar.h"

#include "gameserver/rules.h"

namespace GameServer {

namespace {
constexpr int64_t kSeasonSeconds = int64_t(Rules::kSeasonDays) * 24 * 3600;
constexpr int64_t kWeekSeconds = int64_t(Rules::kWeekHours) * 3600;
}  // namespace

int Calendar::Season(int64_t t) const {
  if (t < beginning_) return 1;
  return static_cast<int>((t - beginning_) / kSeasonSeconds) + 1;
}

int Calendar::Week(int64_t t) const {
  if (t < beginning_) return 1;
  // The remainder restarts the count each season: 52 whole weeks after the start, 52 % 52 + 1
  // gives week 1 again.
  return static_cast<int>(((t - beginning_) / kWeekSeconds) % Rules::kWeeksPerSeason) + 1;
}

int64_t Calendar::WeekIndex(int64_t t) const {
  if (t < beginning_) return 0;
  return (t - beginning_) / kWeekSeconds;
}

int64_t Calendar::SeasonStart(int season) const { return beginning_ + int64_t(season - 1) * kSeasonSeconds; }

}  // namespace GameServer
