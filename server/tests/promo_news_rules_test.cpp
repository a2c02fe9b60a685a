// Promos and news: who hears of a promo, what it costs and gives, the inbox counts and
// the newest item to notify.
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kStatusRefused;

class PromoNews : public ServerFixture {
 protected:
  // A target of 0 stands for everyone. The reply is handed back unchecked, so that tests can
  // expect refusals as well as successes.
  Reply Promo(Player& p, int64_t from, int64_t to, int type) {
    return p.Post("/api/wrestler/cutPromo", {{"from_wrestler_id", std::to_string(from)},
                                             {"to_wrestler_id", std::to_string(to)},
                                             {"promo_type_id", std::to_string(type)}});
  }
  // News items of a list that link to a promo, newest first.
  std::vector<int64_t> PromoLinks(Player& p, const char* list) {
    std::vector<int64_t> out;
    Reply r = p.Post("/api/news/getMyNews");
    // Items without a positive promo_id, such as the welcome and hire news, are skipped. The size
    // of the result therefore counts promos alone.
    for (auto item : Items(r.root, list))
      if (Int(item, "promo_id") > 0) out.push_back(Int(item, "promo_id"));
    return out;
  }
  // The query selects a value, not a count: CountRows hands back the number it reads, here the
  // popularity as stored.
  int64_t Popularity(int64_t wrestler) { return CountRows("SELECT popularity FROM wrestlers WHERE id = ?", wrestler); }
};

TEST_F(PromoNews, APromoOnAWrestlerIsNewsForBothOwnersAndCostsTheSpeaker) {
  auto a = Registered("Target Roster");
  auto b = Registered("Speaker Roster");
  int64_t target = a->HireNamed("Quiet Quinn");
  int64_t speaker = b->HireNamed("Loud Larry");
  // Taken after the hire, so its price and any effect on the wrestler are already in these figures
  // and the promo accounts for the differences below.
  int64_t pop = Popularity(speaker), balance = b->Balance();

  // Part of the name is enough to find the target, and the search is made by the other roster,
  // which is the one about to speak.
  Reply found = b->Post("/api/wrestler/getWrestlersToCutPromoOn", {{"keyword", "Quiet"}});
  ASSERT_EQ(Items(found.root, "wrestlers").size(), 1u) << found.body;
  Reply r = Promo(*b, speaker, target, 1);
  ASSERT_EQ(r.Status(), 0) << r.body;
  EXPECT_EQ(b->Balance(), balance - GameServer::Rules::kPromoCost);
  // The gain may fall anywhere in a range, so both ends are checked, while the cost above is
  // exact.
  EXPECT_GE(Popularity(speaker), pop + GameServer::Rules::kPromoPopularityGainMin);
  EXPECT_LE(Popularity(speaker), pop + GameServer::Rules::kPromoPopularityGainMax);

  auto toTarget = PromoLinks(*a, "my_news");
  auto toSpeaker = PromoLinks(*b, "my_news");
  ASSERT_EQ(toTarget.size(), 1u);
  ASSERT_EQ(toSpeaker.size(), 1u);
  // Both owners' items point to the same promo, not to a copy for each side.
  EXPECT_EQ(toTarget[0], toSpeaker[0]);
  // A promo aimed at one wrestler stays out of the global list.
  EXPECT_TRUE(PromoLinks(*a, "global_news").empty());

  Reply promo = a->Post("/api/wrestler/getPromo", {{"promo_id", std::to_string(toTarget[0])}});
  ASSERT_EQ(promo.Status(), 0) << promo.body;
  EXPECT_EQ(Int(promo["promo"], "promo_type_id"), 1);
  EXPECT_EQ(Int(promo["promo"]["from_wrestler"], "id"), speaker);
  EXPECT_EQ(Int(promo["promo"]["to_wrestler"], "id"), target);
}

TEST_F(PromoNews, APromoOnEveryoneIsGlobalNewsWithoutATarget) {
  auto a = Registered("Listener Roster");
  auto b = Registered("Shouter Roster");
  int64_t speaker = b->HireNamed("Mouth Marco");
  ASSERT_EQ(Promo(*b, speaker, 0, 3).Status(), 0);
  auto global = PromoLinks(*a, "global_news");
  ASSERT_EQ(global.size(), 1u);
  Reply promo = a->Post("/api/wrestler/getPromo", {{"promo_id", std::to_string(global[0])}});
  ASSERT_EQ(promo.Status(), 0);
  // The lookup itself has to fail, so the key must be left out of the reply. A to_wrestler present
  // with a null value would still be found and would fail this check.
  EXPECT_FALSE(promo["promo"]["to_wrestler"].error() == simdjson::SUCCESS) << promo.body;
  // A last_news_id of 0 means nothing has been seen yet, so the promo is offered to a player who
  // had no part in it.
  Reply notify = a->Post("/api/news/getNewsToNotify", {{"last_news_id", "0"}});
  ASSERT_TRUE(notify.Has("news_item"));
  EXPECT_EQ(Int(notify["news_item"], "promo_id"), global[0]);
  EXPECT_EQ(Int(notify["news_item"], "is_global"), 1);
}

