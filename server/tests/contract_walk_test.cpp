// Walks the client's contract table against the running server: every call built so far
// answers with the reply members and nested keys the client reads; every other call of
// the catalogue answers a clear logic failure.
#include <set>

#include "built_groups.h"
#include "contract_check.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/util/time_text.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {


const Contract::Table& Table() {
  static const Contract::Table table = Contract::Load();
  return table;
}

class ContractWalk : public ServerFixture {
 protected:
  // Checks one reply against its call's row and remembers that the call was walked.
  void Expect(const std::string& group, const std::string& name, const Reply& reply) {
    const auto* call = Table().Find(group, name);
    ASSERT_NE(call, nullptr) << group << "." << name;
    walked_.insert(call->FullName());
    ASSERT_EQ(reply.http, 200) << call->FullName();
    ASSERT_TRUE(reply.parsed) << call->FullName() << ": " << reply.body;
    ASSERT_EQ(reply.Status(), 0) << call->FullName() << ": " << reply.body;
    EXPECT_TRUE(reply.root["message"].is_string()) << call->FullName();
    ContractChecker checker(Table());
    for (const auto& error : checker.Check(*call, reply.root))
      ADD_FAILURE() << call->FullName() << " " << error << "\n  reply: " << reply.body.substr(0, 600);
  }

  std::set<std::string> walked_;
};

TEST_F(ContractWalk, ServerAnswersEveryPathOfTheTable) {
  std::set<std::string> tablePaths, serverPaths;
  for (const auto& c : Table().calls) tablePaths.insert(c.path);
  for (const auto& p : GameServer::BuildRouter().Paths()) serverPaths.insert(p);
  EXPECT_EQ(serverPaths, tablePaths);
}

