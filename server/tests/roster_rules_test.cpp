// Rules of the roster on a seeded world with a pinned clock: coins for hiring, the
// ten-wrestler limit, weekly offers, names, and other players' wrestlers.
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kStatusNoCoins;
using GameServer::Rules::kStatusRefused;

// Each test plays the roster rules through HTTP as a registered player, then checks the outcome
// twice: in the reply's status and message, and in what a later request or a direct database read
// shows. A refused action must leave the balance, the names and the wrestler lists as they were.
// Time moves only when a test advances the clock, and this constant, 43200 seconds, is the step
// after which a new set of offers is expected. Coins are granted up front so that prices don't
// decide tests about other rules.
constexpr int64_t kGameWeek = 12 * 3600;

class RosterRules : public ServerFixture {
 protected:
  // Counts ledger rows, so a refused hire that charged and then refunded would show up even though
  // the balance came out right.
  int64_t Transactions(const Player& p) {
    return CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", p.id());
  }
  // Asks the server rather than the database, so it counts what the player would see. Retired
  // wrestlers are left out by the "0" filter.
  int64_t ActiveCount(Player& p) {
    Reply r = p.Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
    return static_cast<int64_t>(Items(r.root, "wrestlers").size());
  }
  // Reads the stored name under the world's lock, without going through a reply. A wrestler that
  // no longer exists gives an empty string.
  std::string NameOf(int64_t wrestlerId) {
    return WithWorld([&](GameServer::Db& db) {
      auto q = db.Run("SELECT name FROM wrestlers WHERE id = ?", wrestlerId);
      return q.Next() ? q.Text(0) : std::string();
    });
  }
};

TEST_F(RosterRules, HiringWithTooFewCoinsIsRefusedAndMovesNothing) {
  auto a = Registered("Short Of Coins");
  Reply offers = a->Post("/api/wrestler/getWrestlerOffers");
  auto list = Items(offers.root, "offers");
  ASSERT_EQ(list.size(), size_t(GameServer::Rules::kOffersPerWeek));
  // Starting from the largest integer makes the first offer always replace it, so cheapestId is a
  // real id once the list is known to be non-empty.
  int64_t cheapest = INT64_MAX, cheapestId = 0;
  for (auto offer : list)
    if (Int(offer, "price") < cheapest) {
      cheapest = Int(offer, "price");
      cheapestId = Int(offer, "id");
    }
  // Leaves exactly one coin too few for the cheapest offer. With a balance of 1000 and a price of
  // 300 the amount is -(1000 - 299) = -701, leaving 299.
  GiveCoins(a->id(), -(a->Balance() - (cheapest - 1)));
  // Counted after the adjustment above, so that only rows written by the hire itself could change
  // the number.
  int64_t before = Transactions(*a);

  Reply r = a->Post("/api/wrestler/hireWrestler", {{"wrestler_offer_id", std::to_string(cheapestId)}});
  EXPECT_EQ(r.Status(), kStatusNoCoins);
  EXPECT_EQ(r.Message(), "Not enough coins.");
  EXPECT_FALSE(r.Has("userWrestler"));
  EXPECT_EQ(a->Balance(), cheapest - 1);
  EXPECT_EQ(Transactions(*a), before);
  EXPECT_EQ(ActiveCount(*a), 0);
  Reply again = a->Post("/api/wrestler/getWrestlerOffers");
  EXPECT_EQ(Items(again.root, "offers").size(), list.size()) << "the offer stays open";
}

