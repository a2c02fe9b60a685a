// Building a reply's model fields: arrays and single models under their keys,
// missing and null alike, null elements kept in place, and a failure that
// stops the reading with the fields before it kept and the ones after it
// untouched, while the caller still receives the reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/community.h"
#include "api/wrestler.h"
#include "call_fixture.h"
#include "models/show.h"
#include "models/wrestler.h"

namespace {

using Overview = API::Community::GetCommunityOverview::Response;
using Trainers = API::Wrestler::GetTrainers::Response;

// An array field as a short picture: "unset", or one letter per position,
// "x" for a model and "-" for an empty position.
template <class M>
std::string Shape(const Array<M>& array) {
  if (!array) return "unset";
  std::string shape;
  for (const auto& m : *array) shape += m ? "x" : "-";
  return shape;
}

class ReplyInit : public CallTest {};

}  // namespace

TEST(ReplyInitArrays, ArraysFollowTheirMember) {
  struct Case {
    const char* what;
    std::string myWrestlers;  // the member's JSON, or empty to leave it out
    std::string shape;
  };
  const std::vector<Case> cases = {
      {"absent", "", ""},
      {"null", "null", ""},
      {"empty", "[]", ""},
      {"objects around a null", R"([{"id":1},null,{"id":3}])", "x-x"},
      {"only nulls", "[null,null]", "--"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string body = R"({"status":0)";
    if (!c.myWrestlers.empty()) body += R"(,"my_wrestlers":)" + c.myWrestlers;
    body += "}";
    Trainers reply;
    EXPECT_TRUE(reply.Init(body));
    EXPECT_EQ(Shape(reply.myWrestlers), c.shape);
    if (c.shape == "x-x") {
      EXPECT_EQ((*reply.myWrestlers)[0]->id, 1);
      EXPECT_EQ((*reply.myWrestlers)[2]->id, 3);
    }
  }
}

TEST(ReplyInitSingles, AnEnvelopeOnlyReplyLeavesArraysEmptyAndModelsUnset) {
  Overview reply;
  EXPECT_TRUE(reply.Init(R"({"status":0,"message":"nothing today"})"));
  EXPECT_EQ(Shape(reply.recentShowCards), "");
  EXPECT_EQ(Shape(reply.upcomingShowCards), "");
  EXPECT_FALSE(reply.worldChampion);
  EXPECT_FALSE(reply.battleChampion);

  Overview nulls;
  EXPECT_TRUE(nulls.Init(R"({"world_champion":null,"battle_champion":{"id":9,"name":"Ace"}})"));
  EXPECT_FALSE(nulls.worldChampion);
  ASSERT_TRUE(nulls.battleChampion);
  EXPECT_EQ(nulls.battleChampion->name, "Ace");
}

TEST(ReplyInitSingles, AReplyWithoutModelFieldsStillParsesItsText) {
  API::Wrestler::NameWrestler::Response named;
  EXPECT_TRUE(named.Init(R"({"status":0,"wrestler":{"id":"ignored"}})"));
  LogCapture log;
  Log::SetEchoToStderr(false);
  EXPECT_FALSE(named.Init("{not json"));
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  Log::SetEchoToStderr(true);
}

// The reading stops at the first field that cannot be built: what came
// before keeps its value, what comes after stays as it was (an array not yet
// reached stays unset, not empty).
TEST(ReplyInitFailures, TheFirstFailureStopsTheReading) {
  struct Case {
    const char* what;
    std::string body;
    std::string myWrestlers, myTrainers, allTrainers;
  };
  const std::vector<Case> cases = {
      {"a bad element in the middle array",
       R"({"my_wrestlers":[{"id":1}],"my_trainers":[{"id":2},{"id":"two"},{"id":4}],"all_trainers":[{"id":5}]})",
       "x", "x--", "unset"},
      {"the middle member is not an array", R"({"my_wrestlers":[{"id":1}],"my_trainers":{"id":2}})", "x", "",
       "unset"},
      {"an element that is not an object", R"({"my_wrestlers":[7],"my_trainers":[]})", "-", "unset", "unset"},
      {"a failure inside a nested model",
       R"({"my_wrestlers":[{"id":1,"current_stats":{"brawling":"strong"}}],"my_trainers":[]})", "-", "unset",
       "unset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    Log::SetEchoToStderr(false);
    Trainers reply;
    EXPECT_FALSE(reply.Init(c.body));
    EXPECT_EQ(Shape(reply.myWrestlers), c.myWrestlers);
    EXPECT_EQ(Shape(reply.myTrainers), c.myTrainers);
    EXPECT_EQ(Shape(reply.allTrainers), c.allTrainers);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    Log::SetEchoToStderr(true);
  }
}

TEST(ReplyInitFailures, ASingleModelIsKeptWithWhatItHadWhenItFails) {
  LogCapture log;
  Log::SetEchoToStderr(false);
  Overview reply;
  EXPECT_FALSE(reply.Init(
      R"({"recent_show_cards":[{"id":1}],"upcoming_show_cards":[],"world_champion":{"name":"Half","id":"x"},
          "battle_champion":{"id":3}})"));
  EXPECT_EQ(Shape(reply.recentShowCards), "x");
  EXPECT_EQ(Shape(reply.upcomingShowCards), "");
  ASSERT_TRUE(reply.worldChampion);
  EXPECT_EQ(reply.worldChampion->name, "Half");
  EXPECT_FALSE(reply.battleChampion) << "read after the failure";
  Log::SetEchoToStderr(true);
}

TEST_F(ReplyInit, AReplyWhoseModelsFailStillReachesTheCaller) {
  auto outcome = Call<API::Wrestler::GetTrainers::Request>(
      R"({"status":0,"message":"partial","my_wrestlers":[{"id":1}],"my_trainers":[{"id":[]}],"all_trainers":[]})");
  ASSERT_EQ(outcome.parsed, 1);
  EXPECT_EQ(outcome.response->message, "partial");
  EXPECT_EQ(Shape(outcome.response->myWrestlers), "x");
  EXPECT_EQ(Shape(outcome.response->myTrainers), "-");
  EXPECT_EQ(Shape(outcome.response->allTrainers), "unset");
  EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
}