TEST_F(ContractWalk, BuiltCallsAnswerWithTheMembersTheClientReads) {
  auto a = NewPlayer("Alpha Roster");
  Expect("Session", "GetNewToken", a->Register());
  Expect("Session", "LoginWithToken", a->Login());
  Expect("User", "GetCurrentBalance", a->Post("/api/user/getCurrentBalance"));
  Expect("Wrestler", "GetWrestlerOffers", a->Post("/api/wrestler/getWrestlerOffers"));

  Reply hire;
  int64_t w1 = a->HireFirstOffer(&hire);
  ASSERT_GT(w1, 0) << hire.body;
  Expect("Wrestler", "HireWrestler", hire);
  Expect("Wrestler", "NameWrestler",
         a->Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(w1)}, {"name", "Atlas Prime"}}));
  int64_t w2 = a->HireNamed("Beacon Blaze");
  ASSERT_GT(w2, 0);

  Reply trainers = a->Post("/api/wrestler/getTrainers");
  Expect("Wrestler", "GetTrainers", trainers);
  auto allTrainers = Items(trainers.root, "all_trainers");
  ASSERT_GT(allTrainers.size(), 0u);
  int64_t publicTrainer = Int(allTrainers.at(0), "id");
  Expect("Wrestler", "TrainWrestler",
         a->Post("/api/wrestler/trainWrestler",
                 {{"wrestler_id", std::to_string(w1)}, {"trainer_id", std::to_string(publicTrainer)}}));

  Expect("Wrestler", "RetireWrestler", a->Post("/api/wrestler/retireWrestler", {{"wrestler_id", std::to_string(w2)}}));
  Expect("Wrestler", "SetWrestlerAsTrainer",
         a->Post("/api/wrestler/setWrestlerAsTrainer", {{"wrestler_id", std::to_string(w2)}}));
  Expect("Wrestler", "SetTrainer",
         a->Post("/api/wrestler/setTrainer",
                 {{"trainer_id", std::to_string(w2)}, {"is_public", "1"}, {"training_fee", "2000"}}));

  // The show calls: w1 fights on a card, then enters the next one, so the nested
  // "match_results" and "upcoming_show" shapes have something to show.
  Reply shows = a->Post("/api/show/getShows");
  Expect("Show", "GetShows", shows);
  ASSERT_GE(Items(shows.root, "shows").size(), 16u);
  Expect("Show", "GetShowsToEnter", a->Post("/api/show/getShowsToEnter"));
  int64_t card = OpenCard(*a, 0);
  ASSERT_GT(card, 0);
  Reply entry = Enter(*a, w1, card);
  Expect("Show", "EnterShow", entry);
  Expect("Show", "WithdrawFromShow",
         a->Post("/api/show/withdrawFromShow", {{"show_entry_id", std::to_string(Int(entry["show_entry"], "id"))}}));
  ASSERT_EQ(Enter(*a, w1, card).Status(), 0);
  Expect("Show", "GetShowMatchTypes",
         a->Post("/api/show/getShowMatchTypes", {{"show_id", std::to_string(TimesOf(card).showId)}}));
  AdvanceTo(TimesOf(card).draw);
  Expect("Show", "GetShowCardDetails", a->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}}));
  AdvanceTo(TimesOf(card).show);
  Reply details = a->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}});
  Expect("Show", "GetShowCardDetails", details);
  Expect("Show", "GetRecentShows", a->Post("/api/show/getRecentShows"));
  auto matches = Items(details["show_card"], "matches");
  ASSERT_GT(matches.size(), 0u) << details.body.substr(0, 400);
  for (auto match : matches)
    Expect("Match", "GetMatchDetails",
           a->Post("/api/match/getMatchDetails", {{"match_id", std::to_string(Int(match, "id"))}}));
  ASSERT_EQ(Enter(*a, w1, OpenCard(*a, 0)).Status(), 0);
  Reply mine = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  Expect("Wrestler", "GetMyWrestlers", mine);
  auto roster = Items(mine.root, "wrestlers");
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_GT(Items(roster.at(0)["wrestler"], "match_results").size(), 0u);
  EXPECT_TRUE(roster.at(0)["wrestler"]["upcoming_show"].is_object());

  // A second player trains with A's trainer and calls A's wrestler out.
  auto b = Registered("Bravo Roster");
  int64_t w3 = b->HireNamed("Cinder Cole");
  ASSERT_GT(w3, 0);
  ASSERT_EQ(b->Post("/api/wrestler/trainWrestler",
                    {{"wrestler_id", std::to_string(w3)}, {"trainer_id", std::to_string(w2)}})
                .Status(),
            0);
  Expect("Wrestler", "GetWrestlersToCutPromoOn",
         b->Post("/api/wrestler/getWrestlersToCutPromoOn", {{"keyword", "Atlas"}}));
  Expect("Wrestler", "CutPromo",
         b->Post("/api/wrestler/cutPromo",
                 {{"from_wrestler_id", std::to_string(w3)}, {"to_wrestler_id", std::to_string(w1)},
                  {"promo_type_id", "1"}}));

  Reply news = a->Post("/api/news/getMyNews");
  Expect("News", "GetMyNews", news);
  Expect("News", "CheckNews", a->Post("/api/news/checkNews"));
  Reply notify = a->Post("/api/news/getNewsToNotify", {{"last_news_id", "0"}});
  Expect("News", "GetNewsToNotify", notify);
  EXPECT_TRUE(notify.Has("news_item")) << notify.body;
  int64_t promoId = 0;
  for (auto item : Items(news.root, "my_news")) promoId = std::max(promoId, Int(item, "promo_id"));
  ASSERT_GT(promoId, 0) << news.body;
  Expect("Wrestler", "GetPromo", a->Post("/api/wrestler/getPromo", {{"promo_id", std::to_string(promoId)}}));
  Expect("Transaction", "GetMyCoinTransactionHistory", a->Post("/api/transaction/getMyCoinTransactionHistory"));

  int64_t w4 = a->HireFirstOffer();
  ASSERT_GT(w4, 0);
  Expect("Wrestler", "FireWrestler", a->Post("/api/wrestler/fireWrestler", {{"wrestler_id", std::to_string(w4)}}));

  // Every call of the built groups was walked.
  for (const auto& call : Table().calls) {
    if (!kBuiltGroups.count(call.group)) continue;
    EXPECT_TRUE(walked_.count(call.FullName())) << call.FullName() << " not walked";
  }
}

TEST_F(ContractWalk, LaterGroupsAnswerAClearLogicFailure) {
  auto a = Registered("Later Groups");
  auto anonymous = NewPlayer("Nobody");
  for (const auto& call : Table().calls) {
    if (kBuiltGroups.count(call.group)) continue;
    Fields fields;
    for (const auto& f : call.form) fields.emplace_back(f, "1");
    for (Player* p : {a.get(), anonymous.get()}) {
      Reply r = p->Post(call.path, fields);
      EXPECT_EQ(r.http, 200) << call.FullName();
      EXPECT_EQ(r.Status(), GameServer::Rules::kStatusNotYet) << call.FullName() << ": " << r.body;
      EXPECT_EQ(r.Message(), "Not available on this server yet.") << call.FullName();
    }
  }
}

}  // namespace
}  // namespace ServerTest
