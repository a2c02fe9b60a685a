/*
 * Checks how a season start turns instants into season and week numbers, and how the component
 * that holds it starts and ends. The calendar tests set the start from server text, then ask for
 * dates given as offsets from it or as local wall clock times. Weeks last 12 hours and 52 of them
 * make a season of 26 days, with both numbers counting from 1. The lifecycle tests add the
 * component to a view and advance the app, since its start hook and dependency check run then and
 * not when it is added.
 */
#include "core/config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/app.h"
#include "platform/log.h"
#include "support/zone_guard.h"

namespace {
// The text is read as a wall clock time in the device's zone. A text that does not parse is
// recorded as a failure, but a default Instant is returned so that the test can run on.
Instant Local(std::string_view text) {
  auto parsed = ParseDateTime(text);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(Instant());
}

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
}  // namespace

TEST(ConfigCalendar, WorkedExamples) {
  Config config;
  ASSERT_TRUE(config.SetSeasonDate("2024-01-01 00:00:00"));
  struct Row {
    const char* span;
    int64_t seconds;
    int32_t season;
    int32_t week;
  };
  // Each row follows from whole half-days since the start. 30 days 6 h is one season of 26 days
  // plus 102 h, and 102 / 12 gives 8 whole weeks, hence season 2, week 9. Before the start the
  // same sums go negative: -13 days is -26 weeks, hence week -25, while -26 days is a full season
  // back and gives season 0, week 1.
  const std::vector<Row> rows = {
      {"0 h", 0, 1, 1},
      {"11 h 59 min", 11 * kHour + 59 * 60, 1, 1},
      {"12 h", 12 * kHour, 1, 2},
      {"25 days 23 h", 25 * kDay + 23 * kHour, 1, 52},
      {"26 days", 26 * kDay, 2, 1},
      {"30 days 6 h", 30 * kDay + 6 * kHour, 2, 9},
      {"52 days", 52 * kDay, 3, 1},
      {"-1 h", -kHour, 1, 1},
      {"-12 h", -12 * kHour, 1, 0},
      {"-13 days", -13 * kDay, 1, -25},
      {"-26 days", -26 * kDay, 0, 1},
      // One second either side of a week and a season boundary.
      {"12 h - 1 s", 12 * kHour - 1, 1, 1},
      {"26 days - 1 s", 26 * kDay - 1, 1, 52},
      {"26 days + 12 h", 26 * kDay + 12 * kHour, 2, 2},
  };
  const int64_t start = config.beginning.UnixSeconds();
  for (const auto& row : rows) {
    Instant t = Instant::FromUnixSeconds(start + row.seconds);
    EXPECT_EQ(config.GetSeasonFromDate(t), row.season) << row.span;
    EXPECT_EQ(config.GetWeekFromDate(t), row.week) << row.span;
  }
  // Week 52 of every season is followed by week 1 of the next at 26 days × k.
  for (int k = 1; k <= 40; ++k) {
    Instant edge = Instant::FromUnixSeconds(start + k * 26 * kDay);
    // One second before the edge must still be week 52 of season k, so the season and the week
    // have to turn over at the same instant.
    Instant before = Instant::FromUnixSeconds(start + k * 26 * kDay - 1);
    EXPECT_EQ(config.GetWeekFromDate(before), 52) << k;
    EXPECT_EQ(config.GetSeasonFromDate(before), k) << k;
    EXPECT_EQ(config.GetWeekFromDate(edge), 1) << k;
    EXPECT_EQ(config.GetSeasonFromDate(edge), k + 1) << k;
  }
}

