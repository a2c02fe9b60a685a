// The catalogue's edge cases, one table per group of calls: replies that
// leave out a member, send it as null or empty, or name it differently. Each
// row gives the state of every reply field the call declares, so a field
// that should have stayed untouched is checked as well.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "api/community.h"
#include "api/gear.h"
#include "api/match.h"
#include "api/movecard.h"
#include "api/news.h"
#include "api/session.h"
#include "api/show.h"
#include "api/standings.h"
#include "api/transaction.h"
#include "api/user.h"
#include "api/wrestler.h"
#include "call_fixture.h"
#include "declared_fields.h"

namespace {

// Field name -> state: "set" / "unset" for a model, "unset" or "[x-x]" for an
// array (one letter per position, "-" for an empty one), the value for a
// scalar.
using FieldStates = std::map<std::string, std::string>;

// Run is a template with one fixed signature, so the instantiations for different calls share a
// pointer-to-member type and can sit side by side in one table. The peer and the screen are used
// from CallTest, and the rows of one test share them.
class CatalogueEdges : public CallTest {
 public:
  // Runs R with zero and empty arguments against `body`; the states of its
  // declared reply fields, plus "message".
  template <class R>
  FieldStates Run(const std::string& body) {
    // The braces value-initialise the tuple, so integers start at 0 and strings are empty. The
    // arguments play no part in these tests; only the reply does.
    typename R::ArgumentTuple arguments{};
    Outcome<typename R::ResponseType> outcome;
    // The answer has to be in place before the call starts, or the peer would fall back to its
    // plain {"status":0}. A later row for the same path replaces it, which is how two rows can
    // test one call with different bodies.
    peer.Answer(std::string(R::kPath), body);
    std::apply([&](auto&... a) { Start<R>(*screen, outcome, a...); }, arguments);
    EXPECT_TRUE(RunUntil([&] { return outcome.Callbacks() > 0; }));
    // A logic or server failure also ends the wait above, so the kind of callback is checked
    // before the response is dereferenced. The empty map returned here has no "message" entry, so
    // the row's comparison in RunCases fails too, and the next row still runs.
    if (outcome.parsed != 1) {
      ADD_FAILURE() << R::kPath << " did not deliver its reply";
      return {};
    }
    // The map is keyed by the C++ field name, not by the JSON key. That is what lets a row show
    // that a member was sent under one name and landed in a field with another.
    FieldStates states;
    for (const auto& d : DeclaredFields(*outcome.response)) {
      switch (d.kind) {
        case DeclaredKind::Single: states[d.field] = d.set ? "set" : "unset"; break;
        case DeclaredKind::Scalar: states[d.field] = d.value; break;
        // A null array pointer and an empty array are kept apart: the first gives "unset", the
        // second "[]". A list of a model, a null and a model has the shape "x-x" and becomes
        // "[x-x]", so a null element keeps its position instead of being dropped.
        case DeclaredKind::Array: states[d.field] = d.set ? "[" + d.shape + "]" : "unset"; break;
      }
    }
    // The message belongs to the envelope and is added by hand here. It makes even a call with no
    // fields of its own return a map that proves its reply was read.
    states["message"] = outcome.response->message;
    return states;
  }

};

// One row of a table. The body must be a JSON object with at least one member, because RunCases
// splices the message in front of what is there.
struct EdgeCase {
  const char* what;
  FieldStates (CatalogueEdges::*run)(const std::string&);
  std::string body;
  FieldStates expected;  // without "message", which every row checks the same way
};

// Rows run in order on the same fixture. The comparison is an EXPECT, so a failing row is reported
// under its trace text and the following ones still run.
void RunCases(CatalogueEdges& test, const std::vector<EdgeCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every reply below carries the same message, which must always be read.
    std::string body = c.body;
    // Position 1 is just behind the opening brace: {"status":0} becomes
    // {"message":"m","status":0}. The inserted text ends in a comma, so an empty object would turn
    // into invalid JSON.
    body.insert(1, R"("message":"m",)");
    FieldStates expected = c.expected;
    expected["message"] = "m";
    // Whole maps are compared, so a declared field that a row forgets to list fails it just as a
    // wrong state does. Adding a field to a response therefore means extending the rows for its
    // calls.
    EXPECT_EQ((test.*(c.run))(body), expected);
  }
}

}  // namespace

