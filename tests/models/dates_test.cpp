// The two dates of every model and the Models::DateTime type.
#include <cstdlib>
#include <ctime>

#include "model_fixture.h"
#include "models/base_model.h"
#include "models/news.h"
#include "support/zone_guard.h"

namespace {

using namespace Models;

// The zone member is built before SetUp runs and destroyed after TearDown, so the time zone holds
// for the whole of each test.
class ModelDates : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
  // Drops the fixed clock that SpanFromNow installs, so that no later test measures from it.
  void TearDown() override { SetNowForTesting(nullptr); }

 private:
  // Five hours behind UTC, and four from the second Sunday of March to the first Sunday of
  // November.
  ZoneGuard zone_{"EST5EDT,M3.2.0,M11.1.0"};
};

TEST_F(ModelDates, CreatedAtAndUpdatedAtMembers) {
  struct Case {
    const char* json;
    const char* created;  // "unset" or the stored text
    const char* updated;
  };
  const Case cases[] = {
      {R"({"id":1})", "unset", "unset"},
      {R"({"created_at":null,"updated_at":null})", "unset", "unset"},
      {R"({"created_at":"","updated_at":"2024-01-02 03:04:05"})", "", "2024-01-02 03:04:05"},
      {R"({"created_at":"2024-01-02 03:04:05"})", "2024-01-02 03:04:05", "unset"},
      {R"({"created_at":20240102})", "20240102", "unset"},  // a number is taken as its text
  };
  for (const Case& c : cases) {
    auto news = Build<NewsItem>(c.json);
    EXPECT_TRUE(news.ok);
    // Keeps an absent date apart from an empty one: the third case stores "" for created_at, which
    // still counts as set.
    auto text = [](const std::optional<DateTime>& date) {
      return date ? *date->dateString : std::string("unset");
    };
    EXPECT_EQ(text(news->createdAt), c.created) << c.json;
    EXPECT_EQ(text(news->updatedAt), c.updated) << c.json;
    if (news->createdAt) {
      EXPECT_EQ(news->createdAt->timezoneString, "Z");
    }
  }
}

TEST_F(ModelDates, ADateWithoutAZoneIsUtc) {
  auto news = Build<NewsItem>(R"({"created_at":"2024-07-04 18:30:00"})");
  LogCapture log;
  std::optional<Instant> when = news->createdAt->GetDateTime();
  ASSERT_TRUE(when);
  // July falls in daylight saving time, four hours behind UTC, so 18:30 becomes 14:30, the 02:30
  // PM expected below.
  EXPECT_EQ(*when, Instant::FromUtc(2024, 7, 4, 18, 30, 0));
  // Shown on a device in New York.
  EXPECT_EQ(news->createdAt->ToDateString("hh:mm tt MMM dd"), "02:30 PM Jul 04");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ModelDates, TextsThatGiveNoValue) {
  struct Case {
    std::optional<std::string> text;
    std::string zone;
    int warnings;
  };
  const Case cases[] = {
      {"", "Z", 0},                     // empty text: quietly nothing
      {std::nullopt, "", 1},            // never set
      {"yesterday", "Z", 1},            // does not parse
      {"2024-02-30 10:00:00", "Z", 1},  // no such day
  };
  for (const Case& c : cases) {
    DateTime date;
    date.dateString = c.text;
    date.timezoneString = c.zone;
    LogCapture log;
    EXPECT_FALSE(date.GetDateTime());
    EXPECT_EQ(date.ToDateString("MMM dd yyyy"), "");
    // Zero is also the span of a date exactly at the present, so this result alone does not reveal
    // a failure.
    EXPECT_EQ(date.GetTimeSpanFromNow().totalSeconds, 0);
    // Each of the three calls interprets the text once.
    EXPECT_EQ(static_cast<int>(log.Messages(LogLevel::Warning).size()), 3 * c.warnings)
        << (c.text ? *c.text : "(unset)");
  }
}

TEST_F(ModelDates, SetDateTimeAndTheZoneAppended) {
  DateTime date;
  date.SetDateTime("2024-03-10 06:30:00", "GMT");
  EXPECT_EQ(date.dateString, "2024-03-10 06:30:00");
  EXPECT_EQ(date.timezoneString, "GMT");
  // The clocks change at 02:00 local time that day, which is 07:00 UTC. Half an hour before that
  // the offset is still five hours, giving 01:30.
  EXPECT_EQ(date.ToDateString("HH:mm"), "01:30");
  date.SetDateTime("2024-03-10 06:30:00", "");  // no zone: the text is local time
  EXPECT_EQ(date.ToDateString("HH:mm"), "06:30");
}

TEST_F(ModelDates, SpanFromNow) {
  SetNowForTesting([] { return Instant::FromUtc(2024, 3, 10, 6, 0, 0); });
  DateTime ahead;
  ahead.SetDateTime("2024-03-10 08:00:00", "Z");  // across the change to daylight saving
  // On the local clock now is 01:00 and the date is 04:00, three hours apart by reading, yet 08:00
  // minus 06:00 UTC is two hours, or 7200 seconds.
  EXPECT_EQ(ahead.GetTimeSpanFromNow().totalSeconds, 7200);
  DateTime past;
  past.SetDateTime("2024-03-09 06:00:00", "Z");
  EXPECT_EQ(past.GetTimeSpanFromNow().totalSeconds, -86400);
}

}  // namespace