TEST_F(RosterRules, OffersAreFivePricedInRangeAndRenewEachGameWeek) {
  auto a = Registered("Offer Watcher");
  // Fetches the current offers, checks the price range and placeholder name of each, and returns
  // the ids in reply order. Every call repeats those checks, so the second week's offers are
  // covered too.
  auto ids = [&] {
    std::vector<int64_t> out;
    Reply r = a->Post("/api/wrestler/getWrestlerOffers");
    for (auto offer : Items(r.root, "offers")) {
      int64_t price = Int(offer, "price");
      EXPECT_GE(price, GameServer::Rules::kOfferPriceMin);
      EXPECT_LE(price, GameServer::Rules::kOfferPriceMax);
      EXPECT_NE(Text(offer["wrestler"], "name").find("Rename"), std::string::npos);
      out.push_back(Int(offer, "id"));
    }
    return out;
  };
  auto week1 = ids();
  EXPECT_EQ(week1.size(), 5u);
  EXPECT_EQ(ids(), week1) << "the same offers within a week";
  // Only the clock moves here and the show calendar is not run, so the next request for offers has
  // to bring the new week's set by itself.
  clock_->Advance(kGameWeek);
  auto week2 = ids();
  EXPECT_EQ(week2.size(), 5u);
  // No id may carry over from the first week; a partly renewed list would fail here.
  for (auto id : week2) EXPECT_EQ(std::count(week1.begin(), week1.end(), id), 0);

  // This id was a genuine offer to the same player, so its age is the reason it must be refused.
  Reply stale = a->Post("/api/wrestler/hireWrestler", {{"wrestler_offer_id", std::to_string(week1[0])}});
  EXPECT_EQ(stale.Status(), kStatusRefused) << stale.body;
  auto b = Registered("Offer Thief");
  // The mirror case: the offer is current but was made to another player. The untouched starting
  // balance shows that nothing was charged.
  Reply theft = b->Post("/api/wrestler/hireWrestler", {{"wrestler_offer_id", std::to_string(week2[0])}});
  EXPECT_EQ(theft.Status(), kStatusRefused) << theft.body;
  EXPECT_EQ(b->Balance(), GameServer::Rules::kStartingBalance);
}

TEST_F(RosterRules, AHiredWrestlerArrivesUnnamedAndIsNotOfferedAgain) {
  auto a = Registered("Fresh Hire");
  Reply hire;
  int64_t id = a->HireFirstOffer(&hire);
  ASSERT_GT(id, 0) << hire.body;
  auto w = Get(hire["userWrestler"]["wrestler"]);
  EXPECT_NE(Text(w, "name").find("Rename"), std::string::npos);
  EXPECT_EQ(Int(w["user"], "id"), a->id());
  Reply offers = a->Post("/api/wrestler/getWrestlerOffers");
  // One of the week's five offers was used by the hire, and it is not replaced within the week.
  EXPECT_EQ(Items(offers.root, "offers").size(), 4u);
  Reply twice = a->Post("/api/wrestler/hireWrestler",
                        {{"wrestler_offer_id", std::to_string(Int(hire["userWrestler"], "id"))}});
  EXPECT_NE(twice.Status(), 0);
}

TEST_F(RosterRules, ARosterOfTenRefusesAnEleventhUntilOneRetires) {
  auto a = Registered("Full House");
  // Enough that the refusal of the eleventh hire can be put down to the roster limit and not to
  // the price.
  GiveCoins(a->id(), 500000);
  // Hires the first offer, waiting a game week when this week's offers are used up.
  auto hire = [&](Reply* reply = nullptr) {
    Reply offers = a->Post("/api/wrestler/getWrestlerOffers");
    // With five offers a week, the ten hires use up two weeks, and the eleventh attempt finds an
    // empty list and moves on to a third. HireFirstOffer then asks for the offers again.
    if (Items(offers.root, "offers").size() == 0) clock_->Advance(kGameWeek);
    return a->HireFirstOffer(reply);
  };
  std::vector<int64_t> hired;
  while (hired.size() < 10) hired.push_back(hire());
  // A failed hire is recorded as 0 and still counts towards the ten, so the loop always ends and
  // the failure is reported here.
  EXPECT_EQ(std::count(hired.begin(), hired.end(), 0), 0);
  EXPECT_EQ(ActiveCount(*a), 10);
  int64_t balance = a->Balance();
  Reply eleventh;
  EXPECT_EQ(hire(&eleventh), 0);
  // If no offer had been open, HireFirstOffer would return without filling the reply and the
  // status would be -999, so this also proves that the hire was really attempted.
  EXPECT_EQ(eleventh.Status(), kStatusRefused) << eleventh.body;
  EXPECT_NE(eleventh.Message().find("full"), std::string::npos) << eleventh.Message();
  EXPECT_EQ(a->Balance(), balance);

  ASSERT_EQ(a->Post("/api/wrestler/retireWrestler", {{"wrestler_id", std::to_string(hired[0])}}).Status(), 0);
  EXPECT_GT(hire(), 0) << "retiring frees a spot";
  // Ten again, not eleven: the retired wrestler no longer counts towards the limit.
  EXPECT_EQ(ActiveCount(*a), 10);
}

