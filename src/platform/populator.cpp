/*
 * Converts JSON values to C++ scalars and looks up field names by hash. The ReadAny overloads
 * either store a converted value or throw JsonFieldError, and they throw before assigning to
 * `out`. JsonFieldIndex fills two open-addressed tables in its constructor, one for exact names
 * and one that disregards ASCII case, and its lookups only read them. Callers ask MayHold first,
 * then Find, then FindIgnoringCase, so an exact match wins over one that differs in case.
 */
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
    // An integer that GetInt64 cannot deliver is reported as out of range, just like one beyond
    // low or high.
    if (!value.GetInt64(whole) || whole < low || whole > high)
      Fail(name, value.Text() + " is outside the range of " + std::string(wanted));
    return whole;
  }
  double number = 0;
  if (!value.IsNumeric() || !value.GetDouble(number)) WrongKind(name, wanted, value);
  // 5.0 passes and 5.5 fails. NaN fails too, since it never equals itself, while infinity passes
  // and is caught by the range test below.
  if (std::trunc(number) != number) Fail(name, value.Text() + " is not a whole number");
  // Only doubles inside int64's range may be cast; 2^63 is exact in a double.
  constexpr double kTwo63 = 9223372036854775808.0;
  // The upper test is >= because 2^63 is one past the largest int64, while -2^63 is itself a valid
  // int64.
  if (number < -kTwo63 || number >= kTwo63) Fail(name, value.Text() + " is outside the range of " + std::string(wanted));
  whole = static_cast<int64_t>(number);
  // The field may be narrower than int64: 3e9 survives the cast but is rejected for an int32_t.
  if (whole < low || whole > high) Fail(name, value.Text() + " is outside the range of " + std::string(wanted));
  return whole;
}

double ReadNumber(const Json& value, std::string_view name, std::string_view wanted) {
  double number = 0;
  if (!value.IsNumeric() || !value.GetDouble(number)) WrongKind(name, wanted, value);
  return number;
}

}  // namespace

void ReadAny(const Json& value, std::string_view name, int32_t& out) {
  out = static_cast<int32_t>(ReadWhole(value, name, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max(), "a 32-bit integer"));
}

void ReadAny(const Json& value, std::string_view name, int64_t& out) {
  out = ReadWhole(value, name, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                  "a 64-bit integer");
}

void ReadAny(const Json& value, std::string_view name, float& out) {
  double number = ReadNumber(value, name, "a number");
  // Beyond float's range the conversion itself is undefined; saturate.
  constexpr double kMax = std::numeric_limits<float>::max();
  // 1e39 becomes infinity rather than an error. NaN fails both comparisons and is cast, staying
  // NaN.
  if (number > kMax)
    out = std::numeric_limits<float>::infinity();
  else if (number < -kMax)
    out = -std::numeric_limits<float>::infinity();
  else
    out = static_cast<float>(number);
}

void ReadAny(const Json& value, std::string_view name, double& out) { out = ReadNumber(value, name, "a number"); }

void ReadAny(const Json& value, std::string_view name, bool& out) {
  if (value.IsBool()) {
    value.GetBool(out);
    return;
  }
  if (value.IsNumeric()) {
    // 0 and 0.0 read as false, 0.5 as true.
    out = ReadNumber(value, name, "a boolean") != 0.0;
    return;
  }
  WrongKind(name, "a boolean", value);
}

void ReadAny(const Json& value, std::string_view name, std::string& out) {
  switch (value.Kind()) {
    case JsonKind::String:
    case JsonKind::Integer:
    case JsonKind::Number:
    case JsonKind::Bool:
    case JsonKind::Null: out = value.Text(); return;
    default: WrongKind(name, "text", value);
  }
}

void ThrowNotAnObject(const Json& value) {
  throw JsonFieldError(std::string("expected a JSON object, got ") + std::string(JsonKindName(value.Kind())));
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Bytes outside A to Z are compared as they are, so accented UTF-8 letters that differ in case
    // stay different.
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace JsonConvert

// ---- JsonFieldIndex ----

namespace {

inline uint64_t Lower(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61). Characters below 'A' wrap to a huge
  // unsigned value, so one comparison checks both ends of the range.
  return u | (static_cast<unsigned>(u - 'A') < 26u ? 0x20u : 0u);
}

}  // namespace

