/*
 * Plays the training screen against the local server: a wrestler and a trainer are picked, the fee
 * is paid, and the results are compared with the database. Wrestlers are inserted straight into
 * the server's world before the tab is opened, so the screen's fetch finds them. Direct access to
 * the world takes its lock, since the server works on the same data. The tests cover a public
 * trainer, one's own trainer with a found card, the limits on a trainer's fee, the empty pickers
 * and a player short of coins.
 */
#include <mutex>
#include <string>

#include "avatar/render_wrestler_stats.h"
#include "e2e_fixture.h"
#include "gameserver/game/wrestler_factory.h"
#include "gameserver/store/db.h"
#include "gameserver/world.h"
#include "models/wrestler.h"
#include "platform/culture.h"
#include "platform/view.h"
#include "screens/roster/train_component.h"

namespace {
const std::string kTab = "TabContent/TrainComponent(Clone)";
const std::string kWrap = kTab + "/trainingWrap";
const std::string kPickWrestler = kWrap + "/WrestlerSlot/pickWrestlerBtn";
const std::string kPickTrainer = kWrap + "/TrainerSlot/pickTrainerBtn";
const std::string kCost = kWrap + "/trainCostWrap";
const std::string kPicker = kTab + "/pickWrestlerModal";
// The wrestler picker and both trainer lists build rows of the same name, so this path fits
// whichever list is open.
const std::string kItem = kPicker + "/PickerList/Content/WrestlerTrainer(Clone)";
const std::string kResults = kTab + "/trainResultsModal";
const std::string kFoundCard = kTab + "/foundCardModal";
const std::string kSettings = kItem + "/publicWrap";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";
const std::string kBalance = "Header/coinBalance/balanceText";
}  // namespace

class TrainingGameTest : public GameTest {
 protected:
  // The defaults describe an active wrestler who is no trainer, so a name alone is enough for a
  // trainee. A trainer is made with both flags set and a fee.
  struct Prepared {
    std::string name;
    bool retired = false;
    bool trainer = false;
    int fee = 0;
  };
  // A wrestler of the signed-in player's, written straight into the world:
  // named, every stat below its ceiling.
  int64_t AddWrestler(const Prepared& p) {
    GameServer::World& world = server_->world();
    // Held until the insert is done, because the roll also draws from the world's shared random
    // generator.
    std::lock_guard lock(world.Lock());
    GameServer::NewWrestler w = GameServer::RollWrestler(world.rng(), 1);
    w.userId = PlayerId();
    w.name = p.name;
    w.named = true;
    w.retired = p.retired;
    w.trainer = p.trainer;
    w.trainingFee = p.fee;
    // Known values in place of the rolled ones: the four stats add up to 120, and each has 60
    // points of room to grow. A rolled stat already at its ceiling could not show a gain.
    for (int i = 0; i < 4; ++i) {
      w.ceilings[i] = 90;
      w.stats[i] = 30;
    }
    return GameServer::InsertWrestler(world.db(), w, world.Now());
  }
  int64_t ScalarOf(const std::string& sql, int64_t id) {
    GameServer::World& world = server_->world();
    std::lock_guard lock(world.Lock());
    // A missing row gives -1, which none of the tests expects, so it cannot pass for a stored 0.
    return world.db().ScalarInt(-1, sql, id);
  }
  // Opens the training tab and closes its help.
  void OpenTraining() {
    Tap("tabsComp/Tabs/TrainTab");
    // The help must appear here, and it does so only the first time a player opens the tab. This
    // helper therefore works once per test.
    ASSERT_TRUE(Visible(kTab + "/trainHelpModal")) << ui_->DumpTree();
    Tap(kTab + "/trainHelpModal/Panel/Body/HideHelper");
    Pass(2.5);  // the fetch and the loader's close
  }
  // The training tab must be open, since the view is looked up anew at each call.
  TrainComponent& Screen() { return *app_->FindView(kTab)->GetComponent<TrainComponent>(); }
  void PickFirstWrestler() {
    Tap(kPickWrestler);
    // Both pickers share one pop-up, so the title is what proves that the right one opened before
    // a row is tapped.
    ASSERT_EQ(TextAt(kPicker + "/pickWrestlerModalTitle"), "Choose a Wrestler To Train");
    Tap(kItem + "/trainBtn");
  }
  // Trains the pairing and lets the balance refresh arrive.
  void Train() {
    Tap(kWrap + "/trainBtn");
    Pass(0);
  }
};