TEST_F(RosterRules, NamesAreCheckedTrimmedAndUnique) {
  auto a = Registered("Name Giver");
  GiveCoins(a->id(), 100000);
  int64_t first = a->HireNamed("Taken Name");
  int64_t second = a->HireFirstOffer();
  ASSERT_GT(second, 0);
  // Takes a name owned by a computer player, because names must be unique across the whole world
  // and not just within one roster.
  std::string computerName = WithWorld([](GameServer::Db& db) {
    auto q = db.Run("SELECT w.name FROM wrestlers w JOIN users u ON u.id = w.user_id WHERE u.is_computer = 1 LIMIT 1");
    return q.Next() ? q.Text(0) : std::string();
  });
  struct Row {
    std::string name;
    bool accepted;
    // Left empty on an accepted row, it skips the comparison with the stored name.
    std::string stored;  // what the name becomes when accepted
  };
  std::string upperComputer = computerName;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF, which a plain char can hold for non-ASCII bytes.
  for (auto& c : upperComputer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The rows pin the length at 3 to 24 after trimming: "ab" and 25 letters fail, "abc" and 24
  // letters pass. Length is counted in characters, not bytes: twelve plain letters and twelve
  // two-byte letters make 24 characters in 36 bytes and are accepted. Taken names and the word
  // "rename" are refused whatever their case, as are control characters, invalid UTF-8 and blanks.
  const std::vector<Row> rows = {
      {"ab", false, ""},
      {std::string(25, 'x'), false, ""},
      {"taken name", false, ""},
      {upperComputer, false, ""},
      {"The RENAME King", false, ""},
      {"Bad\tTab", false, ""},
      {"\xff\xfe\xfd", false, ""},
      {"   ", false, ""},
      {"abc", true, "abc"},
      {std::string(24, 'y'), true, std::string(24, 'y')},
      {"  Padded Star  ", true, "Padded Star"},
      {std::string(12, 'a') + "\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c\xc3\x9c",
       true, ""},
      {"Bob'); DROP TABLE users", true, "Bob'); DROP TABLE users"},
  };
  for (const auto& row : rows) {
    // All rows rename the same wrestler, so the name to keep after a refusal is whatever the last
    // accepted row left.
    std::string before = NameOf(second);
    Reply r = a->Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(second)}, {"name", row.name}});
    if (row.accepted) {
      EXPECT_EQ(r.Status(), 0) << "[" << row.name << "] " << r.body;
      if (!row.stored.empty()) {
        EXPECT_EQ(NameOf(second), row.stored);
      }
    } else {
      EXPECT_EQ(r.Status(), kStatusRefused) << "[" << row.name << "] " << r.body;
      EXPECT_EQ(NameOf(second), before) << row.name;
    }
  }
  EXPECT_EQ(NameOf(first), "Taken Name");
  EXPECT_GT(CountRows("SELECT COUNT(*) FROM users WHERE id = ?", a->id()), 0) << "the users table is still there";
}

TEST_F(RosterRules, AnotherPlayersWrestlerCannotBeUsedThroughItsId) {
  auto a = Registered("Owner Roster");
  auto b = Registered("Meddler Roster");
  GiveCoins(a->id(), 50000);
  int64_t active = a->HireNamed("Guarded One");
  int64_t trainer = a->HireNamed("Guarded Coach");
  ASSERT_EQ(a->Post("/api/wrestler/retireWrestler", {{"wrestler_id", std::to_string(trainer)}}).Status(), 0);
  // CountRows returns whatever single number the query yields, here the id of a public
  // computer-owned trainer. It always binds one argument, which is why the query ends in a
  // condition on 0.
  int64_t computerTrainer = CountRows(
      "SELECT MIN(id) FROM wrestlers WHERE is_trainer = 1 AND is_public = 1 AND user_id IN "
      "(SELECT id FROM users WHERE is_computer = 1) AND id > ?",
      0);
  // Gives the second player a wrestler of their own to name as the promo's target, leaving the
  // sender as the one that belongs to someone else.
  int64_t bOwn = b->HireNamed("Meddler Kid");
  ASSERT_GT(bOwn, 0);
  int64_t bBalance = b->Balance();
  const std::string A = std::to_string(active), T = std::to_string(trainer);
  struct Row {
    const char* path;
    Fields fields;
  };
  const std::vector<Row> rows = {
      {"/api/wrestler/nameWrestler", {{"wrestler_id", A}, {"name", "Stolen Name"}}},
      {"/api/wrestler/trainWrestler", {{"wrestler_id", A}, {"trainer_id", std::to_string(computerTrainer)}}},
      {"/api/wrestler/retireWrestler", {{"wrestler_id", A}}},
      {"/api/wrestler/fireWrestler", {{"wrestler_id", A}}},
      {"/api/wrestler/setWrestlerAsTrainer", {{"wrestler_id", T}}},
      {"/api/wrestler/setTrainer", {{"trainer_id", T}, {"is_public", "1"}, {"training_fee", "1000"}}},
      {"/api/wrestler/cutPromo", {{"from_wrestler_id", A}, {"to_wrestler_id", std::to_string(bOwn)}, {"promo_type_id", "1"}}},
  };
  for (const auto& row : rows) {
    Reply r = b->Post(row.path, row.fields);
    EXPECT_EQ(r.Status(), kStatusRefused) << row.path << ": " << r.body;
    // Matching the exact message ties each refusal to ownership; the status alone could come from
    // another rule.
    EXPECT_EQ(r.Message(), "That wrestler is not on your roster.") << row.path;
  }
  EXPECT_EQ(b->Balance(), bBalance);
  Reply mine = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  auto list = Items(mine.root, "wrestlers");
  // Only the active wrestler is listed, since the coach was retired above. Still being here, under
  // the old name, shows that the retire, fire and rename attempts did nothing.
  ASSERT_EQ(list.size(), 1u);
  auto w = Get(list.at(0)["wrestler"]);
  EXPECT_EQ(Text(w, "name"), "Guarded One");
  EXPECT_EQ(Int(w, "retired"), 0);
  Reply retired = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "1"}, {"keyword", ""}});
  auto coach = Get(Items(retired.root, "wrestlers").at(0)["wrestler"]);
  EXPECT_EQ(Int(coach, "is_trainer"), 0);
}

