#include "platform/populator.h"

#include <cmath>
#include <limits>

namespace JsonConvert {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view what) {
  std::string message = "JSON member \"";
  message += name;
  message += "\": ";
  message += what;
  throw JsonFieldError(message);
}

[[noreturn]] void WrongKind(std::string_view name, std::string_view wanted, const Json& value) {
  std::string what = "cannot read ";
  what += JsonKindName(value.Kind());
  what += " as ";
  what += wanted;
  Fail(name, what);
}

// A whole number within [low, high], from an integer or an integral float.
int64_t ReadWhole(const Json& value, std::string_view name, int64_t low, int64_t high, std::string_view wanted) {
  int64_t whole = 0;
  if (value.IsInteger()) {
    if (!value.GetInt64(whole) || whole < low || whole > high)
      Fail(name, value.Text() + " is outside the range of " + std::string(wanted));
    return whole;
  }
  double number = 0;
  if (!value.IsNumeric() || !value.GetDouble(number)) WrongKind(name, wanted, value);
  if (std::trunc(number) != number) Fail(name, value.Text() + " is not a whole number");
  // Only doubles inside int64's range may be cast; 2^63 is exact in a double.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (number < -kTwo63 || number >= kTwo63) Fail(name, value.Text() + " is outside the range of " + std::string(wanted));
  whole = static_cast<int64_t>(number);
  if (whole < low || whole > high) Fail(name, value.Text() + " is outside the range of " + std::string(wanted));
  return whole;
}

double ReadNumber(const Json& value, std::string_view name, std::string_view wanted) {
  double number = 0;
  if (!value.IsNumeric() || !value.GetDouble(number)) WrongKind(name, wanted, value);
  return number;
}

}  // namespace

void Read(const Json& value, std::string_view name, int32_t& out) {
  out = static_cast<int32_t>(ReadWhole(value, name, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max(), "a 32-bit integer"));
}

void Read(const Json& value, std::string_view name, int64_t& out) {
  out = ReadWhole(value, name, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                  "a 64-bit integer");
}

void Read(const Json& value, std::string_view name, float& out) {
  double number = ReadNumber(value, name, "a number");
  // Beyond float's range the conversion itself is undefined; saturate.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (number > kMax)
    out = std::numeric_limits<float>::infinity();
  else if (number < -kMax)
    out = -std::numeric_limits<float>::infinity();
  else
    out = static_cast<float>(number);
}

void Read(const Json& value, std::string_view name, double& out) { out = ReadNumber(value, name, "a number"); }

void Read(const Json& value, std::string_view name, bool& out) {
  if (value.IsBool()) {
    value.GetBool(out);
    return;
  }
  if (value.IsNumeric()) {
    out = ReadNumber(value, name, "a boolean") != 0.0;
    return;
  }
  WrongKind(name, "a boolean", value);
}

void Read(const Json& value, std::string_view name, std::string& out) {
  switch (value.Kind()) {
    case JsonKind::String:
    case JsonKind::Integer:
    case JsonKind::Number:
    case JsonKind::Bool:
    case JsonKind::Null: out = value.Text(); return;
    default: WrongKind(name, "text", value);
  }
}

void Read(const Json& value, std::string_view name, std::optional<int32_t>& out) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  int32_t whole = 0;
  Read(value, name, whole);
  out = whole;
}

void Read(const Json& value, std::string_view name, std::optional<float>& out) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  float number = 0;
  Read(value, name, number);
  out = number;
}

void Read(const Json& value, std::string_view name, std::optional<double>& out) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  double number = 0;
  Read(value, name, number);
  out = number;
}

void ThrowNotAnObject(const Json& value) {
  throw JsonFieldError(std::string("expected a JSON object, got ") + std::string(JsonKindName(value.Kind())));
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace JsonConvert
