/*
 * Checks how Populate fills a C++ struct from a parsed JSON object: which texts convert to which
 * field types, how member names are matched, and what happens on failure. Most tests take a JSON
 * text through JsonDocument and Populate into a new Sample and compare its fields, with Outcome
 * serving the conversion table and PopulateText the rest. Sample's recognisable defaults tell a
 * field that was left alone from one that was written. Two tests go below Populate, to
 * PopulateFields with an explicit table and to JsonFieldIndex by itself.
 */
#include "platform/populator.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <vector>
#include <string>

namespace {

// Sits below Sample so that the field table also has to reach an inherited member, through
// &Base::status.
struct Base {
  int32_t status = 0;
};

// Has a field for each kind of conversion under test. The optionals start at 9 and the text at
// "unchanged", so a null that clears them looks different from a member that was absent.
struct Sample : Base {
  int32_t i = 0;
  int64_t l = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s = "unchanged";
  std::optional<int32_t> oi = 9;
  std::optional<float> of = 9;
  float careerDamage = 0;
  int32_t untouched = 77;
  static JsonFields<Sample> JsonFieldTable();
};

JsonFields<Sample> Sample::JsonFieldTable() {
  // Static, so the array outlives the call even if the returned JsonFields only refers to it.
  static const JsonField<Sample> fields[] = {
      {"status", &Base::status}, {"i", &Sample::i},   {"l", &Sample::l},
      {"f", &Sample::f},         {"d", &Sample::d},   {"b", &Sample::b},
      {"s", &Sample::s},         {"oi", &Sample::oi}, {"of", &Sample::of},
      {"career_damage", &Sample::careerDamage},  // the JSON name differs from the field's
      {"untouched", &Sample::untouched},
  };
  return fields;
}

template <class V>
std::string Show(const V& v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
// More specialised than the template above, so it is chosen for optionals. "none" can only come
// from an empty one.
template <class V>
std::string Show(const std::optional<V>& v) {
  return v ? Show(*v) : "none";
}
// A non-template overload wins over the template on an exact match; without it a bool would print
// as 1 or 0.
std::string Show(bool v) { return v ? "true" : "false"; }
// The quotes make an empty string visible and set the text '42' apart from the number 42.
std::string Show(const std::string& v) { return "'" + v + "'"; }

// Populates a fresh Sample from {"<key>": <value>} and renders the field, or
// "throws" when the conversion fails.
std::string Outcome(const std::string& key, const std::string& value) {
  JsonDocument doc;
  std::string text = "{\"" + key + "\":" + value + "}";
  // A malformed row returns the parser's message, so it fails the comparison instead of passing
  // for "throws".
  if (!doc.Parse(text)) return "bad fixture: " + doc.Error();
  Sample sample;
  try {
    Populate(sample, doc.Root());
  } catch (const JsonFieldError&) {
    // Only JsonFieldError counts as the expected failure; another exception type escapes and fails
    // the test.
    return "throws";
  }
  if (key == "i") return Show(sample.i);
  if (key == "l") return Show(sample.l);
  if (key == "f") return Show(sample.f);
  if (key == "d") return Show(sample.d);
  if (key == "b") return Show(sample.b);
  if (key == "s") return Show(sample.s);
  if (key == "oi") return Show(sample.oi);
  if (key == "of") return Show(sample.of);
  // Matches no expected value, so a row with a new key fails until a branch for that key is added
  // above.
  return "?";
}

// Integers accept any number without a fraction that fits, so 5.0 and 1e3 pass while 2.5 and
// 2147483648, one past the 32-bit maximum, throw. Floats overflow to infinity instead of throwing.
// A bool takes numbers, with anything but zero true. Null empties text and optionals but throws
// for the other kinds.
TEST(Populator, Conversions) {
  struct Case {
    const char* key;
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      // 32-bit integers
      {"i", "12", "12"},
      {"i", "-2147483648", "-2147483648"},
      {"i", "2147483647", "2147483647"},
      {"i", "2147483648", "throws"},
      {"i", "-2147483649", "throws"},
      {"i", "18446744073709551615", "throws"},
      {"i", "5.0", "5"},
      {"i", "1e3", "1000"},
      {"i", "2.5", "throws"},
      {"i", "1e300", "throws"},
      {"i", "null", "throws"},
      {"i", "\"12\"", "throws"},
      {"i", "true", "throws"},
      {"i", "{}", "throws"},
      {"i", "[1]", "throws"},
      // 64-bit integers
      {"l", "9223372036854775807", "9223372036854775807"},
      {"l", "9223372036854775808", "throws"},
      {"l", "9.3e18", "throws"},
      // floats
      {"f", "2.5", "2.5"},
      {"f", "7", "7"},
      {"f", "1e300", "inf"},
      {"f", "-1e300", "-inf"},
      {"f", "null", "throws"},
      {"f", "\"2.5\"", "throws"},
      {"f", "false", "throws"},
      {"d", "0.1", "0.1"},
      // booleans
      {"b", "true", "true"},
      {"b", "false", "false"},
      {"b", "1", "true"},
      {"b", "0", "false"},
      {"b", "0.5", "true"},
      {"b", "null", "throws"},
      {"b", "\"true\"", "throws"},
      {"b", "[]", "throws"},
      // text
      {"s", "\"abc\"", "'abc'"},
      {"s", "\"\"", "''"},
      {"s", "null", "''"},
      {"s", "42", "'42'"},
      {"s", "-0.25", "'-0.25'"},
      {"s", "1e21", "'1e+21'"},
      {"s", "true", "'true'"},
      {"s", "{\"a\":1}", "throws"},
      {"s", "[\"a\"]", "throws"},
      // optional numbers
      {"oi", "null", "none"},
      {"oi", "0", "0"},
      {"oi", "3", "3"},
      {"oi", "3.5", "throws"},
      {"oi", "\"3\"", "throws"},
      {"of", "null", "none"},
      {"of", "0.75", "0.75"},
      {"of", "\"x\"", "throws"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.key, c.json), c.expected) << c.key << " <- " << c.json;
}

// EXPECT is used because ASSERT returns without a value, which a function returning Sample does
// not allow. A JsonFieldError is not caught here and fails the calling test.
Sample PopulateText(std::string_view text) {
  JsonDocument doc;
  EXPECT_TRUE(doc.Parse(text)) << doc.Error();
  Sample sample;
  Populate(sample, doc.Root());
  return sample;
}

TEST(Populator, NamesMatchExactlyThenIgnoringCase) {
  Sample a = PopulateText(R"({"I":4,"S":"x","CAREER_DAMAGE":3.5,"Status":2})");
  EXPECT_EQ(a.i, 4);
  EXPECT_EQ(a.s, "x");
  EXPECT_EQ(a.careerDamage, 3.5f);
  EXPECT_EQ(a.status, 2);
  // A member spelled like the C++ field, not like its JSON name, fills nothing.
  Sample b = PopulateText(R"({"careerDamage":9,"careerdamage":9})");
  EXPECT_EQ(b.careerDamage, 0.0f);
  // Members apply in document order, so the last of two spellings wins.
  EXPECT_EQ(PopulateText(R"({"i":1,"I":2})").i, 2);
  // With the line above, this shows that an exact spelling does not outrank a case-insensitive
  // one; only position decides.
  EXPECT_EQ(PopulateText(R"({"I":2,"i":1})").i, 1);
}

// An unknown member is skipped whatever it holds, even a null that would throw for most fields.
// Absent is not null: "oi" keeps its 9.
TEST(Populator, UnknownMembersIgnoredAbsentFieldsKept) {
  Sample sample = PopulateText(R"({"extra":{"deep":[1,2]},"i":3,"another":null})");
  EXPECT_EQ(sample.i, 3);
  EXPECT_EQ(sample.s, "unchanged");
  EXPECT_EQ(sample.oi, 9);
  EXPECT_EQ(sample.untouched, 77);
}

// The table's last row comes first here and its first row fourth, so a lookup that only moved
// forward through the table would miss members.
TEST(Populator, MembersOutOfTableOrderAllLand) {
  Sample sample = PopulateText(R"({"untouched":1,"s":"t","i":2,"status":3,"of":0.5,"b":true,"l":4})");
  EXPECT_EQ(sample.untouched, 1);
  EXPECT_EQ(sample.s, "t");
  EXPECT_EQ(sample.i, 2);
  EXPECT_EQ(sample.status, 3);
  EXPECT_EQ(sample.of, 0.5f);
  EXPECT_TRUE(sample.b);
  EXPECT_EQ(sample.l, 4);
}

TEST(Populator, FailureKeepsEarlierFieldsAndNamesTheMember) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Parse(R"({"i":1,"s":"set","b":null,"l":5})"));
  Sample sample;
  try {
    Populate(sample, doc.Root());
    FAIL() << "expected a JsonFieldError";
  } catch (const JsonFieldError& error) {
    // The quotes are part of the search, so a letter b elsewhere in the message cannot satisfy it.
    EXPECT_NE(std::string(error.what()).find("\"b\""), std::string::npos) << error.what();
  }
  EXPECT_EQ(sample.i, 1);
  EXPECT_EQ(sample.s, "set");
  EXPECT_EQ(sample.l, 0);  // after the failing member: not reached
}