// Both session calls list the same four fields, and absent scalars stay at 0 or empty text.
TEST_F(CatalogueEdges, SessionUserAndTransactionCalls) {
  using namespace API;
  // The log-in row sends "CurrentSeason" with a capital C and still expects 2 in currentSeason, so
  // letter case does not stop a scalar from being found. An empty token inside the user does not
  // make the user count as missing.
  RunCases(*this, {
      {"registration reply without a user", &CatalogueEdges::Run<Session::GetNewToken::Request>,
       R"({"status":0,"beginning":"2024-01-01 08:00:00"})",
       {{"user", "unset"}, {"beginning", "2024-01-01 08:00:00"}, {"currentWeek", "0"}, {"currentSeason", "0"}}},
      {"log-in reply with a user whose token is empty", &CatalogueEdges::Run<Session::LoginWithToken::Request>,
       R"({"status":0,"user":{"id":3,"token":""},"currentWeek":5,"CurrentSeason":2})",
       {{"user", "set"}, {"beginning", ""}, {"currentWeek", "5"}, {"currentSeason", "2"}}},
      {"balance reply without a user", &CatalogueEdges::Run<User::GetCurrentBalance::Request>,
       R"({"status":0})", {{"user", "unset"}}},
      {"coin history without its member",
       &CatalogueEdges::Run<Transaction::GetMyCoinTransactionHistory::Request>, R"({"status":0})",
       {{"coinTransactions", "[]"}}},
  });
}

// The rows that expect {} state that the response declares no fields beyond the envelope. The
// naming row proves it with a "wrestler" member in the body that must leave no trace.
TEST_F(CatalogueEdges, WrestlerCalls) {
  using namespace API::Wrestler;
  // Missing members differ by kind: a missing array is delivered empty, a missing single model
  // stays null. The roster row sends two similar lists of different lengths, so "[xx]" shows that
  // the two entries under "wrestlers" were taken and not the one under "user_wrestlers".
  RunCases(*this, {
      {"trainers without my_trainers", &CatalogueEdges::Run<GetTrainers::Request>,
       R"({"status":0,"my_wrestlers":[{"id":1}],"all_trainers":[{"id":2},null,{"id":3}]})",
       {{"myWrestlers", "[x]"}, {"myTrainers", "[]"}, {"allTrainers", "[x-x]"}}},
      {"training without a card", &CatalogueEdges::Run<TrainWrestler::Request>,
       R"({"status":0,"new_stats":{"brawling":12}})", {{"newStats", "set"}, {"card", "unset"}}},
      {"hire reply under user_wrestler", &CatalogueEdges::Run<HireWrestler::Request>,
       R"({"status":0,"user_wrestler":{"id":4}})", {{"userWrestler", "unset"}}},
      {"hire reply under userWrestler", &CatalogueEdges::Run<HireWrestler::Request>,
       R"({"status":0,"userWrestler":{"id":4}})", {{"userWrestler", "set"}}},
      {"roster under its key wrestlers", &CatalogueEdges::Run<GetMyWrestlers::Request>,
       R"({"status":0,"wrestlers":[{"id":1},{"id":2}],"user_wrestlers":[{"id":3}]})", {{"userWrestlers", "[xx]"}}},
      {"naming carries only the envelope", &CatalogueEdges::Run<NameWrestler::Request>,
       R"({"status":0,"wrestler":{"id":1}})", {}},
      {"retiring carries only the envelope", &CatalogueEdges::Run<RetireWrestler::Request>, R"({"status":0})", {}},
      {"firing carries only the envelope", &CatalogueEdges::Run<FireWrestler::Request>, R"({"status":0})", {}},
      {"trainer terms carry only the envelope", &CatalogueEdges::Run<SetTrainer::Request>, R"({"status":0})", {}},
      {"a promo carries only the envelope", &CatalogueEdges::Run<CutPromo::Request>, R"({"status":0})", {}},
  });
}

