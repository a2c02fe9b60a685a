// Rules of trainers and training: costs and their transactions, the trainer's income,
// statistic gains within ceilings, found cards, and a trainer's public terms.
#include "gameserver/rules.h"
#include "server_fixture.h"
#include "shared/picture_counts.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kStatusRefused;

// Checks what training and trainers cost and give by sending requests as registered players and
// comparing replies, balances and transaction rows. Tests first hire wrestlers, and where they
// need a trainer of their own they retire one and appoint it, since the server refuses to appoint
// an active one. Balances are read after that preparation, so the differences belong to the step
// under test. Rules that a request cannot easily reach or show are set or read directly in the
// world's database.
class TrainingRules : public ServerFixture {
 protected:
  // One row of the coin history; amount is signed, so a cost is negative and oldBalance + amount
  // must give newBalance.
  struct Tx {
    int64_t amount, oldBalance, newBalance;
    std::string type;
  };
  // Callers rely on the order: front() is the movement just made and back() is the opening
  // balance.
  std::vector<Tx> History(Player& p) {
    std::vector<Tx> out;
    Reply r = p.Post("/api/transaction/getMyCoinTransactionHistory");
    for (auto t : Items(r.root, "coin_transactions"))
      out.push_back({Int(t, "amount"), Int(t, "old_balance"), Int(t, "new_balance"), Text(t["type"], "name")});
    return out;  // newest first
  }
  // Takes the lowest id among public trainers, whoever owns them. The bound 0 only fills the
  // query's placeholder and excludes no positive id.
  int64_t ComputerTrainer() {
    return CountRows("SELECT MIN(id) FROM wrestlers WHERE is_trainer = 1 AND is_public = 1 AND id > ?", 0);
  }
  Reply Train(Player& p, int64_t wrestler, int64_t trainer) {
    return p.Post("/api/wrestler/trainWrestler",
                  {{"wrestler_id", std::to_string(wrestler)}, {"trainer_id", std::to_string(trainer)}});
  }
  // Hires a wrestler, retires it and makes it a trainer.
  int64_t OwnTrainer(Player& p, const std::string& name) {
    int64_t id = p.HireNamed(name);
    // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and so
    // cannot be used in a function that returns an id.
    EXPECT_EQ(p.Post("/api/wrestler/retireWrestler", {{"wrestler_id", std::to_string(id)}}).Status(), 0);
    // Must follow the retirement: an active wrestler is refused as a trainer.
    Reply r = p.Post("/api/wrestler/setWrestlerAsTrainer", {{"wrestler_id", std::to_string(id)}});
    EXPECT_EQ(r.Status(), 0) << r.body;
    return id;
  }
};