TEST(ConfigCalendar, FractionsOfASecondAreTruncatedTowardZero) {
  // The device clock carries microseconds; days and hours are whole parts of
  // the span cut toward zero, so half a second short of a boundary, on either
  // side of the start, still counts as the span before it.
  Config config;
  ASSERT_TRUE(config.SetSeasonDate("2024-01-01 00:00:00"));
  const int64_t start = config.beginning.UnixSeconds();
  struct Row {
    const char* span;
    // The microseconds are added to the whole seconds even when these are negative: -1 s with
    // 500000 microseconds is half a second before the start, not one and a half.
    int64_t seconds;  // whole seconds of the instant ...
    int32_t micros;   // ... plus these microseconds
    int32_t season;
    int32_t week;
  };
  // The negative rows tell truncation from rounding down. At -12 h + 0.5 s no full week has
  // passed, so the result is week 1, where rounding down would give week 0. At -26 days + 0.5 s
  // there are 51 whole weeks, so the week is -51 + 1 = -50 and the season is still 1.
  const std::vector<Row> rows = {
      {"12 h - 0.5 s", 12 * kHour - 1, 500000, 1, 1},
      {"26 days - 0.5 s", 26 * kDay - 1, 500000, 1, 52},
      {"-0.5 s", -1, 500000, 1, 1},
      {"-12 h + 0.5 s", -12 * kHour, 500000, 1, 1},
      {"-26 days + 0.5 s", -26 * kDay, 500000, 1, -50},
  };
  for (const auto& row : rows) {
    Instant t = Instant::FromUnixSeconds(start + row.seconds, row.micros);
    EXPECT_EQ(config.GetSeasonFromDate(t), row.season) << row.span;
    EXPECT_EQ(config.GetWeekFromDate(t), row.week) << row.span;
  }
}

TEST(ConfigCalendar, ServerTextIsUtcWhateverTheDeviceZone) {
  // POSIX zone texts count hours west of Greenwich as positive, which is why a zone two hours
  // ahead of UTC is written with -2.
  ZoneGuard zone("<+02>-2");  // UTC+2, no daylight saving
  Config config;
  ASSERT_TRUE(config.SetSeasonDate("2024-01-01 00:00"));
  EXPECT_EQ(config.beginning, Instant::FromUtc(2024, 1, 1));
  EXPECT_EQ(config.beginning.Local().hour, 2);
  // 02:00 on this device is 00:00 UTC, the very start of season 1. The later rows shift by the
  // same two hours: 13:59 local is 11:59 UTC and still week 1, 14:00 is 12:00 UTC and begins week
  // 2.
  EXPECT_EQ(config.GetSeasonFromDate(Local("2024-01-01 02:00")), 1);
  EXPECT_EQ(config.GetWeekFromDate(Local("2024-01-01 02:00")), 1);
  EXPECT_EQ(config.GetSeasonFromDate(Local("2024-01-27 02:00")), 2);
  EXPECT_EQ(config.GetWeekFromDate(Local("2024-01-27 02:00")), 1);
  EXPECT_EQ(config.GetWeekFromDate(Local("2024-01-01 13:59")), 1);
  EXPECT_EQ(config.GetWeekFromDate(Local("2024-01-01 14:00")), 2);
}

TEST(ConfigCalendar, ADaylightSavingChangeDoesNotMoveTheWeek) {
  // Central Europe: clocks go from 02:00 to 03:00 on 2024-03-31.
  ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
  Config config;
  ASSERT_TRUE(config.SetSeasonDate("2024-03-31 00:00:00"));  // 01:00 local, winter time
  // 13:30 local summer time is 11:30 UTC: 11.5 h of real time have passed,
  // although the wall clock moved 12.5 h.
  EXPECT_EQ(config.GetWeekFromDate(Local("2024-03-31 13:30")), 1);
  // 14:00 summer time is 12:00 UTC, exactly 12 hours of elapsed time, so week 2 begins here. Sums
  // on the wall clock would have begun it an hour too early.
  EXPECT_EQ(config.GetWeekFromDate(Local("2024-03-31 14:00")), 2);
}