// An empty list and a missing replay are ordinary replies here, so the calls must still end in the
// parsed callback.
TEST_F(CatalogueEdges, ShowAndMatchCalls) {
  using namespace API;
  // In the last row the body does hold a "match" object, but the declared field is fed by another
  // key and must stay null instead of picking up the similar name.
  RunCases(*this, {
      {"no shows to enter", &CatalogueEdges::Run<Show::GetShowsToEnter::Request>,
       R"({"status":0,"show_cards":[]})", {{"showCards", "[]"}}},
      {"show entry", &CatalogueEdges::Run<Show::EnterShow::Request>, R"({"status":0,"show_entry":{"id":6}})",
       {{"showEntry", "set"}}},
      {"withdrawing carries only the envelope", &CatalogueEdges::Run<Show::WithdrawFromShow::Request>,
       R"({"status":0})", {}},
      {"match details without match_replay", &CatalogueEdges::Run<Match::GetMatchDetails::Request>,
       R"({"status":0,"match":{"id":1}})", {{"matchReplay", "unset"}}},
  });
}

TEST_F(CatalogueEdges, MoveCardAndGearCalls) {
  using namespace API;
  // An explicit null for a single model has the same result as leaving it out, as the signature
  // card shows, and it does not disturb the finisher card read from the same reply. In the merge
  // row one id appears under both keys, and both fields must be filled.
  RunCases(*this, {
      {"no signature card", &CatalogueEdges::Run<MoveCard::GetWrestlerMoveCards::Request>,
       R"({"status":0,"cards":[{"id":1}],"signature_card":null,"finisher_card":{"id":2}})",
       {{"cards", "[x]"}, {"signatureCard", "unset"}, {"finisherCard", "set"}}},
      {"a pack with no cards", &CatalogueEdges::Run<MoveCard::BuyMoveCardPack::Request>,
       R"({"status":0,"cards":[]})", {{"cards", "[]"}, {"coinTransaction", "unset"}}},
      {"a merge", &CatalogueEdges::Run<MoveCard::MergeMoveCards::Request>,
       R"({"status":0,"new_card":{"id":9},"cards":[{"id":9}]})", {{"cards", "[x]"}, {"newCard", "set"}}},
      {"changing gear carries only the envelope", &CatalogueEdges::Run<Gear::UpdateWrestlerGear::Request>,
       R"({"status":0})", {}},
  });
}

TEST_F(CatalogueEdges, NewsCommunityAndStandingsCalls) {
  using namespace API;
  // The count's key is "new_news_length" while its field is newsLength. Sending 5 under the
  // field's own name must therefore leave 0, and only the row with the real key gives 5. In the
  // title rows a null or absent champion or contender stays unset while the neighbouring lists and
  // models are still read.
  RunCases(*this, {
      {"news count without its member", &CatalogueEdges::Run<News::CheckNews::Request>, R"({"status":0})",
       {{"newsLength", "0"}}},
      {"news count named newsLength", &CatalogueEdges::Run<News::CheckNews::Request>,
       R"({"status":0,"newsLength":5})", {{"newsLength", "0"}}},
      {"news count", &CatalogueEdges::Run<News::CheckNews::Request>, R"({"status":0,"new_news_length":5})",
       {{"newsLength", "5"}}},
      {"nothing to notify", &CatalogueEdges::Run<News::GetNewsToNotify::Request>, R"({"status":0})",
       {{"newsItem", "unset"}}},
      {"inbox without its members", &CatalogueEdges::Run<News::GetMyNews::Request>, R"({"status":0})",
       {{"myNews", "[]"}, {"globalNews", "[]"}}},
      {"a vacant world title", &CatalogueEdges::Run<Community::GetCommunityOverview::Request>,
       R"({"status":0,"recent_show_cards":[{"id":1}],"upcoming_show_cards":[{"id":2},{"id":3}],
           "world_champion":null,"battle_champion":{"id":4}})",
       {{"recentShowCards", "[x]"},
        {"upcomingShowCards", "[xx]"},
        {"worldChampion", "unset"},
        {"battleChampion", "set"}}},
      {"a world title without a contender", &CatalogueEdges::Run<Community::GetWorldChampionshipHistory::Request>,
       R"({"status":0,"championship_history":[{"id":1}],"world_champion":{"id":2}})",
       {{"championshipHistory", "[x]"}, {"worldChampion", "set"}, {"contender", "unset"}}},
      {"a vacant battle title", &CatalogueEdges::Run<Community::GetBattleChampionHistory::Request>,
       R"({"status":0,"championship_history":[]})", {{"championshipHistory", "[]"}, {"battleChampion", "unset"}}},
      {"standings without their member", &CatalogueEdges::Run<Standings::GetTopUsers::Request>,
       R"({"status":0})", {{"usersSeasonStats", "[]"}}},
  });
}
