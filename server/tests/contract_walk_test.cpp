// Walks the client's contract table against a fresh server: every one of its calls, made
// by new players, succeeds with the reply members and nested keys the client reads.
#include <map>
#include <set>
#include <vector>

#include "built_groups.h"
#include "contract_check.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/util/time_text.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {


// Loaded once, on first use, and kept until the program ends, so the checkers can safely hold a
// reference to it.
const Contract::Table& Table() {
  static const Contract::Table table = Contract::Load();
  return table;
}

// Adds to the server fixture a record of which calls were walked. Each test gets a fresh fixture
// object, so the record starts empty.
class ContractWalk : public ServerFixture {
 protected:
  // Checks one reply against its call's row and remembers that the call was walked.
  void Expect(const std::string& group, const std::string& name, const Reply& reply) {
    const auto* call = Table().Find(group, name);
    ASSERT_NE(call, nullptr) << group << "." << name;
    // Noted before the reply is judged, so a call that fails is reported for its failure and not a
    // second time as never walked. The ASSERTs here leave only this helper; the test goes on.
    walked_.insert(call->FullName());
    ASSERT_EQ(reply.http, 200) << call->FullName();
    ASSERT_TRUE(reply.parsed) << call->FullName() << ": " << reply.body;
    ASSERT_EQ(reply.Status(), 0) << call->FullName() << ": " << reply.body;
    EXPECT_TRUE(reply.root["message"].is_string()) << call->FullName();
    ContractChecker checker(Table());
    // Each mismatch is a failure of its own, so one run lists all that is wrong with a reply.
    for (const auto& error : checker.Check(*call, reply.root))
      ADD_FAILURE() << call->FullName() << " " << error << "\n  reply: " << reply.body.substr(0, 600);
  }

  // Holds full call names, the same form the check at the end of the walk looks up.
  std::set<std::string> walked_;
};

TEST_F(ContractWalk, ServerAnswersEveryPathOfTheTable) {
  std::set<std::string> tablePaths, serverPaths;
  for (const auto& c : Table().calls) tablePaths.insert(c.path);
  for (const auto& p : GameServer::BuildRouter().Paths()) serverPaths.insert(p);
  // Comparing whole sets catches both a table path the server lacks and a server path the table
  // does not know.
  EXPECT_EQ(serverPaths, tablePaths);
}