TEST(ConfigCalendar, BeforeAnySeasonStartTheMinimumHoldsWithoutOverflow) {
  Config config;
  EXPECT_EQ(config.beginning, Instant::MinValue());
  Instant now = Instant::FromUtc(2024, 6, 1, 12);
  // About 739 000 days since year 1: season 28 427, weeks wrap as ever.
  int32_t season = config.GetSeasonFromDate(now);
  // The span is about 64 billion seconds, far more than 32 bits hold, so narrowing it before the
  // division would throw the season out of this band.
  EXPECT_GT(season, 28000);
  EXPECT_LT(season, 29000);
  int32_t week = config.GetWeekFromDate(now);
  // The span is positive, so the week has to lie between 1 and 52; only dates before the start may
  // give other numbers.
  EXPECT_GE(week, 1);
  EXPECT_LE(week, 52);
}

TEST(ConfigCalendar, ARejectedSeasonStartIsReportedAndChangesNothing) {
  LogCapture log;
  Log::SetEchoToStderr(false);
  Config config;
  // A valid start comes first, so that "unchanged" means this date is kept and not merely that the
  // default was never replaced.
  ASSERT_TRUE(config.SetSeasonDate("2024-01-01 00:00:00"));
  Instant before = config.beginning;
  for (const char* bad : {"", "soon", "2024-13-45 99:99", "yesterday at noon"}) {
    // The log is emptied in each round, so the count of one error belongs to this text alone.
    log.Clear();
    EXPECT_FALSE(config.SetSeasonDate(bad)) << bad;
    EXPECT_EQ(config.beginning, before) << bad;
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u) << bad;
  }
  Log::SetEchoToStderr(true);
}

TEST(ConfigLifecycle, TheFirstInstanceStaysAndASecondRemovesItself) {
  App app;
  int raised = 0;
  View& first = app.SceneRoot().CreateChild("Config");
  Config& config = first.AddComponent<Config>();
  // The listener is added after the component and is still called, because the event is raised in
  // the first Advance and not in AddComponent.
  config.OnInitializeStart.AddListener([&] { ++raised; });
  EXPECT_EQ(Config::Instance(), &config);
  EXPECT_EQ(first.Parent(), &app.KeptRoot()) << "kept across scene changes";

  View& second = app.SceneRoot().CreateChild("Config");
  Config& other = second.AddComponent<Config>();
  int otherRaised = 0;
  other.OnInitializeStart.AddListener([&] { ++otherRaised; });
  // The second view is already marked destroyed when AddComponent returns, before any Advance. Its
  // start hook is therefore not raised later, as the count of zero below confirms.
  EXPECT_TRUE(second.IsDestroyed());
  EXPECT_EQ(Config::Instance(), &config);

  app.Advance(0.1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(otherRaised, 0);
  app.Advance(0.1);
  EXPECT_EQ(raised, 1) << "raised once, at start";

  first.Destroy();
  // Destroying the first instance clears the pointer, so callers must be ready for a null
  // Instance.
  EXPECT_EQ(Config::Instance(), nullptr);
}

TEST(ConfigLifecycle, AFailedDependencyCheckOnlyWritesItsErrorLine) {
  Log::SetEchoToStderr(false);
  for (std::string status : {std::string(Config::kDependenciesAvailable), std::string("UnavailableMissing")}) {
    SCOPED_TRACE(status);
    LogCapture log;
    App app;
    View& view = app.SceneRoot().CreateChild("Config");
    Config& config = view.AddComponent<Config>();
    int checks = 0;
    config.dependencyCheck = [&](std::function<void(std::string)> done) {
      ++checks;
      done(status);
    };
    // The start hook is raised first; the check follows it.
    int checksWhenRaised = -1;
    // The listener stores how many checks had run when it was called. The starting value of -1
    // tells a listener that was not called apart from one called before the check, which stores 0.
    config.OnInitializeStart.AddListener([&] { checksWhenRaised = checks; });
    app.Advance(0.1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(checksWhenRaised, 0);
    auto errors = log.Messages(LogLevel::Error);
    if (status == Config::kDependenciesAvailable) {
      EXPECT_TRUE(errors.empty());
    } else {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(status), std::string::npos);
    }
  }
  Log::SetEchoToStderr(true);
}