TEST_F(TrainingGameTest, APlayerTrainsWithAPublicTrainerPaysItsFeeAndSeesTheStatsGrow) {
  EnterMain();
  int64_t cruz = AddWrestler({"Cruz Control"});
  OpenTraining();
  // The button stands disabled until both slots are filled; it is checked again after the trainer
  // is chosen.
  EXPECT_TRUE(Visible(kWrap + "/noTrainBtn"));

  PickFirstWrestler();
  EXPECT_TRUE(Visible("tabsComp"));
  EXPECT_EQ(TextAt(kWrap + "/WrestlerSlot/wrestlerRecapModal/wrestlerRecapName"), "Cruz Control");
  EXPECT_FALSE(Visible(kCost)) << "no cost before both are chosen";

  Tap(kPickTrainer);
  EXPECT_FALSE(Visible("tabsComp"));
  EXPECT_EQ(TextAt(kPicker + "/pickWrestlerModalTitle"), "Showing Public Trainers");
  ASSERT_TRUE(Visible(kItem + "/priceText")) << "the seeded world's public trainers";
  // The fee and the name are read while the picker is open, because tapping useBtn closes it. They
  // are then compared with the pairing's recap and cost.
  std::string fee = TextAt(kItem + "/priceText");
  std::string trainerName = TextAt(kItem + "/wrestlerView/wrestleName");
  Tap(kItem + "/useBtn");
  EXPECT_TRUE(Visible("tabsComp"));
  EXPECT_EQ(TextAt(kWrap + "/TrainerSlot/trainerRecapModal/trainerRecapName"), trainerName);
  ASSERT_TRUE(Visible(kCost));
  EXPECT_EQ(TextAt(kCost + "/trainCostText"), fee);
  EXPECT_EQ(TextAt(kCost + "/trainHelpText"), "5% King Tax will be deducted.");
  EXPECT_FALSE(Visible(kWrap + "/noTrainBtn"));

  // Taken just before the training. With 5,000 coins and a fee of 1,200, both the header and the
  // server must show 3,800 afterwards.
  const int32_t coins = CoinsIn(TextAt(kBalance));
  Train();
  EXPECT_EQ(TextAt(kLoaderText), "Match complete! Training was a success!");
  EXPECT_FALSE(Visible("tabsComp"));
  ASSERT_TRUE(Visible(kResults)) << ui_->DumpTree();
  EXPECT_EQ(TextAt(kResults + "/Panel/Body/trainResultsText"), "Cruz Control KINDA GOT BETTER!");
  EXPECT_EQ(CoinsIn(TextAt(kBalance)), coins - CoinsIn(fee)) << "the header's balance is lower by the fee";
  EXPECT_EQ(ServerCoins(), coins - CoinsIn(fee));
  // Read from the database after the training. It serves twice: it must exceed the 120 the
  // wrestler began with, and the recap on screen must add up to the same number.
  const int64_t statsSum =
      ScalarOf("SELECT highflying + powerhouse + brawling + technical FROM wrestlers WHERE id = ?", cruz);
  EXPECT_GT(statsSum, 4 * 30) << "the training raised a stat";

  Tap(kResults + "/Panel/Body/HideTrainingResults");
  EXPECT_FALSE(Visible(kResults));
  EXPECT_TRUE(Visible("tabsComp"));
  EXPECT_TRUE(Visible(kWrap + "/trainBtn")) << "the pairing stays";
  // Read from the component's own data, so this shows that the pairing was updated and not left
  // with the stats from before the training.
  const Models::WrestlerStats& recap = *Screen().wrestlerRecapStatsView->wrestlerStats;
  EXPECT_EQ(recap.highflying + recap.powerhouse + recap.brawling + recap.technical, statsSum)
      << "the recap shows the new stats";

  // Done: the pairing is gone, the pick buttons are back.
  Tap(kWrap + "/doneBtn");
  Pass(0);
  EXPECT_TRUE(Visible(kPickWrestler));
  EXPECT_TRUE(Visible(kPickTrainer));
  EXPECT_FALSE(Visible(kCost));

  // The help was seen against this server: it does not come back.
  Tap("tabsComp/Tabs/WrestlersTab");
  // Leaving the tab and coming back opens it a second time, the case in which the help must stay
  // away.
  Tap("tabsComp/Tabs/TrainTab");
  EXPECT_FALSE(Visible(kTab + "/trainHelpModal"));
  EXPECT_TRUE(Visible(kPickWrestler));
}