// One long story, because later calls need what earlier ones left behind: a hired wrestler, a
// trainer, a played card, a promo. Moving a step can take away the state that a later one depends
// on.
TEST_F(ContractWalk, EveryCallSucceedsForANewPlayerWithTheMembersTheClientReads) {
  auto a = NewPlayer("Alpha Roster");
  Expect("Session", "GetNewToken", a->Register());
  Expect("Session", "LoginWithToken", a->Login());
  Expect("User", "GetCurrentBalance", a->Post("/api/user/getCurrentBalance"));
  Expect("Wrestler", "GetWrestlerOffers", a->Post("/api/wrestler/getWrestlerOffers"));

  Reply hire;
  // Returns the wrestler's id for the steps to come and also hands back the raw reply, which is
  // what the contract check needs.
  int64_t w1 = a->HireFirstOffer(&hire);
  ASSERT_GT(w1, 0) << hire.body;
  Expect("Wrestler", "HireWrestler", hire);
  Expect("Wrestler", "NameWrestler",
         a->Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(w1)}, {"name", "Atlas Prime"}}));
  // A second wrestler to be retired and made a trainer, so that w1 stays free to fight.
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
  // Follows the retirement above. From here on w2's own id serves as the trainer id, first in
  // setTrainer and later when the second player trains with it.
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
  // Takes the entry id from the EnterShow reply just checked.
  Expect("Show", "WithdrawFromShow",
         a->Post("/api/show/withdrawFromShow", {{"show_entry_id", std::to_string(Int(entry["show_entry"], "id"))}}));
  // Entered again because the withdrawal took w1 off the card, and the steps below need a match on
  // it. The call has been checked already, so only its status matters here.
  ASSERT_EQ(Enter(*a, w1, card).Status(), 0);
  Expect("Show", "GetShowMatchTypes",
         a->Post("/api/show/getShowMatchTypes", {{"show_id", std::to_string(TimesOf(card).showId)}}));
  // The card's details are asked for twice, at the draw and at show time, so the reply is checked
  // in both states.
  AdvanceTo(TimesOf(card).draw);
  Expect("Show", "GetShowCardDetails", a->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}}));
  AdvanceTo(TimesOf(card).show);
  Reply details = a->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}});
  Expect("Show", "GetShowCardDetails", details);
  Expect("Show", "GetRecentShows", a->Post("/api/show/getRecentShows"));
  // Read from the second reply, the one fetched at show time; each match on the card is then
  // looked up by its id.
  auto matches = Items(details["show_card"], "matches");
  ASSERT_GT(matches.size(), 0u) << details.body.substr(0, 400);
  for (auto match : matches)
    Expect("Match", "GetMatchDetails",
           a->Post("/api/match/getMatchDetails", {{"match_id", std::to_string(Int(match, "id"))}}));
  // A second entry, on a card still open, so that w1 has both a past match and an upcoming show
  // when the roster is read.
  ASSERT_EQ(Enter(*a, w1, OpenCard(*a, 0)).Status(), 0);
  Reply mine = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  Expect("Wrestler", "GetMyWrestlers", mine);
  auto roster = Items(mine.root, "wrestlers");
  // Only w1 is left: w2 is retired, and the request asks for wrestlers who are not.
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_GT(Items(roster.at(0)["wrestler"], "match_results").size(), 0u);
  EXPECT_TRUE(roster.at(0)["wrestler"]["upcoming_show"].is_object());

  // A second player trains with A's trainer and calls A's wrestler out.
  auto b = Registered("Bravo Roster");
  int64_t w3 = b->HireNamed("Cinder Cole");
  ASSERT_GT(w3, 0);
  // Uses w2 as the trainer, the one player A opened to the public above. TrainWrestler has been
  // walked, so the status is enough.
  ASSERT_EQ(b->Post("/api/wrestler/trainWrestler",
                    {{"wrestler_id", std::to_string(w3)}, {"trainer_id", std::to_string(w2)}})
                .Status(),
            0);
  Expect("Wrestler", "GetWrestlersToCutPromoOn",
         b->Post("/api/wrestler/getWrestlersToCutPromoOn", {{"keyword", "Atlas"}}));
  // The promo is aimed at w1, and player A's news, read next, must then mention it.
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
  // Picks the largest promo id among the news items; 0 left over means no promo reached the news,
  // and the walk stops there.
  for (auto item : Items(news.root, "my_news")) promoId = std::max(promoId, Int(item, "promo_id"));
  ASSERT_GT(promoId, 0) << news.body;
  Expect("Wrestler", "GetPromo", a->Post("/api/wrestler/getPromo", {{"promo_id", std::to_string(promoId)}}));
  Expect("Transaction", "GetMyCoinTransactionHistory", a->Post("/api/transaction/getMyCoinTransactionHistory"));

  // Hired only to be fired, so the wrestlers used by the rest of the walk are not touched.
  int64_t w4 = a->HireFirstOffer();
  ASSERT_GT(w4, 0);
  Expect("Wrestler", "FireWrestler", a->Post("/api/wrestler/fireWrestler", {{"wrestler_id", std::to_string(w4)}}));

  // The card calls, on the starter set and what the store adds to it. The prices add up
  // past what the walk has left, so the balance is topped up.
  GiveCoins(a->id(), 20000);
  Reply collection = a->Post("/api/movecard/getUserMoveCards");
  Expect("MoveCard", "GetUserMoveCards", collection);
  std::map<int64_t, std::vector<int64_t>> byMove;  // catalogue move -> owned copies
  for (auto card : Items(collection.root, "cards")) byMove[Int(card["move_card"], "id")].push_back(Int(card, "id"));
  // Five different moves are expected, not five cards: move 3 must be there twice for the merge
  // below.
  ASSERT_EQ(byMove.size(), 5u) << collection.body.substr(0, 400);
  const std::string w1Id = std::to_string(w1);
  // Turns a catalogue move and a copy number into the id of the owned card, so owned(3, 1) is the
  // second copy of move 3. at() throws if there is no such copy.
  auto owned = [&](int move, size_t copy = 0) { return std::to_string(byMove[move].at(copy)); };
  Expect("MoveCard", "AssignMoveCard",
         a->Post("/api/movecard/assignMoveCard", {{"wrestler_id", w1Id}, {"user_move_card_id", owned(1)}}));
  Expect("MoveCard", "SetSignature",
         a->Post("/api/movecard/setSignature", {{"user_move_card_id", owned(2)}, {"wrestler_id", w1Id}}));
  Expect("MoveCard", "SetFinisher",
         a->Post("/api/movecard/setFinisher", {{"user_move_card_id", owned(17)}, {"wrestler_id", w1Id}}));
  Reply deck = a->Post("/api/movecard/getWrestlerMoveCards", {{"wrestler_id", w1Id}});
  Expect("MoveCard", "GetWrestlerMoveCards", deck);
  // Three cards were placed, but only the assigned one is listed under "cards"; the signature and
  // the finisher come in members of their own.
  EXPECT_EQ(Items(deck.root, "cards").size(), 1u);
  EXPECT_TRUE(deck.Has("signature_card") && deck.Has("finisher_card")) << deck.body.substr(0, 400);
  Reply assigned = a->Post("/api/movecard/assignMoveCard", {{"wrestler_id", w1Id}, {"user_move_card_id", owned(4)}});
  ASSERT_EQ(assigned.Status(), 0) << assigned.body;
  // Move 4 was assigned after move 1, so at(1) takes the second card in the deck. Its id comes
  // from the wrestler's deck in the reply, not from the player's collection.
  Expect("MoveCard", "RemoveMoveCard",
         a->Post("/api/movecard/removeMoveCard",
                 {{"wrestler_move_card_id", std::to_string(Int(Items(assigned.root, "cards").at(1), "id"))}}));
  // Both copies of move 3 are still unused here, as none of the steps above placed them on the
  // wrestler.
  Expect("MoveCard", "MergeMoveCards",
         a->Post("/api/movecard/mergeMoveCards", {{"user_move_card_a_id", owned(3, 0)}, {"user_move_card_b_id", owned(3, 1)}}));
  Reply pack = a->Post("/api/movecard/buyMoveCardPack");
  Expect("MoveCard", "BuyMoveCardPack", pack);
  ASSERT_EQ(Items(pack.root, "cards").size(), 5u);
  // Sells a card from the new pack, which leaves the cards in w1's deck alone.
  Expect("MoveCard", "SellMoveCard",
         a->Post("/api/movecard/sellMoveCard",
                 {{"user_move_card_id", std::to_string(Int(Items(pack.root, "cards").at(0), "id"))}}));

  // Gear: a pack of w1's own family, then a piece of it worn.
  Reply packs = a->Post("/api/gear/getGearPacks");
  Expect("Gear", "GetGearPacks", packs);
  // The family is read from w1's avatar in the roster fetched earlier, as the pack has to suit
  // this wrestler.
  const int64_t family = Int(Items(mine.root, "wrestlers").at(0)["wrestler"]["avatar"]["gear"], "wrestler_type_id");
  int64_t packId = 0;
  for (auto p : Items(packs.root, "gear_packs"))
    if (!packId && Int(Items(p, "gear_pack_gear").at(0)["gear"], "wrestler_type_id") == family) packId = Int(p, "id");
  ASSERT_GT(packId, 0);
  Expect("Gear", "BuyGearPack", a->Post("/api/gear/buyGearPack", {{"gear_pack_id", std::to_string(packId)}}));
  Reply gear = a->Post("/api/gear/getMyGear", {{"wrestler_id", w1Id}});
  Expect("Gear", "GetMyGear", gear);
  auto pieces = Items(gear.root, "user_gears");
  // At least two pieces are needed because the next step wears the one at index 1.
  ASSERT_GE(pieces.size(), 2u) << gear.body.substr(0, 400);
  Expect("Gear", "UpdateWrestlerGear",
         a->Post("/api/gear/updateWrestlerGear",
                 {{"gear_id", std::to_string(Int(pieces.at(1)["gear"], "id"))}, {"wrestler_id", w1Id}}));

  // The community and the standings of a fresh world that has played a card.
  Reply overview = a->Post("/api/community/getCommunityOverview");
  Expect("Community", "GetCommunityOverview", overview);
  // The card played earlier in the walk gives this list something to show, so the check has to
  // come after it.
  EXPECT_GT(Items(overview.root, "recent_show_cards").size(), 0u);
  EXPECT_GT(Items(overview.root, "upcoming_show_cards").size(), 0u);
  EXPECT_TRUE(overview.Has("world_champion") && overview.Has("battle_champion"));
  Reply battle = a->Post("/api/community/getBattleChampionHistory");
  Expect("Community", "GetBattleChampionHistory", battle);
  EXPECT_GE(Items(battle.root, "championship_history").size(), 3u);
  Reply world = a->Post("/api/community/getWorldChampionshipHistory");
  Expect("Community", "GetWorldChampionshipHistory", world);
  EXPECT_GE(Items(world.root, "championship_history").size(), 3u);
  EXPECT_TRUE(world.Has("world_champion") && world.Has("contender")) << world.body.substr(0, 300);
  Reply topUsers = a->Post("/api/standings/getTopUsers", {{"filter", "wins"}});
  Expect("Standings", "GetTopUsers", topUsers);
  EXPECT_GT(Items(topUsers.root, "user_season_stats").size(), 0u);
  Reply topWrestlers = a->Post("/api/standings/getTopWrestlers", {{"filter", "earnings"}});
  Expect("Standings", "GetTopWrestlers", topWrestlers);
  EXPECT_GT(Items(topWrestlers.root, "wrestler_season_stats").size(), 0u);

  // Every call of the catalogue was walked.
  for (const auto& call : Table().calls) {
    if (!kBuiltGroups.count(call.group)) continue;
    EXPECT_TRUE(walked_.count(call.FullName())) << call.FullName() << " not walked";
  }
}

}  // namespace
}  // namespace ServerTest
