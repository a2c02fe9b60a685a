// Client and server count game time from the same numbers: for every instant
// from the season start on, the client's season and week (truncating) are the
// server's (clamping); before the start they part, each by its own rule.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/config.h"
#include "gameserver/calendar.h"
#include "platform/culture.h"
#include "shared/season_calendar.h"

TEST(SeasonCalendar, ClientAndServerAgreeFromTheSeasonStartOn) {
  const int64_t beginning = 1736121600;  // 2025-01-06 00:00:00 UTC
  GameServer::Calendar server(beginning);
  Config client;
  client.beginning = Instant::FromUnixSeconds(beginning);

  const int64_t hour = 3600;
  const int64_t season = int64_t(SeasonCalendar::kDaysPerSeason) * 24 * hour;
  // Every hour of three seasons, and the second either side of each week's edge.
  for (int64_t t = beginning; t < beginning + 3 * season; t += hour) {
    for (int64_t at : {t, t + SeasonCalendar::kHoursPerWeek * hour - 1}) {
      Instant when = Instant::FromUnixSeconds(at);
      ASSERT_EQ(client.GetSeasonFromDate(when), server.Season(at)) << at - beginning << " s in";
      ASSERT_EQ(client.GetWeekFromDate(when), server.Week(at)) << at - beginning << " s in";
    }
  }
  EXPECT_EQ(server.Week(beginning + season - 1), SeasonCalendar::kWeeksPerSeason);
  EXPECT_EQ(server.Season(beginning + season), 2);

  // Before the start: the client's arithmetic is not clamped, the server's is.
  Instant early = Instant::FromUnixSeconds(beginning - 12 * hour);
  EXPECT_EQ(client.GetWeekFromDate(early), 0);
  EXPECT_EQ(server.Week(beginning - 12 * hour), 1);
}
