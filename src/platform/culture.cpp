/*
 * Converts between instants, calendar readings and text, and formats numbers with en-US names and
 * separators. ParseDateTime walks the text with a Scanner, checks the fields and builds an
 * Instant, through timegm when a zone was given and mktime when not. FormatDateTime goes the other
 * way, through Local and FormatCivilTime. The FormatNumber overloads share ReadNumberFormat and
 * hand values to one another where another type's path fits. The shared state is the C library's
 * time zone data, loaded once before local conversions, and the replaceable clock behind Now.
 */
#include "platform/culture.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace {
// The calendar fields of a broken-down time, for timegm and mktime.
std::tm CivilTm(int year, int month, int day, int hour, int minute, int second) {
  // Zeroing the struct also sets tm_isdst to 0, which mktime reads as standard time; a caller that
  // uses mktime must set that field itself.
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return tm;
}

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The en-US standard patterns behind the one-letter formats.
struct StandardPattern {
  char letter;
  const char* pattern;
};
constexpr StandardPattern kStandardPatterns[] = {
    {'d', "M/d/yyyy"},
    {'D', "dddd, MMMM d, yyyy"},
    {'t', "h:mm tt"},
    {'T', "h:mm:ss tt"},
    {'g', "M/d/yyyy h:mm tt"},
    {'G', "M/d/yyyy h:mm:ss tt"},
    {'f', "dddd, MMMM d, yyyy h:mm tt"},
    {'F', "dddd, MMMM d, yyyy h:mm:ss tt"},
    {'M', "MMMM d"},
    {'m', "MMMM d"},
    {'Y', "MMMM yyyy"},
    {'y', "MMMM yyyy"},
};

// POSIX does not require localtime_r to read TZ, so tzset has to run before it. It runs once here;
// a later change of TZ takes effect only after another tzset call.
void EnsureZoneLoaded() {
  static std::once_flag once;
  std::call_once(once, [] { tzset(); });
}

CivilTime FromTm(const std::tm& tm, int microsecond) {
  CivilTime time;
  time.year = tm.tm_year + 1900;
  time.month = tm.tm_mon + 1;
  time.day = tm.tm_mday;
  time.hour = tm.tm_hour;
  time.minute = tm.tm_min;
  time.second = tm.tm_sec;
  time.microsecond = microsecond;
  time.weekday = tm.tm_wday;
  time.utcOffsetSeconds = static_cast<int>(tm.tm_gmtoff);
  return time;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, since it indexes the table directly.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The width counts digits only, and the sign goes in front of the zeros: -5 at width 3 gives
// "-005". Longer values are not cut.
std::string Padded(int64_t value, int width) {
  bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

// ---- parsing ----

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  bool TakeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  // Exactly `count` decimal digits.
  bool Digits(int count, int& out) {
    // On failure `out` is unchanged but the digits already read stay consumed, so callers must
    // give up instead of trying another form.
    int value = 0;
    for (int i = 0; i < count; ++i) {
      char c = Peek();
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
      ++pos_;
    }
    out = value;
    return true;
  }
  // One or more digits as a fraction of a second, kept to microseconds.
  bool Fraction(int& micros) {
    int digits = 0, value = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      // Digits past the sixth are consumed but dropped, not rounded: "1234567" gives 123456. This
      // also keeps `value` from overflowing on long input.
      if (digits < 6) value = value * 10 + (Peek() - '0');
      ++digits;
      ++pos_;
    }
    if (digits == 0) return false;
    // Scales short fractions up to microseconds: "5" becomes 500000 and "05" becomes 50000.
    for (int i = digits; i < 6; ++i) value *= 10;
    micros = value;
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The zone designator after the time: sets the offset east of UTC.
bool ParseZone(Scanner& in, std::optional<int>& offsetSeconds) {
  if (in.TakeWord("GMT") || in.TakeWord("UTC") || in.Take('Z')) {
    offsetSeconds = 0;
    return true;
  }
  char sign = in.Peek();
  if (sign != '+' && sign != '-') return false;
  in.Take(sign);
  int hours = 0, minutes = 0;
  if (!in.Digits(2, hours)) return false;
  // The colon is optional, so "-05:30" and "-0530" both give -(5 * 3600 + 30 * 60) = -19800.
  in.Take(':');
  if (!in.Digits(2, minutes)) return false;
  if (hours > 23 || minutes > 59) return false;
  offsetSeconds = (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
  return true;
}

// A function-local static is constructed on first use, so Now also works when called while other
// statics are being initialised.
std::function<Instant()>& NowOverride() {
  static std::function<Instant()> now;
  return now;
}

// ---- numbers ----

// Decimal digits of |value| rounded half away from zero to `decimals` places:
// the whole part and the fraction part.
void RoundedDigits(double value, int decimals, std::string& whole, std::string& fraction) {
  double magnitude = std::fabs(value);
  // Enough digits past the rounding place to see an exact tie: a double's
  // expansion that looks like "…5000…" this far out is the tie itself.
  char buffer[512];
  int extra = decimals + 25;
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, extra);
  std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
  size_t point = text.find('.');
  // Dropping the point lets a carry run from the fraction into the whole part; wholeCount
  // remembers where the point was.
  std::string digits = point == std::string::npos ? text : text.substr(0, point) + text.substr(point + 1);
  size_t wholeCount = point == std::string::npos ? text.size() : point;
  size_t keep = wholeCount + static_cast<size_t>(decimals);
  // Only the first dropped digit decides. 2.675 as a double is 2.67499…, so at two decimals that
  // digit is 4 and the result is 2.67.
  bool roundUp = keep < digits.size() && digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
    }
    // The carry ran off the front, so the whole part gains a digit: 9.5 at no decimals goes from
    // "9" to "0" and then to "10".
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++wholeCount;
    }
  }
  whole = digits.substr(0, wholeCount);
  fraction = digits.substr(wholeCount);
  size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
}