inline size_t JsonFieldIndex::Hash(std::string_view key) {
  // Length and four characters, without regard to ASCII case, mixed by one
  // multiplication whose high bits pick the slot. That tells the names of one
  // table apart well enough; collisions only cost another probe. The same
  // hash serves both lookups.
  size_t n = key.size();
  // An empty key has no characters to sample, and c[n - 1] would read out of bounds.
  if (n == 0) return 0;
  const char* c = key.data();
  // For "status" (n = 6) the sampled positions are 0, 5, 3, 1 and 4. They stay below n even for n
  // = 1, where each is 0.
  uint64_t mix = n | Lower(c[0]) << 8 | Lower(c[n - 1]) << 16 | Lower(c[n / 2]) << 24 | Lower(c[n / 4]) << 32 |
                 Lower(c[(3 * n) / 4]) << 40;
  return static_cast<size_t>((mix * 0x9E3779B97F4A7C15ull) >> 32);
}

JsonFieldIndex::JsonFieldIndex(std::vector<std::string_view> names) : names_(std::move(names)) {
  // The size is a power of two so that mask_ can stand in for a modulo, and at least four times
  // the name count: 5 names give 32 slots. The slots left empty are what ends a probe for an
  // unknown key.
  size_t size = 16;
  while (size < names_.size() * 4) size *= 2;
  slots_.assign(size, 0);
  foldedSlots_.assign(size, 0);
  mask_ = size - 1;
  for (size_t i = 0; i < names_.size(); ++i) {
    std::string_view name = names_[i];
    if (!name.empty()) {
      // Empty names set no bits, which is why MayHold must let an empty key through.
      lengths_ |= uint64_t{1} << (name.size() & 63);
      firsts_ |= uint64_t{1} << (Lower(name[0]) & 63);
    }
    // A repeated name keeps its first entry, in each of the two tables.
    if (Find(names_[i]) < 0) {
      size_t slot = Hash(names_[i]) & mask_;
      while (slots_[slot] != 0) slot = (slot + 1) & mask_;
      slots_[slot] = static_cast<int>(i) + 1;
    }
    // With "Id" and then "ID" in the table, both get an exact slot but only "Id" a folded one, so
    // looking up "id" here yields the first.
    if (FindIgnoringCase(names_[i]) < 0) {
      size_t slot = Hash(names_[i]) & mask_;
      while (foldedSlots_[slot] != 0) slot = (slot + 1) & mask_;
      foldedSlots_[slot] = static_cast<int>(i) + 1;
    }
  }
}

bool JsonFieldIndex::MayHold(std::string_view key) const {
  if (key.empty()) return true;
  // A clear bit proves that no field matches; set bits prove nothing, as lengths 2 and 66 share
  // one.
  return (lengths_ >> (key.size() & 63) & 1) && (firsts_ >> (Lower(key[0]) & 63) & 1);
}

int JsonFieldIndex::Find(std::string_view key) const {
  for (size_t slot = Hash(key) & mask_;; slot = (slot + 1) & mask_) {
    int entry = slots_[slot];
    // Insertion takes the first free slot from the hash onward and nothing is ever removed, so an
    // empty slot means the key is absent.
    if (entry == 0) return -1;
    if (JsonKeyEquals(names_[static_cast<size_t>(entry - 1)], key)) return entry - 1;
  }
}

int JsonFieldIndex::FindIgnoringCase(std::string_view key) const {
  for (size_t slot = Hash(key) & mask_;; slot = (slot + 1) & mask_) {
    int entry = foldedSlots_[slot];
    if (entry == 0) return -1;
    if (JsonConvert::EqualsIgnoringAsciiCase(names_[static_cast<size_t>(entry - 1)], key)) return entry - 1;
  }
}
