// Matches, their scripts (JSON inside a string) and the replay.
#include <string>

#include "model_fixture.h"
#include "models/card.h"
#include "models/match.h"
#include "models/match_steps.h"
#include "models/show.h"
#include "models/wrestler.h"

namespace {

using namespace Models;

// Renders a script as one character per item, so a whole result fits in one string to compare: the
// first letter of the type, "?" for an empty type and "_" for a null item. A script with no value
// gives "unset", which keeps it apart from an empty list, "[]".
std::string ScriptState(const Match& match) {
  if (!match.script) return "unset";
  std::string state = "[";
  for (const auto& item : *match.script) state += item ? item->type.empty() ? "?" : item->type.substr(0, 1) : "_";
  return state + "]";
}

// A match object whose "script" member carries `script` as a JSON string.
std::string WithScript(const std::string& script) {
  std::string quoted;
  for (char c : script) {
    // Quotes and backslashes inside the script need a backslash, or the first quote in it would
    // end the JSON string early: {"a":1} is carried as {\"a\":1}.
    if (c == '"' || c == '\\') quoted += '\\';
    // A raw line break is not allowed inside a JSON string. Turning it into a space lets tests
    // write scripts over several lines without changing what they mean.
    quoted += c == '\n' ? ' ' : c;
  }
  return R"({"script":")" + quoted + "\"}";
}

