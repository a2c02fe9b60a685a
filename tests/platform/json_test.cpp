/*
 * Parses short JSON texts and reads them back through light Json nodes, which refer to a tree held
 * by a JsonDocument. Lookups chain from Root, and one that finds nothing gives a Missing node
 * instead of failing, so most tests index freely and check only the end of the chain. The others
 * fix the exact text form of values, the limits of numbers and nesting, and what holds after a
 * failed parse, a second parse or a move.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. After a
// failed parse the document still comes back, with the error printed and a missing root.
JsonDocument ParseOk(std::string_view text) {
  JsonDocument doc;
  EXPECT_TRUE(doc.Parse(text)) << doc.Error();
  return doc;
}

TEST(Json, KindsOfMembers) {
  // The value of "u" is 2^64 - 1, too large for a signed 64-bit integer but still of kind Integer.
  // The fraction is what makes 2.5 a Number.
  JsonDocument doc = ParseOk(R"({"i":-3,"u":18446744073709551615,"d":2.5,"s":"x","b":true,"n":null,"a":[1],"o":{}})");
  Json root = doc.Root();
  struct Case {
    const char* key;
    JsonKind kind;
  };
  const Case cases[] = {{"i", JsonKind::Integer}, {"u", JsonKind::Integer}, {"d", JsonKind::Number},
                        {"s", JsonKind::String},  {"b", JsonKind::Bool},    {"n", JsonKind::Null},
                        {"a", JsonKind::Array},   {"o", JsonKind::Object},  {"zz", JsonKind::Missing}};
  for (const Case& c : cases) EXPECT_EQ(root[c.key].Kind(), c.kind) << c.key;
}

TEST(Json, MissingAndNullAreAlike) {
  JsonDocument doc = ParseOk(R"({"n":null,"z":0,"e":""})");
  Json root = doc.Root();
  EXPECT_TRUE(root["n"].IsNull());
  EXPECT_TRUE(root["absent"].IsNull());
  EXPECT_FALSE(root["n"].IsMissing());
  EXPECT_TRUE(root["absent"].IsMissing());
  EXPECT_TRUE(root["z"].HasValue());
  EXPECT_TRUE(root["e"].HasValue());
  // Lookups through missing or wrong-kind nodes stay missing, never fail.
  EXPECT_TRUE(root["absent"]["deeper"][3].IsMissing());
  EXPECT_TRUE(root["z"]["key"].IsMissing());
  EXPECT_TRUE(root["z"][size_t{0}].IsMissing());
  EXPECT_EQ(root["absent"].Count(), 0u);
}

TEST(Json, KeysAreExact) {
  JsonDocument doc = ParseOk(R"({"Name":"A","name":"b"})");
  EXPECT_EQ(doc.Root()["name"].Text(), "b");
  EXPECT_EQ(doc.Root()["Name"].Text(), "A");
  EXPECT_TRUE(doc.Root()["NAME"].IsMissing());
}

TEST(Json, ArraysByIndexAndIteration) {
  JsonDocument doc = ParseOk(R"([10,null,{"k":1},"s"])");
  Json root = doc.Root();
  ASSERT_EQ(root.Count(), 4u);
  EXPECT_EQ(root[0].Text(), "10");
  EXPECT_TRUE(root[1].IsNull());
  EXPECT_EQ(root[2]["k"].Text(), "1");
  EXPECT_TRUE(root[4].IsMissing());
  // A negative index is simply missing. It neither counts from the end nor wraps round to a huge
  // position.
  EXPECT_TRUE(root[-1].IsMissing());
  std::vector<std::string> seen;
  for (Json element : root.Elements()) seen.push_back(element.JsonText());
  // JsonText gives each element as JSON, so the string keeps its quotes and null is spelled out,
  // whereas Text gives a string bare and null as nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"10", "null", R"({"k":1})", R"("s")"}));
}

TEST(Json, MembersInDocumentOrder) {
  JsonDocument doc = ParseOk(R"({"z":1,"a":2,"m":{"x":3},"a":4})");
  std::vector<std::string> keys;
  for (const JsonMember& member : doc.Root().Members()) keys.emplace_back(member.key);
  // The repeated key "a" is listed at both of its places. Nothing is merged or sorted, and Count
  // includes both.
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "a"}));
  EXPECT_EQ(doc.Root().Count(), 4u);
}

TEST(Json, RangesOverOtherKindsAreEmpty) {
  JsonDocument doc = ParseOk(R"({"s":"text","o":{},"a":[]})");
  for (const char* key : {"s", "o", "a", "missing"}) {
    int members = 0, elements = 0;
    // Only the number of passes matters. The cast to void keeps the compiler from warning about
    // the unused variable.
    for (const JsonMember& m : doc.Root()[key].Members()) (void)m, ++members;
    for (Json e : doc.Root()[key].Elements()) (void)e, ++elements;
    EXPECT_EQ(members, 0) << key;
    EXPECT_EQ(elements, 0) << key;
  }
}

TEST(Json, ValueAsText) {
  JsonDocument doc = ParseOk(
      R"({"s":"h\u00e9llo \"q\"","i":-12,"big":9007199254740993,"d":0.1,"e":1e21,"w":3.0,)"
      R"("t":true,"f":false,"n":null,"o":{ "a" : [ 1 , 2 ] }})");
  Json root = doc.Root();
  struct Case {
    const char* key;
    const char* text;
  };
  // "big" is 2^53 + 1, which a double cannot hold: passing through one would give
  // 9007199254740992. Numbers of kind Number take their shortest form, so 3.0 becomes "3" and 1e21
  // becomes "1e+21".
  const Case cases[] = {{"s", "h\xc3\xa9llo \"q\""}, {"i", "-12"}, {"big", "9007199254740993"},
                        {"d", "0.1"},                {"e", "1e+21"}, {"w", "3"},
                        {"t", "true"},               {"f", "false"}, {"n", ""},
                        {"missing", ""},             {"o", R"({"a":[1,2]})"}};
  for (const Case& c : cases) EXPECT_EQ(root[c.key].Text(), c.text) << c.key;
}

TEST(Json, JsonTextIsMinified) {
  JsonDocument doc = ParseOk("{ \"a\" : [ 1 , { \"b\" : \"x y\" } ] ,\n \"c\" : null }");
  EXPECT_EQ(doc.Root().JsonText(), R"({"a":[1,{"b":"x y"}],"c":null})");
  EXPECT_EQ(doc.Root()["a"][1].JsonText(), R"({"b":"x y"})");
  EXPECT_EQ(doc.Root()["missing"].JsonText(), "");
}

TEST(Json, TypedReads) {
  JsonDocument doc = ParseOk(R"({"i":7,"d":7.5,"s":"7","b":false})");
  Json root = doc.Root();
  int64_t i = 0;
  double d = 0;
  std::string_view s;
  // Starts as true so that reading false proves the value was written.
  bool b = true;
  EXPECT_TRUE(root["i"].GetInt64(i));
  EXPECT_EQ(i, 7);
  EXPECT_FALSE(root["d"].GetInt64(i));
  EXPECT_FALSE(root["s"].GetInt64(i));
  // The two failed reads above left the output alone: it still holds the 7 from the first read.
  // Callers can therefore set a default beforehand.
  EXPECT_EQ(i, 7);
  // An integer can be read as a double, but 7.5 was refused as an integer and not rounded.
  EXPECT_TRUE(root["i"].GetDouble(d));
  EXPECT_EQ(d, 7.0);
  EXPECT_TRUE(root["d"].GetDouble(d));
  EXPECT_EQ(d, 7.5);
  EXPECT_TRUE(root["s"].GetString(s));
  EXPECT_EQ(s, "7");
  EXPECT_TRUE(root["b"].GetBool(b));
  EXPECT_FALSE(b);
  EXPECT_FALSE(root["missing"].GetBool(b));
}

TEST(Json, ParseErrorsAreReported) {
  // Besides broken syntax, the list has numbers that do not fit: 18446744073709551616 is 2^64, one
  // more than the largest unsigned value, and 1e999 exceeds a double. One closing brace too many
  // is an error as well.
  const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}}", "\"unterminated",
                       "{\"a\":18446744073709551616}", "[1e999]"};
  for (const char* text : bad) {
    JsonDocument doc;
    EXPECT_FALSE(doc.Parse(text)) << text;
    EXPECT_FALSE(doc.Ok());
    EXPECT_FALSE(doc.Error().empty()) << text;
    EXPECT_TRUE(doc.Root().IsMissing()) << text;
  }
}

TEST(Json, DeepNestingIsAnErrorNotACrash) {
  // The brackets balance, 5000 each way, so the depth alone can make the parse fail.
  std::string deep(5000, '[');
  deep += std::string(5000, ']');
  JsonDocument doc;
  EXPECT_FALSE(doc.Parse(deep));
  EXPECT_FALSE(doc.Error().empty());
}

TEST(Json, ScalarRootsAndReparse) {
  JsonDocument doc = ParseOk("42");
  EXPECT_EQ(doc.Root().Text(), "42");
  ASSERT_TRUE(doc.Parse(R"({"k":"v"})"));
  EXPECT_EQ(doc.Root()["k"].Text(), "v");
  // A failed parse also drops the earlier content: the root is missing afterwards, not the old
  // object with "k".
  EXPECT_FALSE(doc.Parse("{oops"));
  EXPECT_TRUE(doc.Root().IsMissing());
}

TEST(Json, TwoDocumentsLiveSideBySide) {
  JsonDocument outer = ParseOk(R"({"script":"[{\"type\":\"move\"}]","id":5})");
  // The script is JSON stored inside a string. Text removes the escapes and yields
  // [{"type":"move"}], which then parses as a document of its own.
  JsonDocument inner = ParseOk(outer.Root()["script"].Text());
  EXPECT_EQ(inner.Root()[0]["type"].Text(), "move");
  EXPECT_EQ(outer.Root()["id"].Text(), "5");
}

TEST(Json, NodesSurviveAMoveOfTheDocument) {
  JsonDocument doc = ParseOk(R"({"a":{"b":"c"}})");
  // Taken before the move and used after it, so moving a document must leave its tree where it is.
  Json a = doc.Root()["a"];
  JsonDocument moved = std::move(doc);
  EXPECT_EQ(a["b"].Text(), "c");
}

TEST(Json, StringsWithRoomAreReadInPlaceOrCopied) {
  std::string roomy = R"({"a":[1,2,3],"b":"x"})";
  roomy.reserve(roomy.size() + 200);
  std::string tight = R"({"a":[1,2,3],"b":"x"})";
  tight.shrink_to_fit();
  // Both strings hold the same text and differ only in spare capacity, so the results must be the
  // same.
  for (const std::string* text : {&roomy, &tight}) {
    JsonDocument doc;
    ASSERT_TRUE(doc.Parse(*text)) << doc.Error();
    EXPECT_EQ(doc.Root()["a"].Count(), 3u);
    EXPECT_EQ(doc.Root()["b"].Text(), "x");
  }
  JsonDocument doc;
  EXPECT_FALSE(doc.Parse(std::string()));
}

TEST(Json, CopyMembersInOneGo) {
  JsonDocument doc = ParseOk(R"({"a":1,"b":{"c":[1,{"d":2}]},"e":"s","f":-2.5,"g":null})");
  JsonMember members[8];
  ASSERT_EQ(doc.Root().CopyMembers(members, 8), 5u);
  EXPECT_EQ(members[0].key, "a");
  EXPECT_EQ(members[0].value.Text(), "1");
  EXPECT_EQ(members[1].key, "b");
  EXPECT_EQ(members[1].value["c"][1]["d"].Text(), "2");
  // This member follows the nested value of "b", so getting "s" here shows that the whole subtree
  // was stepped over.
  EXPECT_EQ(members[2].value.Text(), "s");
  EXPECT_EQ(members[3].value.Kind(), JsonKind::Number);
  EXPECT_TRUE(members[4].value.IsNull());
  EXPECT_FALSE(members[4].value.IsMissing());
  // Too little room: the count still says how many there are.
  JsonMember two[2];
  EXPECT_EQ(doc.Root().CopyMembers(two, 2), 5u);
  EXPECT_EQ(two[1].key, "b");
  // A string has no members, so nothing is copied and the count is 0.
  EXPECT_EQ(doc.Root()["e"].CopyMembers(members, 8), 0u);
}

TEST(Json, SameNodeIsIdentityNotEquality) {
  JsonDocument doc = ParseOk(R"({"x":{"k":1},"y":{"k":1}})");
  Json x = doc.Root()["x"];
  EXPECT_TRUE(x.SameNode(doc.Root()["x"]));
  EXPECT_FALSE(x.SameNode(doc.Root()["y"]));
  JsonDocument other = ParseOk(R"({"x":{"k":1},"y":{"k":1}})");
  // Equal content at the same place in another document is still a different node.
  EXPECT_FALSE(x.SameNode(other.Root()["x"]));
}

TEST(Json, KeyEquality) {
  const char* keys[] = {"", "a", "id", "created", "abcdefgh", "abcdefghi", "to_wrestler_health",
                        "career_damage_multiplier"};
  // The keys run from 0 to 24 bytes, with 7, 8 and 9 among them, and "abcdefgh" is a prefix of the
  // next. Each is compared with each, and string_view gives the expected answer.
  for (const char* a : keys)
    for (const char* b : keys) EXPECT_EQ(JsonKeyEquals(a, b), std::string_view(a) == b) << a << " / " << b;
  // Differences in the last, the middle and the first byte of long keys.
  EXPECT_FALSE(JsonKeyEquals("to_wrestler_healtx", "to_wrestler_health"));
  EXPECT_FALSE(JsonKeyEquals("to_wrestlex_health", "to_wrestler_health"));
  EXPECT_FALSE(JsonKeyEquals("xo_wrestler_health", "to_wrestler_health"));
}

TEST(Json, IntegersBeyondInt64) {
  JsonDocument doc = ParseOk(R"([18446744073709551615,-9223372036854775808,9223372036854775807])");
  int64_t i = 0;
  uint64_t u = 0;
  // 2^64 - 1 fits only the unsigned read and the smallest int64 only the signed one, so a caller
  // has to pick the read by range.
  EXPECT_FALSE(doc.Root()[0].GetInt64(i));
  EXPECT_TRUE(doc.Root()[0].GetUint64(u));
  EXPECT_EQ(u, 18446744073709551615ull);
  EXPECT_TRUE(doc.Root()[1].GetInt64(i));
  EXPECT_EQ(i, INT64_MIN);
  EXPECT_FALSE(doc.Root()[1].GetUint64(u));
  EXPECT_EQ(doc.Root()[0].Text(), "18446744073709551615");
  EXPECT_EQ(doc.Root()[1].Text(), "-9223372036854775808");
}

}  // namespace