// Runs the steps in order on one roster and compares the history before and after each one, then
// checks the whole ledger from end to end.
TEST_F(TrainingRules, EachCoinMovementIsOneTransactionAndTheBalanceAddsUp) {
  auto a = Registered("Ledger Roster");
  struct Step {
    const char* what;
    std::function<Reply()> call;
    int64_t amount;  // expected change; 0: the price read from the reply's offer
    // Null means the step is free and must add no transaction, as with naming a wrestler.
    const char* type;
  };
  // The steps' lambdas capture these by reference: the hire step fills wrestler and the trainer
  // step fills coach, so the training and promo steps work only after both have run.
  int64_t wrestler = 0, coach = 0;
  Reply offers = a->Post("/api/wrestler/getWrestlerOffers");
  auto first = Get(Items(offers.root, "offers").at(0));
  // Read before the table is built, because -price is copied into the hire step at that moment,
  // while the lambdas run later.
  int64_t price = Int(first, "price");
  std::string offerId = std::to_string(Int(first, "id"));

  std::vector<Step> steps = {
      {"hire", [&] {
         Reply r = a->Post("/api/wrestler/hireWrestler", {{"wrestler_offer_id", offerId}});
         wrestler = Int(r["userWrestler"], "id");
         return r;
       }, -price, "Wrestler Hired"},
      {"name", [&] {
         return a->Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(wrestler)}, {"name", "Ledger Lou"}});
       }, 0, nullptr},
      {"make a trainer", [&] {
         // This hire pays for itself within the same step, so the step adds two transactions: the
         // hire, then the appointment.
         coach = a->HireFirstOffer();
         a->Post("/api/wrestler/retireWrestler", {{"wrestler_id", std::to_string(coach)}});
         return a->Post("/api/wrestler/setWrestlerAsTrainer", {{"wrestler_id", std::to_string(coach)}});
       }, -GameServer::Rules::kMakeTrainerCost, "Trainer Appointed"},
      {"train with one's own trainer", [&] { return Train(*a, wrestler, coach); }, -GameServer::Rules::kOwnTrainerCost,
       "Training"},
      {"train with a public trainer", [&] { return Train(*a, wrestler, ComputerTrainer()); },
       -GameServer::Rules::kComputerTrainerFee, "Training"},
      {"promo", [&] {
         return a->Post("/api/wrestler/cutPromo",
                        {{"from_wrestler_id", std::to_string(wrestler)}, {"to_wrestler_id", "0"}, {"promo_type_id", "2"}});
       }, -GameServer::Rules::kPromoCost, "Promo"},
  };
  for (const auto& step : steps) {
    size_t before = History(*a).size();
    int64_t balance = a->Balance();
    // The trainer step hires a second wrestler first: that is its own transaction.
    bool hiresFirst = std::string(step.what) == "make a trainer";
    Reply r = step.call();
    // Stops the test here, since later steps need the ids that this one may have stored.
    ASSERT_EQ(r.Status(), 0) << step.what << ": " << r.body;
    auto history = History(*a);
    size_t added = history.size() - before;
    // A hire adds 1, naming adds 0, and making a trainer adds 1 + 1 = 2.
    EXPECT_EQ(added, (step.type ? 1u : 0u) + (hiresFirst ? 1u : 0u)) << step.what;
    if (step.type) {
      // The newest row is the step's own; in the trainer step that is the appointment, with the
      // extra hire in the row behind it.
      EXPECT_EQ(history.front().amount, step.amount) << step.what;
      EXPECT_EQ(history.front().type, step.type) << step.what;
      // The extra hire's price is not kept, so the trainer step's total change cannot be predicted
      // here; the chain check below still covers it.
      if (!hiresFirst) {
        EXPECT_EQ(a->Balance(), balance + step.amount) << step.what;
      }
    }
  }
  // The ledger chains: each row starts where the one before ended, and the sum is the balance.
  auto history = History(*a);
  int64_t sum = 0;
  for (size_t i = 0; i < history.size(); ++i) {
    sum += history[i].amount;
    // With rows linked this way the sum collapses to the newest new balance less the oldest old
    // balance, so one lost or doubled movement shows up.
    EXPECT_EQ(history[i].oldBalance + history[i].amount, history[i].newBalance);
    // The rows run from newest to oldest, so i + 1 is the earlier movement; the oldest row has
    // none before it.
    if (i + 1 < history.size()) {
      EXPECT_EQ(history[i].oldBalance, history[i + 1].newBalance);
    }
  }
  EXPECT_EQ(sum, a->Balance());
  EXPECT_EQ(history.back().type, "Starting Balance");
  EXPECT_EQ(history.back().amount, GameServer::Rules::kStartingBalance);
}

TEST_F(TrainingRules, APublicTrainerEarnsItsOwnerTheFeeLessTax) {
  auto owner = Registered("Coach Owner");
  auto pupil = Registered("Pupil Roster");
  // Pays for the hire and the appointment inside OwnTrainer.
  GiveCoins(owner->id(), 20000);
  int64_t coach = OwnTrainer(*owner, "Sensei Stone");
  ASSERT_EQ(owner->Post("/api/wrestler/setTrainer",
                        {{"trainer_id", std::to_string(coach)}, {"is_public", "1"}, {"training_fee", "3000"}})
                .Status(),
            0);
  int64_t kid = pupil->HireNamed("Eager Eddie");
  // Taken after both rosters have hired, so only the training fee and the income can move them.
  int64_t ownerBefore = owner->Balance(), pupilBefore = pupil->Balance();
  Reply r = Train(*pupil, kid, coach);
  ASSERT_EQ(r.Status(), 0) << r.body;
  EXPECT_EQ(pupil->Balance(), pupilBefore - 3000);
  // The pupil pays the full fee and the tax comes out of the owner's share. As 3000 is a multiple
  // of 100, a whole percentage leaves no remainder: a rate of 10 would take 300 and pay out 2,700.
  EXPECT_EQ(owner->Balance(), ownerBefore + 3000 - 3000 * GameServer::Rules::kTrainerTaxPercent / 100);
  Reply news = owner->Post("/api/news/getMyNews");
  bool told = false;
  // Looks through the whole list, so other news may stand before or after the income item.
  for (auto item : Items(news.root, "my_news")) told |= Text(item, "title") == "Trainer Income";
  EXPECT_TRUE(told) << news.body;

  // A private trainer takes nobody else's wrestler.
  ASSERT_EQ(owner->Post("/api/wrestler/setTrainer",
                        {{"trainer_id", std::to_string(coach)}, {"is_public", "0"}, {"training_fee", "3000"}})
                .Status(),
            0);
  EXPECT_EQ(Train(*pupil, kid, coach).Status(), kStatusRefused);
  // Still one fee below the starting point: the refused training took nothing.
  EXPECT_EQ(pupil->Balance(), pupilBefore - 3000);
}