TEST(Populator, MemberOrderChangesBetweenObjects) {
  // Each object of a type is read on its own, whatever order the one before used.
  const char* texts[] = {R"({"i":1,"s":"a","b":true})", R"({"s":"b","i":2})", R"({"b":false,"I":3,"S":"c"})",
                         R"({"x":0,"i":4})", R"({"i":5,"s":"e","b":true})"};
  const int32_t is[] = {1, 2, 3, 4, 5};
  const char* ss[] = {"a", "b", "c", "unchanged", "e"};
  // The second round reads the first text after the last one, and with whatever the first round
  // left behind.
  for (int round = 0; round < 2; ++round)
    for (size_t n = 0; n < std::size(texts); ++n) {
      Sample sample = PopulateText(texts[n]);
      EXPECT_EQ(sample.i, is[n]) << texts[n];
      EXPECT_EQ(sample.s, ss[n]) << texts[n];
    }
}

TEST(Populator, ExplicitTableAndIndexAgree) {
  JsonDocument doc;
  ASSERT_TRUE(doc.Parse(R"({"oi":null,"CAREER_DAMAGE":1.5,"l":9})"));
  Sample a, b;
  PopulateFields(a, doc.Root(), Sample::JsonFieldTable());
  Populate(b, doc.Root());
  EXPECT_EQ(a.oi, b.oi);
  // The comparison above would also hold if both had stayed at 9; this rules that out.
  EXPECT_FALSE(a.oi);
  EXPECT_EQ(a.careerDamage, 1.5f);
  EXPECT_EQ(b.careerDamage, 1.5f);
  EXPECT_EQ(a.l, 9);
  EXPECT_EQ(b.l, 9);
}