TEST_F(RosterRules, RetiringFiringAndTheListsAgree) {
  auto a = Registered("Lifecycle Roster");
  GiveCoins(a->id(), 50000);
  int64_t keep = a->HireNamed("Keeper Kane");
  int64_t retire = a->HireNamed("Retiree Rex");
  int64_t fire = a->HireNamed("Fired Flint");
  auto post = [&](const char* path, int64_t id) { return a->Post(path, {{"wrestler_id", std::to_string(id)}}); };
  EXPECT_EQ(post("/api/wrestler/retireWrestler", retire).Status(), 0);
  EXPECT_EQ(post("/api/wrestler/retireWrestler", retire).Status(), kStatusRefused) << "already retired";
  EXPECT_EQ(post("/api/wrestler/fireWrestler", fire).Status(), 0);
  EXPECT_EQ(post("/api/wrestler/fireWrestler", fire).Status(), kStatusRefused) << "gone for good";
  EXPECT_EQ(post("/api/wrestler/nameWrestler", fire).Status(), kStatusRefused);

  // Returns the names in the order listed, so each comparison below also fails on an extra or
  // missing wrestler.
  auto names = [&](const char* retired, const char* keyword) {
    std::vector<std::string> out;
    Reply r = a->Post("/api/wrestler/getMyWrestlers", {{"retired", retired}, {"keyword", keyword}});
    for (auto uw : Items(r.root, "wrestlers")) out.push_back(Text(uw["wrestler"], "name"));
    return out;
  };
  EXPECT_EQ(names("0", ""), std::vector<std::string>{"Keeper Kane"});
  EXPECT_EQ(names("1", ""), std::vector<std::string>{"Retiree Rex"});
  // The keyword matches part of a name and ignores case.
  EXPECT_EQ(names("0", "kane"), std::vector<std::string>{"Keeper Kane"});
  EXPECT_TRUE(names("0", "%").empty()) << "wildcards are matched literally";
  // A fired wrestler's name is free again.
  int64_t fresh = a->HireFirstOffer();
  EXPECT_EQ(a->Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(fresh)}, {"name", "Fired Flint"}})
                .Status(),
            0);

  // A reigning champion keeps the title: neither retired nor fired.
  WithWorld([&](GameServer::Db& db) {
    // The row has no end date, which is what marks a reign as current.
    db.Do("INSERT INTO championship_history (championship_id, wrestler_id, start_date) VALUES (2, ?, ?)", keep,
          clock_->Now());
    return 0;
  });
  EXPECT_EQ(post("/api/wrestler/retireWrestler", keep).Status(), kStatusRefused);
  EXPECT_EQ(post("/api/wrestler/fireWrestler", keep).Status(), kStatusRefused);
  Reply mine = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", "Keeper"}});
  // The expected 2 is the id of the championship given above, not a plain yes or no.
  EXPECT_EQ(Int(Items(mine.root, "wrestlers").at(0)["wrestler"], "is_champion"), 2);
}

}  // namespace
}  // namespace ServerTest
