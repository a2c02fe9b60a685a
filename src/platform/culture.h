#pragma once
// Dates, times and numbers as the player sees them: the device's time zone and
// en-US conventions ("12,500", "Jan", "PM").
//
//   std::optional<Instant> when = ParseDateTime(showDate + " GMT");
//   if (when) label = FormatDateTime(*when, "hh:mm tt MMM dd");   // "03:05 PM Mar 04"
//   TimeSpan left = *when - Now();                                // whole seconds
//   FormatNumber(12500, "n0");                                    // "12,500"
//
// An Instant is a point in time (seconds since 1970-01-01 UTC, 64-bit, plus
// microseconds); its local view comes from the zone in TZ or the system zone
// (tests pin it with setenv("TZ", ...) and tzset()). Spans are differences of
// instants, never of local wall-clock readings, so they stay right across a
// change of daylight-saving time. The process locale is never touched: these
// formats are built here, not by setlocale.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A calendar reading of an instant in one zone.
struct CivilTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;
  int weekday = 1;         // 0 = Sunday
  int utcOffsetSeconds = 0;  // local minus UTC
};

class Instant {
 public:
  Instant() = default;  // the Unix epoch
  static Instant FromUnixSeconds(int64_t seconds, int32_t microseconds = 0);
  // 0001-01-01 00:00:00 UTC, the "year 1" that stands for no date.
  static Instant MinValue();
  // From a calendar reading taken as UTC; no range checks beyond timegm's.
  static Instant FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int microsecond = 0);

  int64_t UnixSeconds() const { return seconds_; }
  int32_t Microseconds() const { return micros_; }
  CivilTime Utc() const;
  CivilTime Local() const;  // in the device's zone

  friend bool operator==(const Instant&, const Instant&) = default;
  friend auto operator<=>(const Instant&, const Instant&) = default;

 private:
  int64_t seconds_ = 0;
  int32_t micros_ = 0;  // 0..999999
};

// A signed span in whole seconds (truncated toward zero).
struct TimeSpan {
  int64_t totalSeconds = 0;
  int64_t Days() const { return totalSeconds / 86400; }
  int Hours() const { return static_cast<int>(totalSeconds / 3600 % 24); }
  int Minutes() const { return static_cast<int>(totalSeconds / 60 % 60); }
  int Seconds() const { return static_cast<int>(totalSeconds % 60); }
  double TotalHours() const { return static_cast<double>(totalSeconds) / 3600.0; }
  friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
  friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

TimeSpan operator-(const Instant& later, const Instant& earlier);

// Reads "YYYY-MM-DD", optionally followed by " " or "T" and "HH:MM[:SS[.f…]]",
// optionally followed by a zone: "Z" (also right after the time), "GMT",
// "UTC" or an offset "+HH:MM" / "-HHMM". With a zone the text is that
// instant; without one it is a reading of the device's local clock.
// Surrounding blanks are allowed; anything else gives no value.
std::optional<Instant> ParseDateTime(std::string_view text);

// Formats the instant in the device's zone. Custom patterns use yyyy yy y,
// MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f… (fraction), tt t,
// zzz zz z, quoted '…' or "…" literals and \x escapes; other characters are
// copied. The one-letter standard patterns d D t T g G f F M Y are en-US's
// ("t" = "h:mm tt", "d" = "M/d/yyyy").
std::string FormatDateTime(const Instant& when, std::string_view format);
// The same over an explicit reading (no zone conversion).
std::string FormatCivilTime(const CivilTime& time, std::string_view format);

// "N"/"n" with a digit count (default 2): thousands separators, rounded half
// away from zero ("n0": 12500 -> "12,500", -250 -> "-250"); "F"/"f": the same
// without separators; "D"/"d" (whole numbers): zero-padded to the count.
// Anything else gives the shortest text that reads back as the same value;
// for a float that is the float's own ("12.7", not the double 12.7f widens to).
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format);
inline std::string FormatNumber(int32_t value, std::string_view format) {
  return FormatNumber(static_cast<int64_t>(value), format);
}

// The wall clock. Tests replace it; pass an empty function to restore the
// system clock.
Instant Now();
void SetNowForTesting(std::function<Instant()> now);