TEST(Populator, IndexFindsEveryNameOfABigTable) {
  std::vector<std::string> names;
  // 7919 shares no factor with 1000, so the 300 names are distinct, and they come out of order:
  // field_0, field_919, field_838, field_757.
  for (int i = 0; i < 300; ++i) names.push_back("field_" + std::to_string(i * 7919 % 1000));
  names.push_back("Field_0");  // differs from the first name only by case
  // The views point into the strings of names, so names must be complete by now: a later push_back
  // could move them.
  std::vector<std::string_view> views(names.begin(), names.end());
  JsonFieldIndex index(views);
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    EXPECT_EQ(index.Find(names[i]), static_cast<int>(i)) << names[i];
    EXPECT_TRUE(index.MayHold(names[i]));
  }
  EXPECT_EQ(index.Find("Field_0"), 300);
  EXPECT_EQ(index.FindIgnoringCase("FIELD_0"), 0);  // the first of the two in table order
  EXPECT_EQ(index.Find("nothing"), -1);
  EXPECT_EQ(index.FindIgnoringCase("nothing"), -1);
  EXPECT_EQ(index.Find(""), -1);
}

TEST(Populator, NonObjectsThrow) {
  for (const char* text : {"[]", "3", "\"s\"", "null"}) {
    JsonDocument doc;
    ASSERT_TRUE(doc.Parse(text));
    Sample sample;
    EXPECT_THROW(Populate(sample, doc.Root()), JsonFieldError) << text;
  }
  Sample sample;
  EXPECT_THROW(Populate(sample, Json()), JsonFieldError);
}

TEST(Populator, AsciiCaseComparison) {
  EXPECT_TRUE(JsonConvert::EqualsIgnoringAsciiCase("Career_Damage", "career_damage"));
  EXPECT_FALSE(JsonConvert::EqualsIgnoringAsciiCase("id", "ids"));
  EXPECT_FALSE(JsonConvert::EqualsIgnoringAsciiCase("a_b", "a-b"));
  // The second bytes differ by 0x20, the same distance as between ASCII upper and lower case, so
  // folding that bit without checking for letters would match them.
  EXPECT_FALSE(JsonConvert::EqualsIgnoringAsciiCase("\xc3\xa9", "\xc3\x89"));  // no folding beyond ASCII
}

}  // namespace