TEST_F(TrainingRules, TrainingRaisesOneOrTwoStatisticsWithinTheirCeilings) {
  auto a = Registered("Gym Rats");
  // Enough for the repeated trainings below; running short would fail the test, because the only
  // refusal accepted there is the one about ceilings.
  GiveCoins(a->id(), 200000);
  int64_t w = a->HireNamed("Iron Ike");
  int64_t coach = OwnTrainer(*a, "Old Coach");
  auto wrestler = [&] {
    Reply r = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", "Iron"}});
    return r;
  };
  const char* stats[4] = {"highflying", "powerhouse", "brawling", "technical"};
  // Runs parallel to stats: index i must name the same statistic in both arrays, as in cur and
  // top.
  const char* ceilings[4] = {"max_highflying", "max_powerhouse", "max_brawling", "max_technical"};
  Reply start = wrestler();
  auto ww = Get(Items(start.root, "wrestlers").at(0)["wrestler"]);
  int64_t cur[4], top[4];
  for (int i = 0; i < 4; ++i) {
    cur[i] = Int(ww["current_stats"], stats[i]);
    top[i] = Int(ww, ceilings[i]);
  }
  int cards = 0;
  // Trains until a ceiling stops it, at most 40 times, so the limits are checked both far from the
  // ceilings and close to them.
  for (int round = 0; round < 40; ++round) {
    Reply r = Train(*a, w, coach);
    if (r.Status() != 0) {
      EXPECT_NE(r.Message().find("ceiling"), std::string::npos) << r.body;
      break;
    }
    auto next = r["new_stats"];
    int changed = 0;
    for (int i = 0; i < 4; ++i) {
      int64_t v = Int(next, stats[i]);
      EXPECT_GE(v, cur[i]);
      EXPECT_LE(v, top[i]) << stats[i];
      // The gain limit holds for each statistic in each training, so v is compared with the
      // previous round and not with the start.
      EXPECT_LE(v - cur[i], GameServer::Rules::kTrainGainMax);
      if (v != cur[i]) ++changed;
      // Carries the new value into the next round; without it, gains would pile up and break the
      // limit check.
      cur[i] = v;
    }
    EXPECT_GE(changed, 1);
    EXPECT_LE(changed, 2);
    // A card is a chance find, so a reply without one is normal.
    if (r.Has("card")) {
      ++cards;
      auto card = r["card"];
      auto move = Get(card["move_card"]);
      int64_t id = Int(move, "id");
      EXPECT_GE(id, 1);
      EXPECT_LE(id, PictureCounts::kMoves);
      // The found copy has a damage of its own, which must lie within the range of its catalogue
      // move, both ends included.
      EXPECT_GE(Int(card, "damage"), Int(move, "min_damage"));
      EXPECT_LE(Int(card, "damage"), Int(move, "max_damage"));
    }
  }
  // At one in five, 40 trainings without a card would have a chance of 0.8 to the 40th power,
  // about 0.013 percent.
  EXPECT_GT(cards, 0) << "one training in five finds a card";

  // At every ceiling, training is refused before anything is paid.
  WithWorld([&](GameServer::Db& db) {
    // Lifts all four statistics directly, so the refusal does not depend on how far the random
    // gains got.
    db.Do("UPDATE wrestlers SET highflying = max_highflying, powerhouse = max_powerhouse, brawling = max_brawling, "
          "technical = max_technical WHERE id = ?",
          w);
    return 0;
  });
  int64_t balance = a->Balance();
  EXPECT_EQ(Train(*a, w, coach).Status(), kStatusRefused);
  EXPECT_EQ(a->Balance(), balance);
}