TEST_F(PromoNews, PromosThatCannotBeCutAreRefusedWithoutCharge) {
  auto a = Registered("Careful Roster");
  // The extra coins cover the hires and keep a shortage from being the reason for the refusals in
  // the table, since that has its own status, kStatusNoCoins.
  GiveCoins(a->id(), 20000);
  int64_t named = a->HireNamed("Named Nick");
  int64_t unnamed = a->HireFirstOffer();
  int64_t retired = a->HireNamed("Retired Ray");
  ASSERT_EQ(a->Post("/api/wrestler/retireWrestler", {{"wrestler_id", std::to_string(retired)}}).Status(), 0);
  int64_t balance = a->Balance();
  struct Row {
    const char* what;
    int64_t from, to;
    int type;
  };
  // In each row one thing stands in the way. The styles 0 and 4 sit just outside the styles 1 to 3
  // that the other tests use, and 999999 is an id no wrestler here has.
  const std::vector<Row> rows = {
      {"no such style", named, 0, 4},
      {"style zero", named, 0, 0},
      {"on oneself", named, named, 1},
      {"an unnamed speaker", unnamed, 0, 1},
      {"a retired speaker", retired, 0, 1},
      {"a retired target", named, retired, 1},
      {"an unknown target", named, 999999, 1},
  };
  for (const auto& row : rows) EXPECT_EQ(Promo(*a, row.from, row.to, row.type).Status(), kStatusRefused) << row.what;
  // One check after the loop covers all the rows, because a charge by any of them would show in
  // the total.
  EXPECT_EQ(a->Balance(), balance);
  // A negative gift takes coins away and leaves exactly 499 whatever the balance was: from 20300
  // it takes 19801. The check after it needs 499 to be below kPromoCost, and the promo is
  // otherwise valid, so coins are the sole obstacle.
  GiveCoins(a->id(), -(balance - 499));
  EXPECT_EQ(Promo(*a, named, 0, 1).Status(), GameServer::Rules::kStatusNoCoins);
  EXPECT_EQ(a->Post("/api/wrestler/getPromo", {{"promo_id", "424242"}}).Status(), kStatusRefused);
}

TEST_F(PromoNews, CountsAndTheNewestItemToNotify) {
  auto a = Registered("Inbox Roster");
  // Asks the server afresh at each use, so the same call can be compared before and after each
  // event.
  auto count = [&] {
    Reply r = a->Post("/api/news/checkNews");
    return Int(r.root, "new_news_length");
  };
  // The world's own news (its recent shows) is everyone's; the welcome item is ours.
  Reply start = a->Post("/api/news/getMyNews");
  ASSERT_EQ(Items(start.root, "my_news").size(), 1u) << "the welcome item";
  const int64_t globalAtStart = static_cast<int64_t>(Items(start.root, "global_news").size());
  // The number of global items at the start depends on the world, so later counts are relative to
  // it. With three of them the base is 4, the hire makes it 5 and the other player's promo makes
  // it 6.
  const int64_t base = 1 + globalAtStart;
  EXPECT_EQ(count(), base);
  // The welcome item is not pushed as a notification.
  EXPECT_FALSE(a->Post("/api/news/getNewsToNotify", {{"last_news_id", "0"}}).Has("news_item"));

  int64_t w = a->HireNamed("News Maker");
  ASSERT_GT(w, 0);
  EXPECT_EQ(count(), base + 1) << "the hire is in the inbox";
  // The hire screen announces the hire itself, so it is not pushed again.
  EXPECT_FALSE(a->Post("/api/news/getNewsToNotify", {{"last_news_id", "0"}}).Has("news_item"));

  // Someone else's news is not ours; global news is everyone's.
  auto b = Registered("Other Inbox");
  int64_t bw = b->HireNamed("Shout Sam");
  ASSERT_EQ(Promo(*b, bw, 0, 2).Status(), 0);
  // Only the promo is added. The other player's own welcome and hire items must not reach this
  // inbox.
  EXPECT_EQ(count(), base + 2);
  Reply first = a->Post("/api/news/getNewsToNotify", {{"last_news_id", "0"}});
  ASSERT_TRUE(first.Has("news_item")) << first.body;
  int64_t globalNews = Int(first["news_item"], "id");
  EXPECT_EQ(Int(first["news_item"], "is_global"), 1);
  // The id works as a bookmark: handing back the newest one gives nothing, so an item is not
  // notified twice.
  EXPECT_FALSE(a->Post("/api/news/getNewsToNotify", {{"last_news_id", std::to_string(globalNews)}}).Has("news_item"));

  Reply inbox = a->Post("/api/news/getMyNews");
  for (auto item : Items(inbox.root, "my_news")) EXPECT_EQ(Int(item, "user_id"), a->id());
  // The promo is the single addition to the global list, which ties the count above to the lists
  // themselves.
  EXPECT_EQ(static_cast<int64_t>(Items(inbox.root, "global_news").size()), globalAtStart + 1);
}

}  // namespace
}  // namespace ServerTest
