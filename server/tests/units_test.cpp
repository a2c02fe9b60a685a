// The server's small parts: hashing, text checks, the calendar, JSON text and forms.
#include <gtest/gtest.h>

#include "gameserver/calendar.h"
#include "gameserver/http/form.h"
#include "gameserver/http/refusal.h"
#include "gameserver/util/json.h"
#include "gameserver/util/sha256.h"
#include "gameserver/util/time_text.h"
#include "gameserver/util/utf8.h"

namespace GameServer {
namespace {

// Checks the server's small helpers against fixed inputs and expected results, mostly in tables
// that also hold the edge cases. Each test builds its own values and needs neither a world nor a
// server. Failures are labelled with the row's input, or with its size where the input is too long
// to print.
TEST(Sha256, MatchesTheStandardVectors) {
  struct Row {
    std::string in, out;
  };
  const std::vector<Row> rows = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& row : rows) EXPECT_EQ(Sha256Hex(row.in), row.out) << row.in.size();
  // Exactly one 64-byte block, so the padding needs a block of its own. The 56-byte row above also
  // spills over, as 56 + 1 + 8 = 65 bytes.
  EXPECT_EQ(Sha256Hex(std::string(64, 'a')), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
}

TEST(Utf8, CountsCharactersAndRejectsBrokenText) {
  struct Row {
    std::string text;
    // No value means broken text, which differs from the valid length 0 of an empty text.
    std::optional<size_t> length;
  };
  const std::vector<Row> rows = {
      {"", 0},           {"abc", 3},          {"\xc3\x9c", 1},     {"\xe2\x82\xac", 1}, {"\xf0\x9f\x98\x80", 1},
      {"\xc3", std::nullopt}, {"\xff", std::nullopt}, {"\xc0\xaf", std::nullopt},  // overlong
      {"\xed\xa0\x80", std::nullopt},                                                // surrogate
      {"\xe2\x82", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(Utf8Length(row.text), row.length) << row.text;
  EXPECT_TRUE(HasControlCharacters("a\nb"));
  EXPECT_FALSE(HasControlCharacters("a b"));
  // Only the outer spaces go; the one between the letters stays.
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
}

TEST(CalendarRules, SeasonsOf26DaysAndWeeksOf12Hours) {
  const int64_t start = 1898812800;  // 2030-03-04 00:00:00
  Calendar calendar(start);
  struct Row {
    int64_t hours;
    int season, week;
  };
  // Counting starts at 1 and a season is 26 * 24 = 624 hours, or 52 weeks. Hour 726 is 102 hours
  // into season 2, and 102 / 12 gives 8 whole weeks, hence week 9; hour 1248 is twice 624 and
  // opens season 3.
  const std::vector<Row> rows = {{0, 1, 1}, {11, 1, 1}, {12, 1, 2}, {623, 1, 52}, {624, 2, 1}, {726, 2, 9}, {52 * 24, 3, 1}};
  for (const auto& row : rows) {
    EXPECT_EQ(calendar.Season(start + row.hours * 3600), row.season) << row.hours;
    EXPECT_EQ(calendar.Week(start + row.hours * 3600), row.week) << row.hours;
  }
  // The last minute before the first week turns.
  EXPECT_EQ(calendar.Season(start + 11 * 3600 + 59 * 60), 1);
  EXPECT_EQ(calendar.Week(start + 11 * 3600 + 59 * 60), 1);
  EXPECT_EQ(calendar.SeasonStart(2), start + 624 * 3600);
  EXPECT_EQ(FormatUtc(start), "2030-03-04 00:00:00");
  EXPECT_EQ(ParseUtc("2030-03-04 00:00:00"), start);
  EXPECT_EQ(ParseUtc("2030-03-04"), std::nullopt);
}

TEST(JsonText, EscapesEverythingThatNeedsIt) {
  Json j = Json::Object();
  j.Set("text", "quote \" back \\ line\n tab\t bell\x07 \xc3\x9c")
      .Set("n", 3)
      .Set("f", 0.5)
      .Set("b", true)
      .Set("null", nullptr)
      .Set("list", Json::Array().Push(1).Push("x"));
  // Members come out in the order they were set, and the two UTF-8 bytes pass through unescaped.
  EXPECT_EQ(j.Dump(),
            "{\"text\":\"quote \\\" back \\\\ line\\n tab\\t bell\\u0007 \xc3\x9c\",\"n\":3,\"f\":0.5,\"b\":true,"
            "\"null\":null,\"list\":[1,\"x\"]}");
  // Setting an existing name replaces its value, so the object still has six members.
  j.Set("n", 4);
  EXPECT_NE(j.Dump().find("\"n\":4"), std::string::npos);
  EXPECT_EQ(j.Size(), 6u);
}

TEST(FormFields, WholeNumbersAndTextsAreChecked) {
  Form form({{"ok", "42"}, {"neg", "-7"}, {"plus", "+5"}, {"word", "abc"}, {"half", "1.5"}, {"empty", ""},
             {"big", "2147483648"}, {"space", " 1"}, {"hex", "0x10"}, {"name", "Ringo"}});
  EXPECT_EQ(form.Int("ok"), 42);
  EXPECT_EQ(form.Int("neg"), -7);
  EXPECT_EQ(form.Int("plus"), 5);
  // 2147483648 is one more than a 32-bit signed integer holds. A missing field is refused just
  // like a malformed one.
  for (const char* bad : {"word", "half", "empty", "big", "space", "hex", "missing"})
    EXPECT_THROW(form.Int(bad), Refusal) << bad;
  EXPECT_EQ(form.Text("name", 5), "Ringo");
  // The limit is inclusive: five letters fit in 5 but not in 4.
  EXPECT_THROW(form.Text("name", 4), Refusal);
  EXPECT_THROW(form.Text("missing", 10), Refusal);
}

}  // namespace
}  // namespace GameServer
