// The two-stage fill shared by every model: missing, null and empty members,
// names, wrong kinds and the partial results kept after a failure.
#include <string>

#include "model_fixture.h"
#include "models/card.h"
#include "models/coin.h"
#include "models/gear.h"
#include "models/match.h"
#include "models/news.h"
#include "models/promo.h"
#include "models/show.h"
#include "models/user.h"
#include "models/wrestler.h"

namespace {

using namespace Models;

// What a nested field of a Wrestler holds after a build.
struct Nested {
  const char* name;
  std::string (*state)(const Wrestler&);
};

template <class P>
std::string StateOf(const P& field) {
  if constexpr (requires { field->size(); }) {
    return field ? "array of " + std::to_string(field->size()) : "unset";
  } else {
    return field ? "set" : "unset";
  }
}

const Nested kWrestlerNested[] = {
    {"user", [](const Wrestler& w) { return StateOf(w.user); }},
    {"current_stats", [](const Wrestler& w) { return StateOf(w.wrestlerStats); }},
    {"avatar", [](const Wrestler& w) { return StateOf(w.wrestlerAvatar); }},
    {"wrestler_type", [](const Wrestler& w) { return StateOf(w.wrestlerType); }},
    {"upcoming_show", [](const Wrestler& w) { return StateOf(w.upcomingShow); }},
    {"season_stats", [](const Wrestler& w) { return StateOf(w.seasonStats); }},
    {"match_results", [](const Wrestler& w) { return StateOf(w.matchResults); }},
};

TEST(ModelRules, MissingNullAndEmptyMembers) {
  struct Case {
    const char* member;  // appended to {"id":1
    const char* key;
    const char* state;
  };
  const Case cases[] = {
      {"", "user", "unset"},
      {"", "current_stats", "unset"},
      {"", "avatar", "unset"},
      {"", "wrestler_type", "unset"},
      {"", "upcoming_show", "unset"},
      {"", "season_stats", "array of 0"},  // arrays are set to empty when Init reaches them
      {"", "match_results", "array of 0"},
      {R"(,"user":null)", "user", "unset"},
      {R"(,"avatar":null)", "avatar", "unset"},
      {R"(,"season_stats":null)", "season_stats", "array of 0"},
      {R"(,"season_stats":[])", "season_stats", "array of 0"},
      {R"(,"match_results":null)", "match_results", "array of 0"},
      {R"(,"user":{})", "user", "set"},
      {R"(,"wrestler_type":{})", "wrestler_type", "set"},
      {R"(,"season_stats":[{}])", "season_stats", "array of 1"},
      {R"(,"season_stats":[null,null])", "season_stats", "array of 2"},
  };
  for (const Case& c : cases) {
    std::string json = std::string(R"({"id":1)") + c.member + "}";
    auto built = Build<Wrestler>(json);
    EXPECT_TRUE(built.ok) << json;
    for (const Nested& nested : kWrestlerNested)
      if (std::string(nested.name) == c.key) {
        EXPECT_EQ(nested.state(*built.model), c.state) << json;
      }
  }
}

TEST(ModelRules, NamesExactThenIgnoringCase) {
  struct Case {
    const char* json;
    float careerDamage;
    int32_t trainingFee;
  };
  const Case cases[] = {
      {R"({"career_damage":12.5,"training_fee":300})", 12.5f, 300},
      {R"({"Career_Damage":12.5,"TRAINING_FEE":300})", 12.5f, 300},
      {R"({"careerDamage":12.5,"trainingFee":300})", 0, 0},  // the field's own name is not its JSON name
  };
  for (const Case& c : cases) {
    auto built = Build<Wrestler>(c.json);
    EXPECT_TRUE(built.ok);
    EXPECT_EQ(built->careerDamage, c.careerDamage) << c.json;
    EXPECT_EQ(built->trainingFee, c.trainingFee) << c.json;
  }
  // The few camel-case JSON names are matched as they are.
  auto wrestler = Build<Wrestler>(R"({"findIndex":3,"findindex_other":9})");
  EXPECT_EQ(wrestler->findIndex, 3);
  auto type = Build<MatchType>(R"({"gimmickMatchTypeID":2})");
  EXPECT_EQ(type->gimmickMatchTypeID, 0);
  EXPECT_EQ(Build<MatchType>(R"({"gimmick_match_type_id":2})")->gimmickMatchTypeID, 2);
}

TEST(ModelRules, AssignedFromBooleansAndNumbers) {
  struct Case {
    const char* json;
    bool assigned;
  };
  const Case cases[] = {{R"({"assigned":1})", true},
                        {R"({"assigned":true})", true},
                        {R"({"assigned":0})", false},
                        {R"({"assigned":false})", false},
                        {R"({"id":4})", false}};
  for (const Case& c : cases) {
    auto built = Build<UserMoveCard>(c.json);
    EXPECT_TRUE(built.ok);
    EXPECT_EQ(built->assigned, c.assigned) << c.json;
  }
}

TEST(ModelRules, WrongKindStopsWithEarlierFieldsKept) {
  struct Case {
    const char* json;
    // States of user, current_stats, avatar, season_stats, match_results.
    const char* user;
    const char* stats;
    const char* avatar;
    const char* seasons;
    const char* results;
  };
  const Case cases[] = {
      // A single model that fails half-way stays, partly built; later keys are never reached.
      {R"({"user":{"id":"seven"},"current_stats":{"id":1},"season_stats":[]})", "set", "unset", "unset", "unset",
       "unset"},
      // A single member of the wrong kind: the stored model is left empty.
      {R"({"user":{},"current_stats":5,"avatar":{}})", "set", "set", "unset", "unset", "unset"},
      // An array member that is not an array: empty, and the keys after it unread.
      {R"({"season_stats":{"id":1},"match_results":[]})", "unset", "unset", "unset", "array of 0", "unset"},
      // A failed element leaves its slot and the later ones empty.
      {R"({"season_stats":[{"id":1},{"wins":null},{"id":3}],"match_results":[]})", "unset", "unset", "unset",
       "array of 3", "unset"},
      // A failure deep down stops every level above it.
      {R"({"avatar":{"head":{"id":1},"body":{"key_name":{}}},"season_stats":[]})", "unset", "unset", "set",
       "unset", "unset"},
  };
  for (const Case& c : cases) {
    auto built = Build<Wrestler>(c.json);
    EXPECT_FALSE(built.ok) << c.json;
    EXPECT_EQ(built.Errors(), 1) << c.json;  // reported once, where it happened
    EXPECT_EQ(StateOf(built->user), c.user) << c.json;
    EXPECT_EQ(StateOf(built->wrestlerStats), c.stats) << c.json;
    EXPECT_EQ(StateOf(built->wrestlerAvatar), c.avatar) << c.json;
    EXPECT_EQ(StateOf(built->seasonStats), c.seasons) << c.json;
    EXPECT_EQ(StateOf(built->matchResults), c.results) << c.json;
  }
}

TEST(ModelRules, FailedElementSlots) {
  auto built = Build<Wrestler>(R"({"season_stats":[{"id":1},null,{"id":"x"},{"id":4}]})");
  EXPECT_FALSE(built.ok);
  ASSERT_TRUE(built->seasonStats);
  ASSERT_EQ(built->seasonStats->size(), 4u);
  ASSERT_TRUE((*built->seasonStats)[0]);
  EXPECT_EQ((*built->seasonStats)[0]->id, 1);
  EXPECT_FALSE((*built->seasonStats)[1]);  // null element
  EXPECT_FALSE((*built->seasonStats)[2]);  // failed while being built: never stored
  EXPECT_FALSE((*built->seasonStats)[3]);  // not reached
  ASSERT_EQ(built.Errors(), 1);
  EXPECT_EQ(built.log->Messages(LogLevel::Error)[0],
            "Could not read \"season_stats\"[2]: JSON member \"id\": cannot read a string as a 32-bit integer");
}

TEST(ModelRules, NullElementsKeepTheirPositions) {
  auto built = Build<GearPack>(R"({"gear_pack_gear":[{"id":1},null,{"id":3,"gear":{"id":9}}]})");
  EXPECT_TRUE(built.ok);
  ASSERT_EQ(built->gearPackGears->size(), 3u);
  EXPECT_EQ((*built->gearPackGears)[0]->id, 1);
  EXPECT_FALSE((*built->gearPackGears)[1]);
  EXPECT_EQ((*built->gearPackGears)[2]->gear->id, 9);
}

TEST(ModelRules, NonObjectElementIsAFailure) {
  auto built = Build<GearPack>(R"({"gear_pack_gear":[{"id":1},7]})");
  EXPECT_FALSE(built.ok);
  EXPECT_EQ(built->gearPackGears->size(), 2u);
  EXPECT_TRUE((*built->gearPackGears)[0]);
  EXPECT_FALSE((*built->gearPackGears)[1]);
}

TEST(ModelRules, ShowCardStoresItsShowOnlyWhenBuilt) {
  // The card's own show fails: left unset.
  auto card = Build<ShowCard>(R"({"id":5,"show":{"id":2,"cards":[{"id":"bad"}]}})");
  EXPECT_FALSE(card.ok);
  EXPECT_EQ(card->id, 5);
  EXPECT_FALSE(card->show);
  // A failure before "show" is reached leaves it unset too, with entries kept.
  auto early = Build<ShowCard>(R"({"entries":[{"id":1}],"matches":[{"id":null}],"show":{"id":2}})");
  EXPECT_FALSE(early.ok);
  EXPECT_FALSE(early->show);
  EXPECT_TRUE(early->matches);
  EXPECT_FALSE(early->entries);  // not reached: "matches" comes first
  // An entry whose card fails keeps the partly built card, whose show is unset.
  auto entry = Build<ShowEntry>(R"({"id":8,"show_card":{"id":5,"show":{"name":[]}}})");
  EXPECT_FALSE(entry.ok);
  ASSERT_TRUE(entry->showCard);
  EXPECT_EQ(entry->showCard->id, 5);
  EXPECT_FALSE(entry->showCard->show);
  // A good show is stored.
  auto good = Build<ShowCard>(R"({"show":{"id":2,"name":"Monday Brawl","cards":[]}})");
  EXPECT_TRUE(good.ok);
  ASSERT_TRUE(good->show);
  EXPECT_EQ(good->show->name, "Monday Brawl");
  EXPECT_EQ(good->show->cards->size(), 0u);
}

TEST(ModelRules, NestingToDepth) {
  auto built = Build<Wrestler>(R"({"id":1,"user":{"id":2,"name":"Stable","user_season_stats":{
      "id":3,"season":4,"wins":5,"user":{"id":6,"current_balance":{"new_balance":700,"type":{"name":"Purse"}}}}}})");
  EXPECT_TRUE(built.ok);
  ASSERT_TRUE(built->user);
  ASSERT_TRUE(built->user->userSeasonStats);
  EXPECT_EQ(built->user->userSeasonStats->season, 4);
  EXPECT_EQ(built->user->userSeasonStats->wins, 5);
  ASSERT_TRUE(built->user->userSeasonStats->user);
  auto balance = built->user->userSeasonStats->user->currentBalance;
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->newBalance, 700);
  ASSERT_TRUE(balance->coinTransactionType);
  EXPECT_EQ(balance->coinTransactionType->name, "Purse");
}

