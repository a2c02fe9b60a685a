/*
 * Checks how date texts become instants, how instants and numbers become text, and how the clock
 * can be replaced. The date tests share one fixture, under three names, that pins the device zone,
 * because texts without a zone and formatted dates both depend on it. Parsed dates are compared as
 * UTC text down to the microsecond, so a failure shows the whole value. The number tests need no
 * zone and run as plain tests.
 */
#include "platform/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <string>

#include "support/zone_guard.h"

namespace {

// Pins the device zone for one test and puts the old one back.
class ZoneTest : public ::testing::Test {
 protected:
  void PinZone(const char* zone) { zone_.Pin(zone); }
  // The replaced clock is shared by the process, so it is reset after each test, even one that
  // failed halfway.
  void TearDown() override { SetNowForTesting(nullptr); }

 private:
  // US Eastern time unless a test pins another zone.
  ZoneGuard zone_{"EST5EDT,M3.2.0,M11.1.0"};
};

// Formats the UTC fields rather than local time, so the pinned zone affects only the parsing under
// test. A failed parse gives "none", which lets good and bad texts share one table.
std::string UtcText(const std::optional<Instant>& when) {
  if (!when) return "none";
  return FormatCivilTime(when->Utc(), "yyyy-MM-dd HH:mm:ss.ffffff");
}

using DateParse = ZoneTest;

TEST_F(DateParse, ServerTextsWithAppendedZones) {
  struct Case {
    const char* text;
    const char* utc;
  };
  // An offset is subtracted to reach UTC: 14:30 at +02:00 is 12:30, and at -0130 it is 16:00. A
  // seventh decimal is cut, not rounded (.1234567 gives .123456). A repeated zone is accepted as
  // long as both agree, as in "Z Z".
  const Case cases[] = {
      {"2024-03-05 14:30:00 GMT", "2024-03-05 14:30:00.000000"},
      {"2024-03-05 14:30:00 Z", "2024-03-05 14:30:00.000000"},
      {"2024-03-05T14:30:00 Z", "2024-03-05 14:30:00.000000"},
      {"2024-03-05T14:30:00Z", "2024-03-05 14:30:00.000000"},
      {"2024-03-05T14:30:00Z Z", "2024-03-05 14:30:00.000000"},
      {"2024-03-05T14:30:00.000Z GMT", "2024-03-05 14:30:00.000000"},
      {"2024-03-05 14:30:00.25 Z", "2024-03-05 14:30:00.250000"},
      {"2024-03-05 14:30:00.1234567 UTC", "2024-03-05 14:30:00.123456"},
      {"2024-03-05 14:30 GMT", "2024-03-05 14:30:00.000000"},
      {"  2024-03-05 14:30:00 GMT  ", "2024-03-05 14:30:00.000000"},
      {"2024-03-05 GMT", "2024-03-05 00:00:00.000000"},
      {"2024-03-05 14:30:00 +02:00", "2024-03-05 12:30:00.000000"},
      {"2024-03-05 14:30:00 -0130", "2024-03-05 16:00:00.000000"},
      {"2024-02-29 23:59:59 Z", "2024-02-29 23:59:59.000000"},
      {"0001-01-01 00:00:00 Z", "0001-01-01 00:00:00.000000"},
      {"9999-12-31 23:59:59 Z", "9999-12-31 23:59:59.000000"},
      // Not dates.
      {"", "none"},
      {" Z", "none"},
      {"garbage GMT", "none"},
      {"2023-02-29 00:00:00 Z", "none"},
      {"2024-13-01 00:00:00 Z", "none"},
      {"2024-04-31 00:00:00 Z", "none"},
      {"0000-01-01 00:00:00 Z", "none"},
      {"2024-03-05 24:00:00 Z", "none"},
      {"2024-03-05 12:60:00 Z", "none"},
      {"2024-3-5 12:00:00 Z", "none"},
      {"2024-03-05 12:00:00. Z", "none"},
      {"2024-03-05 12:00:00 PST", "none"},
      {"2024-03-05 12:00:00 Z trailing", "none"},
      {"2024-03-05T14:30:00Z +01:00", "none"},  // two zones that disagree
  };
  for (const Case& c : cases) EXPECT_EQ(UtcText(ParseDateTime(c.text)), c.utc) << '"' << c.text << '"';
}

TEST_F(DateParse, WithoutAZoneTheTextIsLocalTime) {
  // Summer time is four hours behind UTC, so noon becomes 16:00; in January it is five hours
  // behind, so noon becomes 17:00.
  EXPECT_EQ(UtcText(ParseDateTime("2024-07-01 12:00:00")), "2024-07-01 16:00:00.000000");  // EDT
  EXPECT_EQ(UtcText(ParseDateTime("2024-01-15 12:00:00")), "2024-01-15 17:00:00.000000");  // EST
}

TEST_F(DateParse, YearOneIsTheMinimum) {
  EXPECT_EQ(ParseDateTime("0001-01-01 00:00:00 Z"), Instant::MinValue());
  EXPECT_EQ(Instant::MinValue().UnixSeconds(), -62135596800LL);
}

using LocalTime = ZoneTest;

TEST_F(LocalTime, FollowsTheZoneAcrossDaylightSaving) {
  struct Case {
    const char* utc;
    const char* local;
  };
  // One second apart in UTC, the March pair jumps from 01:59:59 to 03:00:00 and the November pair
  // falls back from 01:59:59 to 01:00:00. The printed offset is what tells the repeated hour
  // apart.
  const Case cases[] = {
      {"2024-03-10 06:59:59 Z", "2024-03-10 01:59:59 -05:00"},
      {"2024-03-10 07:00:00 Z", "2024-03-10 03:00:00 -04:00"},
      {"2024-11-03 05:59:59 Z", "2024-11-03 01:59:59 -04:00"},
      {"2024-11-03 06:00:00 Z", "2024-11-03 01:00:00 -05:00"},
      {"2024-01-01 03:00:00 Z", "2023-12-31 22:00:00 -05:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(*ParseDateTime(c.utc), "yyyy-MM-dd HH:mm:ss zzz"), c.local) << c.utc;
  PinZone("UTC0");
  EXPECT_EQ(FormatDateTime(*ParseDateTime("2024-03-10 07:00:00 Z"), "HH:mm zzz"), "07:00 +00:00");
  // Zone strings of this form count hours west of Greenwich, so -5:30 means east: 07:00 UTC shows
  // as 12:30 +05:30.
  PinZone("IST-5:30");
  EXPECT_EQ(FormatDateTime(*ParseDateTime("2024-03-10 07:00:00 Z"), "HH:mm zzz"), "12:30 +05:30");
}

TEST_F(LocalTime, SpansAreBetweenInstantsNotWallClocks) {
  Instant before = *ParseDateTime("2024-03-10 06:30:00 Z");  // 01:30 EST
  Instant after = *ParseDateTime("2024-03-10 07:30:00 Z");   // 03:30 EDT: two hours later on the wall
  EXPECT_EQ((after - before).totalSeconds, 3600);
  EXPECT_EQ((before - after).totalSeconds, -3600);
  // Far apart instants need 64 bits.
  TimeSpan long_ = *ParseDateTime("2024-01-01 00:00:00 Z") - Instant::MinValue();
  EXPECT_EQ(long_.totalSeconds, 63839664000LL);
  // 63839664000 / 86400 = 738885 whole days; the count of seconds is far beyond the 32-bit range.
  EXPECT_EQ(long_.Days(), 738885);
}

TEST_F(LocalTime, SpanPartsAndTruncation) {
  Instant a = Instant::FromUnixSeconds(1000, 900000);
  Instant b = Instant::FromUnixSeconds(1000 + 90061, 100000);  // 1 d 1 h 1 min 1 s, less 0.8 s
  TimeSpan span = b - a;
  // The exact span is 90060.2 s, cut to 90060 = 86400 + 3600 + 60, which leaves 0 for the seconds
  // part. The reverse, -90060.2, is cut towards zero to -90060 and not down to -90061.
  EXPECT_EQ(span.totalSeconds, 90060);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 1);
  EXPECT_EQ(span.Seconds(), 0);
  EXPECT_EQ((a - b).totalSeconds, -90060);
  EXPECT_EQ((Instant::FromUnixSeconds(5, 999999) - Instant::FromUnixSeconds(5, 0)).totalSeconds, 0);
}

using DateFormat = ZoneTest;

TEST_F(DateFormat, PatternsTheScreensUse) {
  // With the zone at UTC the expected texts show the same clock time as the inputs.
  PinZone("UTC0");
  struct Case {
    const char* utc;
    const char* format;
    const char* text;
  };
  // A single letter on its own is a whole standard format ("d" gives 3/4/2024), but within a
  // longer pattern it is one field ("ddd d" gives Mon 4). "fff" keeps trailing zeros and "FFF"
  // drops them, so half a second is .500 or .5. Quoted or backslashed characters are copied as
  // they stand.
  const Case cases[] = {
      {"2024-03-04 15:05:09 Z", "hh:mm tt", "03:05 PM"},
      {"2024-03-04 15:05:09 Z", "hh:mm tt MMM dd", "03:05 PM Mar 04"},
      {"2024-03-04 15:05:09 Z", "MMM dd hh:mm tt", "Mar 04 03:05 PM"},
      {"2024-03-04 15:05:09 Z", "MMM dd yyyy", "Mar 04 2024"},
      {"2024-12-25 00:07:00 Z", "hh:mm tt", "12:07 AM"},
      {"2024-12-25 12:00:00 Z", "hh:mm tt", "12:00 PM"},
      {"2024-12-25 09:00:00 Z", "h:mm t", "9:00 A"},
      {"2024-03-04 15:05:09 Z", "t", "3:05 PM"},
      {"2024-03-04 15:05:09 Z", "d", "3/4/2024"},
      {"2024-03-04 15:05:09 Z", "D", "Monday, March 4, 2024"},
      {"2024-03-04 15:05:09 Z", "ddd d MMMM yy", "Mon 4 March 24"},
      {"2024-03-04 15:05:09.5 Z", "HH:mm:ss.fff", "15:05:09.500"},
      {"2024-03-04 15:05:09.5 Z", "ss.FFF", "09.5"},
      {"2024-03-04 15:05:09 Z", "'at' H\\h m", "at 15h 5"},
      {"2024-03-04 15:05:09 Z", "\"yyyy\" yyyy", "yyyy 2024"},
      {"0001-01-01 00:00:00 Z", "MMM dd yyyy", "Jan 01 0001"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(*ParseDateTime(c.utc), c.format), c.text) << c.format;
}

TEST_F(DateFormat, ShownInLocalTime) {
  // A server time with " GMT" appended, shown on a device in New York.
  Instant when = *ParseDateTime("2024-07-04 18:30:00 GMT");
  // July is in daylight time, four hours behind: 18:30 GMT is 14:30.
  EXPECT_EQ(FormatDateTime(when, "hh:mm tt MMM dd"), "02:30 PM Jul 04");
}

// Each value of type T with a format, and the text FormatNumber makes of it.
template <class T>
struct NumberCase {
  T value;
  const char* format;
  const char* text;
};
// T cannot be deduced from nested braces, so callers must name it. The choice matters: the same
// 12.7 has a different shortest text as a float and as a double.
template <class T>
void ExpectNumbers(std::initializer_list<NumberCase<T>> cases) {
  for (const NumberCase<T>& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormat, WholeNumbers) {
  // The smallest int64_t is included because its positive counterpart does not fit in 64 bits, so
  // simply negating it would overflow. In "d5" the minus sign is not counted among the five
  // digits: -42 gives -00042.
  ExpectNumbers<int64_t>({
      {12500, "n0", "12,500"},
      {-250, "n0", "-250"},
      {0, "n0", "0"},
      {999, "n0", "999"},
      {1000, "N0", "1,000"},
      {-1234567, "n0", "-1,234,567"},
      {std::numeric_limits<int64_t>::min(), "n0", "-9,223,372,036,854,775,808"},
      {12500, "n", "12,500.00"},
      {12500, "n1", "12,500.0"},
      {12500, "f0", "12500"},
      {42, "D5", "00042"},
      {-42, "d5", "-00042"},
      {42, "x", "42"},
      {42, "", "42"},
  });
  EXPECT_EQ(FormatNumber(int32_t{2147483647}, "n0"), "2,147,483,647");
}

TEST(NumberFormat, Fractions) {
  // Rounding is decided on the stored binary value. 0.125 is exact, a true tie, and goes up to
  // 0.13, while 1.005 is stored slightly lower and gives 1.00. 1e21 lies beyond any 64-bit
  // integer, so grouping cannot go through one.
  ExpectNumbers<double>({
      {12500.0, "n0", "12,500"},
      {2.5, "n0", "3"},  // half away from zero
      {-2.5, "n0", "-3"},
      {0.5, "n0", "1"},
      {999.5, "n0", "1,000"},
      {-0.4, "n0", "0"},  // no "-0"
      {0.125, "n2", "0.13"},
      {1.005, "n2", "1.00"},  // 1.005 is a little below itself in binary
      {1234.5678, "n2", "1,234.57"},
      {1234.5678, "N", "1,234.57"},
      {3.14159, "f1", "3.1"},
      {1e21, "n0", "1,000,000,000,000,000,000,000"},
      {37.5, "x", "37.5"},
      {7.0, "d3", "007"},
  });
}

TEST(NumberFormat, FloatsInTheirOwnShortestForm) {
  // 12.75 and 2.5 are exact as floats, so they are true ties and round away from zero, to 12.8 and
  // 3.
  ExpectNumbers<float>({
      {12.7f, "", "12.7"},  // not the "12.699999809265137" of the double it widens to
      {1.5f, "", "1.5"},
      {2.0f, "", "2"},
      {0.1f, "", "0.1"},
      {-3.3f, "", "-3.3"},
      {1.1f, "x", "1.1"},
      {16777216.0f, "", "16777216"},
      {12.7f, "d3", "12.7"},  // a fraction is no whole number to pad
      {7.0f, "d3", "007"},
      {12.7f, "n1", "12.7"},
      {12.75f, "n1", "12.8"},
      {2.5f, "n0", "3"},
      {1234.5f, "n2", "1,234.50"},
  });
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), ""), "NaN");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity(), ""), "-Infinity");

  // Every shortest text reads back as the very same float.
  for (float f : {0.3f, 12.7f, 99.99f, 1.0f / 3.0f, 123456.79f, 3.4e38f, 1e-6f, 200.0f}) {
    std::string text = FormatNumber(f, "");
    // Exact equality is intended: a text with too few digits would read back as a neighbouring
    // float.
    EXPECT_EQ(std::stof(text), f) << text;
  }
}

TEST(WallClock, CanBePinned) {
  Instant fixed = Instant::FromUnixSeconds(1700000000);
  SetNowForTesting([fixed] { return fixed; });
  EXPECT_EQ(Now(), fixed);
  SetNowForTesting(nullptr);
  // The pinned second lies in November 2023, so a later reading shows that the real clock is back.
  EXPECT_GT(Now().UnixSeconds(), 1700000000);
}

}  // namespace