TEST_F(TrainingGameTest, ATrainingOfASeededServerFindsAMoveCard) {
  EnterMain();
  AddWrestler({"Cruz Control"});
  // Retired and a trainer, with the fee at 1,000, the least a player pays for using a trainer of
  // their own.
  AddWrestler({"Coach Iron", true, true, 1000});
  // With this seed the next training's roll (one in five otherwise) finds a
  // card. Should a change to the server's draws end that, a search over
  // seeds from here finds another.
  StopServer();
  // The seed is set while the server is down and takes effect at the start. The wrestlers were
  // added before, so the rolls that made them use up none of the new seed's draws, and they are
  // still there after the restart. Another draw on the server before Train() would shift the
  // result.
  serverSeed = 7;
  StartServer();
  OpenTraining();
  PickFirstWrestler();
  Tap(kPickTrainer);
  // The trainer picker opens on the public list, so one's own trainer has to be reached through
  // this button.
  Tap(kPicker + "/myTrainersBtn");
  Tap(kItem + "/useBtn");
  EXPECT_EQ(TextAt(kCost + "/trainCostText"), "1,000");
  EXPECT_EQ(TextAt(kCost + "/trainHelpText"), "Pay the minimum fee for using your own trainers");
  const int32_t coins = CoinsIn(TextAt(kBalance));
  Train();

  ASSERT_TRUE(Visible(kFoundCard)) << "the seed found no card";
  std::string move;
  {
    GameServer::World& world = server_->world();
    // The block ends before the next taps, so the lock is free again when the server has to answer
    // the client.
    std::lock_guard lock(world.Lock());
    auto q = world.db().Run("SELECT m.name FROM user_move_cards c JOIN move_cards m ON m.id = c.move_card_id "
                            "WHERE c.user_id = ? ORDER BY c.id DESC LIMIT 1",
                            PlayerId());
    // With no row the name stays empty and the check below fails, instead of comparing the card
    // with nothing.
    if (q.Next()) move = q.Text(0);
  }
  EXPECT_FALSE(move.empty());
  EXPECT_EQ(TextAt(kFoundCard + "/Panel/Body/moveCardView/moveNameText"), move);
  EXPECT_TRUE(Visible(kResults)) << "the results wait under the card";
  EXPECT_EQ(CoinsIn(TextAt(kBalance)), coins - 1000) << "one's own trainer costs the minimum";
  Tap(kFoundCard + "/Panel/Body/HideFoundCard");
  EXPECT_FALSE(Visible(kFoundCard));
  // The card lies over the results, so it is closed first; the tabs come back only when both are
  // gone.
  Tap(kResults + "/Panel/Body/HideTrainingResults");
  EXPECT_TRUE(Visible("tabsComp"));
  EXPECT_TRUE(Visible(kWrap));
}