TEST(ModelRules, NestingBeyondTheLimitIsRefused) {
  // A user inside its season record inside a user... deeper than any reply.
  auto nest = [](int levels) {
    std::string json;
    for (int i = 0; i < levels; ++i) json += R"({"id":1,"user_season_stats":{"wins":2,"user":)";
    json += "{}";
    for (int i = 0; i < levels; ++i) json += "}}";
    return json;
  };
  auto shallow = Build<User>(nest(20));
  EXPECT_TRUE(shallow.ok);
  auto deep = Build<User>(nest(200));
  EXPECT_FALSE(deep.ok);
  ASSERT_EQ(deep.Errors(), 1);
  EXPECT_NE(deep.log->Messages(LogLevel::Error)[0].find("nested too deeply"), std::string::npos);
  // What was built above the limit stays.
  EXPECT_EQ(deep->userSeasonStats->wins, 2);
}

TEST(ModelRules, SameObjectTwiceBecomesTwoModels) {
  auto built = Build<Promo>(R"({"from_wrestler":{"id":4},"to_wrestler":{"id":4}})");
  ASSERT_TRUE(built->fromWrestler && built->toWrestler);
  EXPECT_NE(built->fromWrestler, built->toWrestler);
}

TEST(ModelRules, AbsentSingleModelsAndLinks) {
  EXPECT_FALSE(Build<Promo>(R"({"id":1,"from_wrestler":{"id":2}})")->toWrestler);
  EXPECT_FALSE(Build<CoinTransaction>(R"({"id":1,"amount":5})")->coinTransactionType);
  EXPECT_EQ(Build<GearPack>(R"({"id":1})")->gearPackGears->size(), 0u);
  auto news = Build<NewsItem>(R"({"id":1,"match_id":0,"promo_id":0,"show_card_id":0})");
  EXPECT_EQ(news->matchID, 0);
  EXPECT_EQ(news->promoID, 0);
  EXPECT_EQ(news->showCardID, 0);
  auto card = Build<ShowCard>(R"({"id":1})");
  EXPECT_EQ(card->matches->size(), 0u);
  EXPECT_EQ(card->entries->size(), 0u);
  EXPECT_FALSE(card->show);
}

TEST(ModelRules, ParseModelFromText) {
  Log::SetEchoToStderr(false);
  LogCapture log;
  bool ok = false;
  auto user = ParseModel<User>(R"({"id":3,"name":"Stable"})", &ok);
  EXPECT_TRUE(ok);
  ASSERT_TRUE(user);
  EXPECT_EQ(user->name, "Stable");
  EXPECT_FALSE(ParseModel<User>("{broken", &ok));
  EXPECT_FALSE(ok);
  auto notObject = ParseModel<User>("[1]", &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(notObject);
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

}  // namespace