// A script that cannot be read at all stays unset, while one with a bad item keeps its length and
// the items before it. In the "[m__]" row the second item's damage is text, so that item and the
// good "pin" after it are both null.
TEST(MatchScript, EdgeCases) {
  struct Case {
    const char* script;  // the member as written in the match object, or "" for none
    const char* state;
    bool ok;
  };
  const Case cases[] = {
      {"", "unset", true},
      {R"("script":null)", "unset", true},
      {R"("script":"")", "unset", true},
      {R"("script":"[]")", "[]", true},
      {R"("script":"[{\"type\":\"start_match\"},null,{\"type\":\"end_match\"}]")", "[s_e]", true},
      {R"("script":" [ {\"type\":\"move\"} ] ")", "[m]", true},
      {R"("script":[{"type":"move"},{"type":"pin"}])", "[mp]", true},  // an array sent as it is
      {R"("script":"[{\"type\":\"move\"")", "unset", false},           // the text does not parse
      {R"("script":"{\"type\":\"move\"}")", "unset", false},           // not an array
      {R"("script":"5")", "unset", false},
      {R"("script":5)", "unset", false},
      {R"("script":"[{\"type\":\"move\"},{\"damage\":\"x\"},{\"type\":\"pin\"}]")", "[m__]", false},
      {R"("script":"[{\"type\":\"move\"},3]")", "[m_]", false},
  };
  for (const Case& c : cases) {
    // An empty script adds no comma, so the member is truly absent and the object stays valid:
    // {"id":12,"completed":1,"is_main_event":1,"championship":2}. With a script, the championship
    // member comes after it, which shows that reading goes on past a bad script.
    std::string json = std::string(R"({"id":12,"completed":1,"is_main_event":1)") + (*c.script ? "," : "") +
                       c.script + R"(,"championship":2})";
    auto match = Build<Match>(json);
    EXPECT_EQ(match.ok, c.ok) << json;
    EXPECT_EQ(ScriptState(*match.model), c.state) << json;
    // The other fields are read whatever the script holds.
    EXPECT_EQ(match->id, 12) << json;
    EXPECT_EQ(match->isMainEvent, 1) << json;
    EXPECT_EQ(match->championship, 2) << json;
    // A bad script logs one error however many items it loses: "[m__]" has two null items and
    // still counts 1.
    EXPECT_EQ(match.Errors(), c.ok ? 0 : 1) << json;
  }
}

// The flags are written both as true/false and as 1 ("broke_pin":1, "escaped":1), and both
// spellings must set a bool.
TEST(MatchScript, ItemFields) {
  auto match = Build<Match>(WithScript(R"([
      {"type":"start_match","isElimination":true,"match_entries":4,"wrestlers":4},
      {"type":"move","from_wrestler":7,"to_wrestler":8,"move_card_id":31,"move_card_damage":12,
       "damage":14.5,"to_wrestler_health":185.5,"from_wrestler_mom":1.25,"to_wrestler_mom":1},
      {"type":"gimmick_move","gimmick_move_card_id":3},
      {"type":"pin","broke_pin":1,"ruin_wrestler":9,"pinned":false},
      {"type":"escape","broke_escape":true,"ruin_wrestler":null,"escaped":1},
      {"type":"elimination","out":true,"isOut":false,"ruin_wrestler":0},
      {"type":"end_match","winner":7,"submit":true}])"));
  ASSERT_TRUE(match.ok);
  // Stops the test on a wrong count, since the checks below index items 0 to 6 directly.
  ASSERT_EQ(match->script->size(), 7u);
  const auto& s = *match->script;
  EXPECT_TRUE(s[0]->isElimination);
  EXPECT_EQ(s[0]->matchEntries, 4);
  EXPECT_EQ(s[0]->wrestlers, 4);
  EXPECT_EQ(s[1]->fromWrestler, 7);
  EXPECT_EQ(s[1]->toWrestler, 8);
  EXPECT_EQ(s[1]->moveCardID, 31);
  EXPECT_EQ(s[1]->moveCardDamage, 12);
  // The fractions in this test, such as 14.5, 185.5 and 1.25, are exact in binary, so comparing
  // floats for equality is sound here.
  EXPECT_EQ(s[1]->damage, 14.5f);
  EXPECT_EQ(s[1]->toWrestlerHealth, 185.5f);
  EXPECT_EQ(s[1]->fromWrestlerMom, 1.25f);
  EXPECT_EQ(s[1]->toWrestlerMom, 1.0f);
  EXPECT_EQ(s[2]->gimmickMoveCardID, 3);
  EXPECT_FALSE(s[2]->damage);  // missing optional numbers have no value
  // Unlike damage, a missing from_wrestler reads as plain 0.
  EXPECT_EQ(s[2]->fromWrestler, 0);
  EXPECT_TRUE(s[3]->brokePin);
  EXPECT_EQ(s[3]->ruinWrestler, 9);
  EXPECT_FALSE(s[3]->pinned);
  EXPECT_TRUE(s[4]->brokeEscape);
  EXPECT_FALSE(s[4]->ruinWrestler);  // null: nobody
  EXPECT_TRUE(s[4]->escaped);
  // "out" alone decides the elimination; "isOut" is a different member that
  // also matches nothing without regard to case.
  EXPECT_TRUE(s[5]->isOut);
  EXPECT_EQ(s[5]->ruinWrestler, 0);  // 0 is a value
  EXPECT_FALSE(s[3]->isOut);
  EXPECT_EQ(s[6]->winner, 7);
  EXPECT_TRUE(s[6]->submit);
}

// The item carries "isOut" without "out". The build still succeeds, so the unused member is no
// error, and the flag keeps its false default.
TEST(MatchScript, OutIsTheOnlySourceOfTheElimination) {
  auto match = Build<Match>(WithScript(R"([{"type":"elimination","isOut":true}])"));
  ASSERT_TRUE(match.ok);
  EXPECT_FALSE((*match->script)[0]->isOut);
}

TEST(MatchModels, ReplayWithEverything) {
  // In a raw literal the backslashes stay in the text, so the JSON parser sees \" inside "script"
  // and yields a string that itself holds JSON.
  auto replay = Build<MatchReplay>(R"({
    "match":{"id":40,"completed":1,"is_main_event":0,"championship":1,
      "type":{"id":2,"name":"Steel Cage","gimmick_match_type_id":2,"purse_multiplier":1.5,"career_damage_multiplier":2},
      "show_card":{"id":77,"show_date":"2024-05-01 20:00:00","show":{"id":3,"name":"Friday Fury","show_bg_id":2}},
      "entries":[{"id":1,"wrestler":{"id":7,"name":"Ava Storm"}},null,{"id":3,"wrestler":{"id":8,"name":"Rex"}}],
      "script":"[{\"type\":\"start_match\"},{\"type\":\"end_match\",\"winner\":7}]"},
    "show_match_type":{"id":5,"win_condition":3,"elimination":1,"match_type":{"id":2,"name":"Steel Cage"}},
    "move_cards":[{"id":31,"name":"Suplex","move_card_type_id":1,"max_damage":20,
                   "move_card_wrestler_type":{"id":1,"wrestler_type":{"id":3,"name":"Brawler"}}}]})");
  ASSERT_TRUE(replay.ok);
  // Only a reference into the replay's own match, so replay must outlive it.
  const Match& match = *replay->match;
  EXPECT_EQ(match.id, 40);
  EXPECT_EQ(match.championship, 1);
  EXPECT_EQ(match.type->name, "Steel Cage");
  EXPECT_EQ(match.type->gimmickMatchTypeID, 2);
  EXPECT_EQ(match.type->purseMultiplier, 1.5f);
  EXPECT_EQ(match.type->careerDamageMultiplier, 2.0f);
  EXPECT_EQ(match.showCard->show->showBGID, 2);
  ASSERT_EQ(match.entries->size(), 3u);
  EXPECT_EQ((*match.entries)[0]->wrestler->name, "Ava Storm");
  // The null entry keeps its place in the array, which is why the third entry is still found at
  // index 2.
  EXPECT_FALSE((*match.entries)[1]);
  EXPECT_EQ((*match.entries)[2]->wrestler->id, 8);
  EXPECT_EQ(match.script->size(), 2u);
  EXPECT_EQ(replay->showMatchType->winCondition, 3);
  EXPECT_EQ(replay->showMatchType->elimination, 1);
  EXPECT_EQ(replay->showMatchType->matchType->id, 2);
  ASSERT_EQ(replay->moveCards->size(), 1u);
  EXPECT_EQ((*replay->moveCards)[0]->moveCardWrestlerType->wrestlerType->id, 3);
}

// An unset array and an empty one mean different things here: empty says that Init got as far as
// the array, unset that it never did.
TEST(MatchModels, ArraysAreSetWhenInitReachesThem) {
  // Missing: empty once Init has run.
  auto replay = Build<MatchReplay>(R"({"match":{"id":1}})");
  ASSERT_TRUE(replay.ok);
  EXPECT_EQ(replay->moveCards->size(), 0u);
  EXPECT_EQ(replay->match->entries->size(), 0u);
  // Only the arrays get an empty default. A missing script or show_match_type stays unset even
  // after a successful build.
  EXPECT_FALSE(replay->match->script);
  EXPECT_FALSE(replay->showMatchType);
  // Before Init, and when Init stops earlier, they are unset.
  Match fresh;
  EXPECT_FALSE(fresh.entries);
  // The id "x" is not a number, so Init stops inside the match's type, before the match's entries.
  // The replay stops with it: move_cards is present in the JSON, yet moveCards stays unset.
  auto stopped = Build<MatchReplay>(R"({"match":{"type":{"id":"x"}},"move_cards":[]})");
  EXPECT_FALSE(stopped.ok);
  EXPECT_FALSE(stopped->match->entries);
  EXPECT_FALSE(stopped->moveCards);
}

// These records are default-constructed rather than built from JSON, so the checks cover their
// initial member values alone.
TEST(MatchModels, StepRecordsStartEmpty) {
  MatchScriptMove move;
  EXPECT_FALSE(move.attackView);
  EXPECT_FALSE(move.moveCard);
  EXPECT_FALSE(move.totalMoveDamage);
  MatchScriptPin pin;
  EXPECT_FALSE(pin.ruinWrestler);
  EXPECT_FALSE(pin.ruinWrestlerView);
  MatchScriptEscape escape;
  EXPECT_FALSE(escape.escaped);
  MatchScriptElimination elimination;
  EXPECT_FALSE(elimination.isOut);
}

}  // namespace