TEST_F(TrainingGameTest, AnOwnTrainersPublicFeeIsCheckedBeforeItIsSent) {
  EnterMain();
  int64_t coach = AddWrestler({"Coach Iron", true, true, 1000});
  OpenTraining();
  Tap(kPickTrainer);
  Tap(kPicker + "/myTrainersBtn");
  EXPECT_EQ(TextAt(kPicker + "/pickWrestlerModalTitle"), "Showing My Trainers");
  EXPECT_FALSE(Visible(kItem + "/priceText"));
  Tap(kItem + "/publicBtn");
  ASSERT_TRUE(Visible(kSettings));
  EXPECT_TRUE(Visible(kSettings + "/isPrivateOnBtn")) << "a new trainer is private";

  struct Case {
    const char* what;
    bool makePublic;
    const char* fee;
    // When set, the fee is refused on the screen with this text and the stored values stay as they
    // were.
    const char* error;  // null when sent
    int storedPublic, storedFee;
  };
  // The rows share one trainer and run in this order, so each starts from what the last one
  // stored. 999 and 50001 lie just outside the limits and leave the first fee of 1,000; 1000 and
  // 50000 are the limits themselves and are accepted. The private row shows that a fee of 0 passes
  // when the trainer is not public.
  const Case cases[] = {
      {"public 999", true, "999", "The training fee must be at least 1,000 coins", 0, 1000},
      {"public 50001", true, "50001", "The training fee cannot exceed 50,000 coins", 0, 1000},
      {"public 1000", true, "1000", nullptr, 1, 1000},
      {"public 50000", true, "50000", nullptr, 1, 50000},
      {"private 0", false, "0", nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A saved fee closes the settings and a refused one leaves them open, so they are reopened
    // only when needed.
    if (!Visible(kSettings)) Tap(kItem + "/publicBtn");
    // The "Off" button of a choice is visible only while that choice is not selected. The first
    // row taps isPublicOffBtn; the second finds the trainer already set to public on the screen
    // and taps nothing.
    const std::string choice = c.makePublic ? "/isPublicOffBtn" : "/isPrivateOffBtn";
    if (Visible(kSettings + choice)) Tap(kSettings + choice);
    Type(kSettings + "/trainingFeeText", c.fee);
    Tap(kSettings + "/AttemptSetTrainer");
    if (c.error) {
      EXPECT_TRUE(Visible(kSettings + "/trainingFeeError"));
      EXPECT_EQ(TextAt(kSettings + "/trainingFeeError"), c.error);
      EXPECT_TRUE(Visible(kSettings));
    } else {
      EXPECT_EQ(TextAt(kLoaderText), "Complete");
      EXPECT_FALSE(Visible(kSettings));
    }
    // Checked for refused rows too, where an unchanged record shows that nothing reached the
    // database.
    EXPECT_EQ(ScalarOf("SELECT is_public FROM wrestlers WHERE id = ?", coach), c.storedPublic);
    EXPECT_EQ(ScalarOf("SELECT training_fee FROM wrestlers WHERE id = ?", coach), c.storedFee);
    Pass(2.5);
  }
  EXPECT_FALSE(Visible("ErrorModal/modal"));
}

TEST_F(TrainingGameTest, ANewPlayerHasNobodyToPickAndNoTrainersYet) {
  EnterMain();
  OpenTraining();
  Tap(kPickWrestler);
  EXPECT_EQ(TextAt(kPicker + "/pickWrestlerModalTitle"), "Choose a Wrestler To Train");
  EXPECT_FALSE(Visible(kItem));
  EXPECT_FALSE(Visible(kPicker + "/noTrainersText")) << "the wrestler picker has no empty view";
  Tap(kPicker + "/HidePicker");
  Tap(kPickTrainer);
  Tap(kPicker + "/myTrainersBtn");
  // The empty view belongs to the player's own list. Switching to all trainers must hide it again,
  // since the seeded world has public ones.
  EXPECT_TRUE(Visible(kPicker + "/noTrainersText/Empty"));
  EXPECT_EQ(TextAt(kPicker + "/noTrainersText/Empty/Heading"), "No trainers yet");
  Tap(kPicker + "/allTrainersBtn");
  EXPECT_FALSE(Visible(kPicker + "/noTrainersText"));
  EXPECT_TRUE(Visible(kItem));
  Tap(kPicker + "/HidePicker");
  EXPECT_TRUE(Visible("tabsComp"));
}

TEST_F(TrainingGameTest, ATrainingThePlayerCannotAffordShowsTheServersMessage) {
  EnterMain();
  AddWrestler({"Cruz Control"});
  OpenTraining();
  PickFirstWrestler();
  Tap(kPickTrainer);
  int32_t fee = CoinsIn(TextAt(kItem + "/priceText"));
  Tap(kItem + "/useBtn");
  // Lowered only after the pairing is made, so the screen accepts the choice and the refusal comes
  // from the server. One coin under the fee is the closest amount that must fail.
  SetCoins(fee - 1);
  Train();
  // Unlike a store purchase, the refusal is shown in the loader's message, so neither the
  // cannot-afford pop-up nor the error pop-up may open. The pairing stays, and the player can try
  // again.
  EXPECT_EQ(TextAt(kLoaderText), "Not enough coins.");
  EXPECT_FALSE(Visible("Panel/CantAffordModal(Clone)"));
  EXPECT_FALSE(Visible("ErrorModal/modal"));
  EXPECT_TRUE(Visible(kWrap + "/trainBtn"));
  EXPECT_TRUE(Visible("tabsComp"));
  EXPECT_EQ(ServerCoins(), fee - 1);
}