std::string Grouped(const std::string& whole) {
  std::string out;
  int count = static_cast<int>(whole.size());
  for (int i = 0; i < count; ++i) {
    // A comma goes where the number of digits left is a multiple of three: "1234567" gets them at
    // i = 1 and i = 4, giving "1,234,567". The i > 0 test prevents a leading comma on "123456".
    if (i > 0 && (count - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

struct NumberFormat {
  char kind = '\0';  // 'N', 'F', 'D' or '\0' for none
  int digits = -1;   // -1 = the kind's default
};

// Splits a format such as "n0" into kind 'N' and digits 0. An unknown letter, trailing text or a
// count outside 0 to 99 leaves the kind '\0', which callers treat as no format.
NumberFormat ReadNumberFormat(std::string_view format) {
  NumberFormat parsed;
  if (format.empty()) return parsed;
  char kind = static_cast<char>(format[0] & ~0x20);  // upper case
  if (kind != 'N' && kind != 'F' && kind != 'D') return parsed;
  int digits = -1;
  if (format.size() > 1) {
    auto result = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    // from_chars accepts a minus sign, hence the check for negative counts.
    if (result.ec != std::errc() || result.ptr != format.data() + format.size() || digits < 0 || digits > 99)
      return parsed;
  }
  parsed.kind = kind;
  parsed.digits = digits;
  return parsed;
}

// The shortest text that reads back as the same double or float.
template <typename Real>
std::string Shortest(Real value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// ---- Instant ----

Instant Instant::FromUnixSeconds(int64_t seconds, int32_t microseconds) {
  Instant instant;
  seconds += microseconds / 1000000;
  microseconds %= 1000000;
  // The remainder takes the sign of the input, so a negative one borrows a second to keep micros_
  // in 0..999999: 5 s and -1 µs become 4 s and 999999 µs. The defaulted comparisons rely on this,
  // as they compare seconds first.
  if (microseconds < 0) {
    microseconds += 1000000;
    --seconds;
  }
  instant.seconds_ = seconds;
  instant.micros_ = microseconds;
  return instant;
}

Instant Instant::MinValue() { return FromUtc(1, 1, 1); }

Instant Instant::FromUtc(int year, int month, int day, int hour, int minute, int second, int microsecond) {
  std::tm tm = CivilTm(year, month, day, hour, minute, second);
  return FromUnixSeconds(static_cast<int64_t>(timegm(&tm)), microsecond);
}

CivilTime Instant::Utc() const {
  std::tm tm{};
  time_t seconds = static_cast<time_t>(seconds_);
  gmtime_r(&seconds, &tm);
  return FromTm(tm, micros_);
}

CivilTime Instant::Local() const {
  EnsureZoneLoaded();
  std::tm tm{};
  time_t seconds = static_cast<time_t>(seconds_);
  // localtime_r returns null when the year does not fit in the struct; the reading is then given
  // in UTC.
  if (!localtime_r(&seconds, &tm)) return Utc();
  return FromTm(tm, micros_);
}

TimeSpan operator-(const Instant& later, const Instant& earlier) {
  int64_t seconds = later.UnixSeconds() - earlier.UnixSeconds();
  int32_t micros = later.Microseconds() - earlier.Microseconds();
  // Truncate the fraction toward zero.
  if (seconds > 0 && micros < 0) --seconds;
  // The two parts can differ in sign. 10.2 s - 8.5 s gives 2 and -300000, which is 1.7 s, so 1;
  // the reverse gives -2 and +300000, so -1.
  if (seconds < 0 && micros > 0) ++seconds;
  return TimeSpan{seconds};
}

// ---- parsing ----

std::optional<Instant> ParseDateTime(std::string_view text) {
  Scanner in(text);
  in.SkipBlanks();
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
  if (!in.Digits(4, year) || !in.Take('-') || !in.Digits(2, month) || !in.Take('-') || !in.Digits(2, day))
    return std::nullopt;
  // The month is checked before DaysInMonth is called, because that function uses it as an index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  std::optional<int> offset;
  bool haveTime = false;
  if (in.Take('T')) {
    haveTime = true;
  } else if (in.Peek() == ' ') {
    in.SkipBlanks();
    // After a blank, a digit starts a time; anything else is left for ParseZone, so "2024-03-04
    // GMT" is midnight UTC. After 'T' a time is required.
    haveTime = in.Peek() >= '0' && in.Peek() <= '9';
  }
  if (haveTime) {
    if (!in.Digits(2, hour) || !in.Take(':') || !in.Digits(2, minute)) return std::nullopt;
    if (in.Take(':')) {
      if (!in.Digits(2, second)) return std::nullopt;
      if (in.Take('.') && !in.Fraction(micros)) return std::nullopt;
    }
    // Leap seconds are refused too, since 60 is out of range.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // "…:00Z" followed by an appended " Z" or " GMT" names the same zone twice.
    if (in.Take('Z')) offset = 0;
  }
  in.SkipBlanks();
  if (!in.AtEnd()) {
    std::optional<int> designated;
    if (!ParseZone(in, designated)) return std::nullopt;
    // Two designators are accepted only if they agree: "Z GMT" passes, "Z +02:00" does not.
    if (offset && *designated != *offset) return std::nullopt;
    offset = designated;
    in.SkipBlanks();
    if (!in.AtEnd()) return std::nullopt;
  }
  if (offset) {
    Instant utc = Instant::FromUtc(year, month, day, hour, minute, second, micros);
    // The offset is local minus UTC, so it is subtracted: 12:00 at +02:00 is 10:00 UTC.
    return Instant::FromUnixSeconds(utc.UnixSeconds() - *offset, micros);
  }
  EnsureZoneLoaded();
  std::tm tm = CivilTm(year, month, day, hour, minute, second);
  // -1 makes mktime work out from the zone's rules whether daylight-saving time applies on that
  // date.
  tm.tm_isdst = -1;
  return Instant::FromUnixSeconds(static_cast<int64_t>(mktime(&tm)), micros);
}

// ---- date formats ----

std::string FormatCivilTime(const CivilTime& time, std::string_view format) {
  // A lone letter is looked up as a standard pattern first, so "d" is the short date, not the day
  // number. The patterns in the table are longer than one character, so the recursion goes one
  // level deep. A lone letter not in the table, such as "H", is handled as a custom pattern.
  if (format.size() == 1) {
    for (const StandardPattern& standard : kStandardPatterns)
      if (standard.letter == format[0]) return FormatCivilTime(time, standard.pattern);
  }
  std::string out;
  size_t i = 0;
  // Counts how often the letter repeats and moves i past the whole run; a case that calls it must
  // not advance i again.
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < format.size() && format[i + n] == c) ++n;
    i += n;
    return static_cast<int>(n);
  };
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  while (i < format.size()) {
    char c = format[i];
    switch (c) {
      case 'y': {
        int n = run(c);
        // One or two letters give the year within its century: 2005 is "5" for "y" and "05" for
        // "yy".
        if (n <= 2)
          out += Padded(time.year % 100, n);
        else
          out += Padded(time.year, n);
        break;
      }
      case 'M': {
        int n = run(c);
        if (n >= 4)
          out += kMonthNames[time.month - 1];
        else if (n == 3)
          out += std::string_view(kMonthNames[time.month - 1]).substr(0, 3);
        else
          out += Padded(time.month, n);
        break;
      }
      case 'd': {
        int n = run(c);
        if (n >= 4)
          out += kDayNames[time.weekday];
        else if (n == 3)
          out += std::string_view(kDayNames[time.weekday]).substr(0, 3);
        else
          out += Padded(time.day, n);
        break;
      }
      case 'h': out += Padded(hour12, std::min(run(c), 2)); break;
      case 'H': out += Padded(time.hour, std::min(run(c), 2)); break;
      case 'm': out += Padded(time.minute, std::min(run(c), 2)); break;
      case 's': out += Padded(time.second, std::min(run(c), 2)); break;
      case 'f':
      case 'F': {
        int n = std::min(run(c), 6);
        // Padding to six digits before cutting keeps leading zeros: 12300 µs is "012300", so "fff"
        // gives "012".
        std::string digits = Padded(time.microsecond, 6).substr(0, n);
        // 'F' also drops trailing zeros: for the same value "fffff" gives "01230" and "FFFFF"
        // gives "0123".
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        int n = run(c);
        const char* marker = time.hour < 12 ? "AM" : "PM";
        out += n == 1 ? std::string(1, marker[0]) : std::string(marker);
        break;
      }
      case 'z': {
        int n = run(c);
        int offset = time.utcOffsetSeconds;
        char sign = offset < 0 ? '-' : '+';
        // The sign is taken off first so that it appears once: -12600 s gives "-3", "-03" and
        // "-03:30" for one, two and three letters.
        offset = offset < 0 ? -offset : offset;
        out += sign;
        out += Padded(offset / 3600, n == 1 ? 1 : 2);
        if (n >= 3) out += ":" + Padded(offset / 60 % 60, 2);
        break;
      }
      case '\'':
      case '"': {
        size_t close = format.find(c, i + 1);
        // An unclosed quote takes the rest of the format as literal text.
        if (close == std::string_view::npos) close = format.size();
        out += format.substr(i + 1, close - i - 1);
        i = close + 1;
        break;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        break;
      default:
        out += c;
        ++i;
    }
  }
  return out;
}

std::string FormatDateTime(const Instant& when, std::string_view format) {
  return FormatCivilTime(when.Local(), format);
}

// ---- numbers ----

std::string FormatNumber(double value, std::string_view format) {
  NumberFormat parsed = ReadNumberFormat(format);
  if (!std::isfinite(value) || parsed.kind == '\0' || parsed.kind == 'D') {
    // A whole value goes to the integer overload, where 'D' can pad it; the bound keeps the cast
    // within int64_t. A value with a fraction falls through to the shortest form.
    if (parsed.kind == 'D' && std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.2e18)
      return FormatNumber(static_cast<int64_t>(value), format);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Shortest(value);
  }
  int decimals = parsed.digits < 0 ? 2 : parsed.digits;
  std::string whole, fraction;
  RoundedDigits(value, decimals, whole, fraction);
  std::string out = parsed.kind == 'N' ? Grouped(whole) : whole;
  if (decimals > 0) out += "." + fraction;
  // A value that rounds to zero is shown without a sign.
  bool allZero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  // The sign is added last because RoundedDigits works on the magnitude: -0.004 with "F2" gives
  // "0.00", not "-0.00".
  if (value < 0 && !allZero) out.insert(0, 1, '-');
  return out;
}

std::string FormatNumber(float value, std::string_view format) {
  NumberFormat parsed = ReadNumberFormat(format);
  // Fixed decimals round the float's exact value, as for a double; only the
  // shortest form is the float's own, since the double it widens to needs
  // more digits ("12.699999809265137" for 12.7f).
  bool shortest = parsed.kind == '\0' || (parsed.kind == 'D' && std::trunc(value) != value);
  if (shortest && std::isfinite(value)) return Shortest(value);
  return FormatNumber(static_cast<double>(value), format);
}

std::string FormatNumber(int64_t value, std::string_view format) {
  NumberFormat parsed = ReadNumberFormat(format);
  bool negative = value < 0;
  // Magnitude in unsigned arithmetic, so the most negative value is fine too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string whole = std::to_string(magnitude);
  std::string out;
  switch (parsed.kind) {
    case 'N':
      out = Grouped(whole);
      break;
    case 'F':
      out = whole;
      break;
    case 'D':
      out = whole;
      // Padding comes before the sign, so -42 with "D5" gives "-00042".
      if (parsed.digits > static_cast<int>(out.size())) out.insert(0, parsed.digits - out.size(), '0');
      break;
    default:
      return std::to_string(value);
  }
  // An integer has no fraction to round, so its decimals are all zeros: 500 with "N" gives
  // "500.00".
  int decimals = parsed.kind == 'D' ? 0 : (parsed.digits < 0 ? 2 : parsed.digits);
  if (decimals > 0) out += "." + std::string(decimals, '0');
  return negative ? "-" + out : out;
}

// ---- the wall clock ----

Instant Now() {
  if (const auto& now = NowOverride()) return now();
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
  // Before 1970 both quotient and remainder are zero or negative; FromUnixSeconds brings the
  // microseconds back into range.
  return Instant::FromUnixSeconds(micros / 1000000, static_cast<int32_t>(micros % 1000000));
}

void SetNowForTesting(std::function<Instant()> now) { NowOverride() = std::move(now); }