TEST_F(TrainingRules, WhoMayTrainAndWhoMayCoach) {
  auto a = Registered("Rule Checkers");
  GiveCoins(a->id(), 50000);
  int64_t active = a->HireNamed("Active Andy");
  int64_t other = a->HireNamed("Other Otto");
  int64_t coach = OwnTrainer(*a, "Coach Carl");
  // One reading serves all the rows, since none of them may cost anything.
  int64_t balance = a->Balance();
  struct Row {
    const char* what;
    const char* path;
    Fields fields;
  };
  const std::vector<Row> rows = {
      {"an active wrestler is no trainer", "/api/wrestler/trainWrestler",
       {{"wrestler_id", std::to_string(active)}, {"trainer_id", std::to_string(other)}}},
      {"a retired wrestler does not train", "/api/wrestler/trainWrestler",
       {{"wrestler_id", std::to_string(coach)}, {"trainer_id", std::to_string(ComputerTrainer())}}},
      {"only the retired become trainers", "/api/wrestler/setWrestlerAsTrainer", {{"wrestler_id", std::to_string(active)}}},
      {"a trainer is made once", "/api/wrestler/setWrestlerAsTrainer", {{"wrestler_id", std::to_string(coach)}}},
      {"terms are for trainers", "/api/wrestler/setTrainer",
       {{"trainer_id", std::to_string(active)}, {"is_public", "0"}, {"training_fee", "0"}}},
  };
  for (const auto& row : rows) EXPECT_EQ(a->Post(row.path, row.fields).Status(), kStatusRefused) << row.what;
  EXPECT_EQ(a->Balance(), balance);

  Reply trainers = a->Post("/api/wrestler/getTrainers");
  // Andy and Otto remain wrestlers; Carl has moved to the trainers' list.
  EXPECT_EQ(Items(trainers.root, "my_wrestlers").size(), 2u);
  ASSERT_EQ(Items(trainers.root, "my_trainers").size(), 1u);
  EXPECT_EQ(Int(Items(trainers.root, "my_trainers").at(0), "id"), coach);
  for (auto t : Items(trainers.root, "all_trainers")) {
    EXPECT_EQ(Int(t, "is_trainer"), 1);
    EXPECT_EQ(Int(t, "is_public"), 1);
  }
}

TEST_F(TrainingRules, PublicTermsKeepTheFeeWithinItsRange) {
  auto a = Registered("Fee Setters");
  GiveCoins(a->id(), 20000);
  int64_t coach = OwnTrainer(*a, "Fee Fred");
  struct Row {
    const char* isPublic;
    const char* fee;
    bool accepted;
    // Null or empty means the text is not compared; only the accepted flag is.
    const char* message;
  };
  // Both limits belong to the accepted range, so 1000 and 50000 pass while 999 and 50001 do not. A
  // private trainer may have a fee of 0, below the public minimum, and is_public takes no value
  // but 0 or 1.
  const std::vector<Row> rows = {
      {"1", "999", false, "The training fee must be at least 1,000 coins"},
      {"1", "1000", true, ""},
      {"1", "50000", true, ""},
      {"1", "50001", false, "The training fee cannot exceed 50,000 coins"},
      {"0", "0", true, ""},
      {"2", "1000", false, nullptr},
  };
  for (const auto& row : rows) {
    Reply r = a->Post("/api/wrestler/setTrainer",
                      {{"trainer_id", std::to_string(coach)}, {"is_public", row.isPublic}, {"training_fee", row.fee}});
    EXPECT_EQ(r.Status() == 0, row.accepted) << row.isPublic << " " << row.fee << ": " << r.body;
    if (row.message && *row.message) {
      EXPECT_EQ(r.Message(), row.message);
    }
    if (row.accepted) {
      // Reads the row back, since a successful status alone would not show that the terms were
      // stored.
      int64_t stored = CountRows("SELECT training_fee FROM wrestlers WHERE id = ?", coach);
      EXPECT_EQ(stored, std::stoll(row.fee));
      EXPECT_EQ(CountRows("SELECT is_public FROM wrestlers WHERE id = ?", coach), std::stoll(row.isPublic));
    }
  }
}

}  // namespace
}  // namespace ServerTest
