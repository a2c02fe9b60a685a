/*
 * Tests the training tab along a player's way through it: help, loading the lists, picking a
 * trainee and a trainer, training and the results. A second group covers the settings in the row
 * of a player's own trainer, and a last test covers how the fee is parsed. Tests set the peer's
 * replies, open a tab, act through the screen or a row, and call Settle before reading the
 * outcome. Settings, replies, hit counts and the shell's tab bar outlast a tab, so cases that
 * reopen it destroy the old children and reset what they depend on.
 */
#include <functional>
#include <string>
#include <vector>

#include "models/card.h"
#include "models/wrestler.h"
#include "training_fixture.h"

namespace {
constexpr const char* kTrainers = "/api/wrestler/getTrainers";
constexpr const char* kTrain = "/api/wrestler/trainWrestler";
constexpr const char* kSetTrainer = "/api/wrestler/setTrainer";

// The player (user 1): an active wrestler, a retired one, and a trainer of
// their own whose fee is above the minimum; another player's public trainer.
const TrainingWrestler kCruz{.id = 11, .name = "Cruz Control"};
// The empty name leads to the fallback text of the results, and shows that a nameless wrestler can
// still be listed and picked.
const TrainingWrestler kUnnamed{.id = 12, .name = ""};
// Retired but not flagged as a trainer; picking it must still fill the trainer's place.
const TrainingWrestler kRetiredOwn{.id = 13, .name = "Old Bull", .retired = 1};
// The fee of 5000 is there to be passed over: pairing with an own trainer costs 1,000.
const TrainingWrestler kOwnTrainer{.id = 21, .name = "Coach Iron", .retired = 1, .isTrainer = 1, .trainingFee = 5000};
const TrainingWrestler kPublicTrainer{
    .id = 31, .name = "Silas Thorne", .retired = 1, .isTrainer = 1, .isPublic = 1, .trainingFee = 12500, .owner = 2};

// Against the fixture's 41, 32, 23 and 14, technical grows by 3 and brawling by 2, so two gains
// must show and two must not.
constexpr const char* kNewStats = R"("new_stats":{"technical":44,"highflying":32,"brawling":25,"powerhouse":14})";
constexpr const char* kCard =
    R"("card":{"id":5,"damage":17,"move_card":{"id":3,"name":"Suplex","move_card_type_id":1,"max_damage":20}})";
// Each optional part brings its own leading comma, so all four combinations are valid JSON. With
// neither part the result is {"status":0}.
std::string TrainReply(bool card, bool stats) {
  std::string body = R"({"status":0)";
  if (stats) body += std::string(",") + kNewStats;
  if (card) body += std::string(",") + kCard;
  return body + "}";
}
}  // namespace

class TrainingTest : public ScreenTest {
 protected:
  // Defaults for the class; the training reply carries stats but no card. A test that needs
  // another reply sets it before the request goes out.
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kTrainers, TrainersReply({kCruz, kUnnamed, kRetiredOwn}, {kOwnTrainer}, {kPublicTrainer}));
    peer.Reply(kTrain, TrainReply(false, true));
    peer.Reply(kSetTrainer, R"({"status":0})");
    peer.Reply(kBalance, BalanceReply(12500));
  }
  // Makes the tab as the tab bar does (Render right after cloning), with
  // the help already seen unless `seenHelp` is false, and lets its fetch end.
  TrainingViews OpenTab(bool seenHelp = true) {
    // Passing false does not clear the setting, it only leaves it as it is.
    if (seenHelp) settings->SetInt("trainHelp", 1);
    TrainingViews t = BuildTraining(*views.tabContainer);
    // Recording starts before Settle, so a failure of the first fetch is caught too.
    RecordFailuresAndCoins(*t.screen, events);
    t.screen->Render();
    Settle();
    return t;
  }
  std::vector<WrestlerTrainerComponent*> Items(const TrainingViews& t) const {
    std::vector<WrestlerTrainerComponent*> items;
    // The container is shared, so these are the rows of whichever list was rendered last. The
    // pointers hold only until the next render.
    for (View* v : t.trainers->scrollListContent->Children()) items.push_back(v->GetComponent<WrestlerTrainerComponent>());
    return items;
  }
  std::vector<std::string> ItemNames(const TrainingViews& t) const {
    std::vector<std::string> names;
    for (WrestlerTrainerComponent* item : Items(t)) names.push_back(item->wrestler->name);
    return names;
  }
  // Picks the listed item named `name` from the list the picker shows.
  void PickItem(const TrainingViews& t, const std::string& name) {
    // Takes the first match, so of two rows with the same name the earlier is picked. Without a
    // match the failure is recorded and the test goes on.
    for (WrestlerTrainerComponent* item : Items(t))
      if (item->wrestler->name == name) return item->WrestlerSelectedEvent();
    ADD_FAILURE() << name << " is not listed";
  }
  // Pairs Cruz Control with the public trainer.
  void Pair(const TrainingViews& t) {
    // Relies on a new tab, where PickTrainers opens the public list. After ShowMyTrainers it would
    // open the player's own, and Silas Thorne would not be found.
    t.screen->PickWrestlers();
    PickItem(t, kCruz.name);
    t.screen->PickTrainers();
    PickItem(t, kPublicTrainer.name);
  }
  bool TabsShown() const { return Shown(views.shell->tabsComp); }

  std::vector<std::string> events;
};

TEST_F(TrainingTest, TheHelpShowsOnTheFirstVisitAgainstThisServerAndTheFetchFollowsRender) {
  // Built without OpenTab, so that the state between Render and the reply can be seen.
  TrainingViews t = BuildTraining(*views.tabContainer);
  TrainComponent& s = *t.screen;
  s.Render();
  EXPECT_TRUE(Shown(s.trainHelpModal));
  for (const Ref<View>* b : {&s.noTrainBtn, &s.pickTrainerBtn, &s.pickWrestlerBtn}) EXPECT_FALSE(Shown(*b));
  // One frame with the clock left where it is: the fetch goes out, but its reply is still pending.
  app.RunFrame(app.Now());  // the tab starts
  EXPECT_EQ(LoaderText(), TrainComponent::kRetrieving);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(LoaderText(), TrainComponent::kLoaded);
  EXPECT_EQ(LoaderIcon(), 1);
  ASSERT_TRUE(s.myWrestlers && s.myTrainers && s.allTrainers);
  EXPECT_EQ(s.myWrestlers->size(), 3u);
  EXPECT_TRUE(Shown(s.trainHelpModal)) << "the fetch does not render a tab that was not reset";

  s.HideHelper();
  EXPECT_FALSE(Shown(s.trainHelpModal));
  EXPECT_EQ(settings->GetInt("trainHelp"), 1);
  for (const Ref<View>* b : {&s.noTrainBtn, &s.pickTrainerBtn, &s.pickWrestlerBtn}) EXPECT_TRUE(Shown(*b));

  // Settings outlive the tab. OpenTab(false) writes nothing, so the 1 stored by HideHelper is what
  // keeps the help closed.
  views.tabContainer->DestroyChildren();
  TrainingViews again = OpenTab(false);
  EXPECT_FALSE(Shown(again.screen->trainHelpModal));
  EXPECT_TRUE(Shown(again.screen->pickWrestlerBtn));
}

TEST_F(TrainingTest, AFailedFetchReachesTheSceneAndTheLoader) {
  // Each case ends with the loader's text and icon: an HTTP error leaves the loading text with
  // icon 0, and a refusal shows its message with icon 2.
  const ReplyCase cases[] = {
      {"HTTP error", "{}", 502, {"server failure"}, TrainComponent::kRetrieving, 0},
      {"refusal", R"({"status":-3,"message":"Training is closed today."})", 200, {"logic Training is closed today."},
       "Training is closed today.", 2},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    views.tabContainer->DestroyChildren();
    peer.Reply(kTrainers, c.body, c.status);
    TrainingViews t = OpenTab();
    ExpectReported(c, events);
    EXPECT_FALSE(t.screen->myWrestlers);
    // Lets the loader close, so its message does not run into the next case.
    LetLoaderClose();
  }
}

TEST_F(TrainingTest, ThePickerShowsEachListWithItsTitleAndHidesTheTabs) {
  TrainingViews t = OpenTab();
  TrainComponent& s = *t.screen;
  // The steps share one screen and their order matters: the same PickTrainers call gives the
  // public list at first and the player's own after ShowMyTrainers.
  struct Step {
    const char* what;
    std::function<void()> run;
    std::string title;
    std::vector<std::string> items;
    // Each button offers the trainer list not on show, so the wrestler picker has neither.
    bool myTrainersBtn, allTrainersBtn;
  };
  const std::vector<Step> steps = {
      // The first trainer list of the tab's life is the public one.
      {"trainers", [&] { s.PickTrainers(); }, "Showing Public Trainers", {"Silas Thorne"}, true, false},
      {"my trainers", [&] { s.ShowMyTrainers(); }, "Showing My Trainers", {"Coach Iron"}, false, true},
      {"wrestlers", [&] { s.PickWrestlers(); }, "Choose a Wrestler To Train", {"Cruz Control", "", "Old Bull"}, false, false},
      // The picker remembers the trainer list last asked for.
      {"trainers again", [&] { s.PickTrainers(); }, "Showing My Trainers", {"Coach Iron"}, false, true},
      {"public trainers", [&] { s.ShowAllTrainers(); }, "Showing Public Trainers", {"Silas Thorne"}, true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_TRUE(Shown(s.pickWrestlerModal));
    EXPECT_FALSE(TabsShown());
    EXPECT_FALSE(Shown(views.shell->inboxComp));
    EXPECT_EQ(s.pickWrestlerModalTitle->text, step.title);
    EXPECT_EQ(ItemNames(t), step.items) << "the list is emptied before each render";
    EXPECT_EQ(Shown(s.myTrainersBtn), step.myTrainersBtn);
    EXPECT_EQ(Shown(s.allTrainersBtn), step.allTrainersBtn);
    EXPECT_FALSE(Shown(t.trainers->noTrainersText));
    // Hiding brings the tabs back, so the next step has to hide them itself to pass.
    s.HidePicker();
    EXPECT_FALSE(Shown(s.pickWrestlerModal));
    EXPECT_TRUE(TabsShown());
  }
}

TEST_F(TrainingTest, EachItemShowsTheButtonsOfWhatItIs) {
  TrainingWrestler foreignPrivate = kPublicTrainer;
  foreignPrivate.owner = 0;  // no owner sent: never taken for the player's own
  // The two trainers in the public list share id 31 and a name and differ only in the owner, so
  // the cases below find them by position.
  peer.Reply(kTrainers, TrainersReply({kCruz}, {kOwnTrainer}, {kPublicTrainer, foreignPrivate}));
  TrainingViews t = OpenTab();
  struct Case {
    const char* what;
    std::function<void()> open;
    size_t index;
    bool price, use, train, publicSettings;
    std::string priceText;
  };
  const Case cases[] = {
      {"a wrestler to train", [&] { t.screen->PickWrestlers(); }, 0, false, false, true, false, ""},
      {"the player's trainer", [&] { t.screen->ShowMyTrainers(); }, 0, false, true, false, true, ""},
      {"another player's trainer", [&] { t.screen->ShowAllTrainers(); }, 0, true, true, false, false, "12,500"},
      {"a trainer without an owner", [&] { t.screen->ShowAllTrainers(); }, 1, true, true, false, false, "12,500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    app.RunFrame(app.Now());  // the items start
    // Stops before the index is used on a list that is too short.
    ASSERT_GT(Items(t).size(), c.index);
    WrestlerTrainerComponent& item = *Items(t)[c.index];
    EXPECT_EQ(Shown(item.priceText->GetView()), c.price);
    if (c.price) {
      EXPECT_EQ(item.priceText->text, c.priceText);
    }
    EXPECT_EQ(Shown(item.useBtn), c.use);
    EXPECT_EQ(Shown(item.trainBtn), c.train);
    EXPECT_EQ(Shown(item.publicBtn), c.publicSettings);
    EXPECT_TRUE(Shown(item.wrestlerView));
    EXPECT_EQ(CardOn(item.wrestlerView).wrestler, item.wrestler);
    EXPECT_TRUE(item.ParentUIContainer.Is(t.trainers->scrollListContent.Get())) << "answered with its list";
    // ActiveSelf ignores the parents, which matters because publicWrap is still closed and Shown
    // would be false for all four. A trainer that is not public has "public off" and "private on"
    // active; rows without these settings have none.
    for (const Ref<View>* toggle : {&item.isPublicOnBtn, &item.isPublicOffBtn, &item.isPrivateOnBtn, &item.isPrivateOffBtn})
      EXPECT_EQ((*toggle)->ActiveSelf(), c.publicSettings && (toggle == &item.isPublicOffBtn || toggle == &item.isPrivateOnBtn));
    t.screen->HidePicker();
  }
}

TEST_F(TrainingTest, TwoPicksInAnyOrderMakeThePairingAndItsCost) {
  struct Case {
    const char* what;
    // Each pick: the list to open (wrestlers, public or my trainers) and the item.
    std::vector<std::pair<const char*, std::string>> picks;
    int trainee, trainer;  // ids, 0 for none
    bool cost;
    std::string costText, helpText;
  };
  // The ids are 11 for Cruz Control, 12 for the unnamed wrestler, 13 for Old Bull, 21 for Coach
  // Iron and 31 for Silas Thorne. A cost appears only when both places are filled.
  const Case cases[] = {
      {"wrestler, then a public trainer", {{"wrestlers", "Cruz Control"}, {"public", "Silas Thorne"}}, 11, 31, true,
       "12,500", "5% King Tax will be deducted."},
      {"an own trainer, then the wrestler: the minimum whatever its fee",
       {{"mine", "Coach Iron"}, {"wrestlers", "Cruz Control"}}, 11, 21, true, "1,000",
       "Pay the minimum fee for using your own trainers"},
      {"a retired wrestler of the player's own list becomes the trainer", {{"wrestlers", "Old Bull"}}, 0, 13, false, "", ""},
      {"only a wrestler", {{"wrestlers", "Cruz Control"}}, 11, 0, false, "", ""},
      {"a second trainer replaces the first", {{"public", "Silas Thorne"}, {"mine", "Coach Iron"}, {"wrestlers", ""}}, 12,
       21, true, "1,000", "Pay the minimum fee for using your own trainers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    views.tabContainer->DestroyChildren();
    TrainingViews t = OpenTab();
    TrainComponent& s = *t.screen;
    for (const auto& [list, name] : c.picks) {
      // Made a std::string because == on two char pointers would compare addresses, not text.
      std::string l = list;
      if (l == "wrestlers") s.PickWrestlers();
      if (l == "public") s.ShowAllTrainers();
      if (l == "mine") s.ShowMyTrainers();
      PickItem(t, name);
      EXPECT_FALSE(Shown(s.pickWrestlerModal));
      EXPECT_TRUE(TabsShown());
    }
    // 0 can stand for an empty place because no wrestler here has that id.
    EXPECT_EQ(s.wrestlerToTrain ? s.wrestlerToTrain->id : 0, c.trainee);
    EXPECT_EQ(s.chosenTrainer ? s.chosenTrainer->id : 0, c.trainer);
    EXPECT_EQ(Shown(s.wrestlerRecapModal), c.trainee != 0);
    EXPECT_EQ(Shown(s.pickWrestlerBtn), c.trainee == 0);
    EXPECT_EQ(Shown(s.trainerRecapModal), c.trainer != 0);
    EXPECT_EQ(Shown(s.pickTrainerBtn), c.trainer == 0);
    if (c.trainer != 0) {
      EXPECT_EQ(s.trainerRecapName->text, s.chosenTrainer->name);
      // Compares the object, not its numbers: the recap must show the trainer's own stats.
      EXPECT_EQ(s.trainerRecapStatsView->wrestlerStats, s.chosenTrainer->wrestlerStats);
      EXPECT_EQ(s.trainerRecapStatsView->maxTechnical, 80);
      EXPECT_EQ(s.trainerHeadView->wrestlerAvatar, s.chosenTrainer->wrestlerAvatar);
    }
    if (c.trainee != 0) {
      EXPECT_EQ(s.wrestlerRecapName->text, s.wrestlerToTrain->name);
      EXPECT_EQ(s.wrestlerRecapStatsView->wrestlerStats, s.wrestlerToTrain->wrestlerStats);
    }
    EXPECT_EQ(Shown(s.trainCostWrap), c.cost);
    EXPECT_EQ(Shown(s.doneBtn), c.cost);
    EXPECT_EQ(Shown(s.trainBtn), c.cost);
    // Takes the place of trainBtn, so exactly one of the two is shown.
    EXPECT_EQ(Shown(s.noTrainBtn), !c.cost);
    if (c.cost) {
      EXPECT_EQ(s.trainCostText->text, c.costText);
      EXPECT_EQ(s.trainHelpText->text, c.helpText);
    }
  }
}

// Whatever the reply brings replaces the pairing on screen: a card or stats hide the wrap and the
// tabs, while a reply with neither leaves both in view.
TEST_F(TrainingTest, WhatATrainingShowsAndWhereClosingItLeadsForEachReplyShape) {
  struct Case {
    const char* what;
    bool card, stats;
    bool tabsAfterReply;
    // After closing what the reply showed (the card first, then the results).
    bool wrapAfterClosing, tabsAfterClosing;
  };
  const Case cases[] = {
      // As the training's rules have it: closing the card alone brings back
      // neither the pairing nor the tabs.
      {"card only", true, false, false, false, false},
      {"stats only", false, true, false, true, true},
      {"card and stats", true, true, false, true, true},
      {"neither", false, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    views.tabContainer->DestroyChildren();
    // The card-only case ends with the tabs hidden, so they are put back before each case.
    views.shell->ShowTabs();
    TrainingViews t = OpenTab();
    TrainComponent& s = *t.screen;
    Pair(t);
    // Kept here because closing the results gives the trainee a new stats object.
    Ptr<Models::WrestlerStats> before = s.wrestlerToTrain->wrestlerStats;
    // Read after pairing, so the difference below belongs to the training alone.
    int balances = peer.Hits(kBalance);
    peer.Reply(kTrain, TrainReply(c.card, c.stats));
    s.AttemptTrainWrestler();
    EXPECT_EQ(LoaderText(), TrainComponent::kTraining);
    Settle();
    EXPECT_EQ(peer.Field(kTrain, "wrestler_id"), "11");
    EXPECT_EQ(peer.Field(kTrain, "trainer_id"), "31");
    EXPECT_EQ(LoaderText(), TrainComponent::kTrained);
    EXPECT_EQ(LoaderIcon(), 1);
    EXPECT_EQ(peer.Hits(kBalance), balances + 1) << "the balance is refreshed";
    EXPECT_EQ(TabsShown(), c.tabsAfterReply);
    EXPECT_EQ(Shown(s.trainingWrap), !c.card && !c.stats);
    EXPECT_EQ(Shown(s.foundCardModal), c.card);
    EXPECT_EQ(Shown(s.moveCardView->GetView()), c.card);
    EXPECT_EQ(Shown(s.trainResultsModal), c.stats);
    if (c.card) {
      EXPECT_EQ(s.moveCardView->moveNameText->text, "Suplex");
      EXPECT_EQ(s.moveCardView->damage, 17);
      EXPECT_FALSE(s.moveCardView->isPinAttempt);
    }
    if (c.stats) {
      EXPECT_EQ(s.trainResultsText->text, "Cruz Control KINDA GOT BETTER!");
      EXPECT_EQ(s.previousStatsView->wrestlerStats, before);
      ASSERT_TRUE(s.newStatsView->wrestlerStats);
      EXPECT_EQ(s.newStatsView->wrestlerStats->technical, 44);
      EXPECT_EQ(s.newStatsView->maxTechnical, 80);
      EXPECT_EQ(s.previousStatsView->maxPowerhouse, 50);
      // 41 -> 44 and 23 -> 25 grew; 32 and 14 stayed.
      EXPECT_TRUE(Shown(s.technicalGain));
      EXPECT_TRUE(Shown(s.brawlingGain));
      EXPECT_FALSE(Shown(s.highflyingGain));
      EXPECT_FALSE(Shown(s.powerhouseGain));
    }

    // The card is closed first because it lies over the results, which must still be open once it
    // is gone.
    if (c.card) {
      s.HideFoundCard();
      EXPECT_FALSE(Shown(s.foundCardModal));
      EXPECT_FALSE(Shown(s.moveCardView->GetView()));
      EXPECT_EQ(Shown(s.trainResultsModal), c.stats) << "the results wait under the card";
    }
    if (c.stats) s.HideTrainingResults();
    EXPECT_EQ(Shown(s.trainingWrap), c.wrapAfterClosing);
    EXPECT_EQ(TabsShown(), c.tabsAfterClosing);
    // Closing the results is the step that gives the trainee the new stats. After a card alone, or
    // a reply with neither, the wrestler keeps the old ones.
    if (c.stats) {
      EXPECT_FALSE(Shown(s.trainResultsModal));
      EXPECT_EQ(s.wrestlerToTrain->wrestlerStats, s.newStats);
      EXPECT_EQ(s.wrestlerRecapStatsView->wrestlerStats, s.newStats) << "the recap shows the new stats";
      EXPECT_TRUE(Shown(s.trainBtn)) << "the pairing stays for another session";
    } else {
      EXPECT_EQ(s.wrestlerToTrain->wrestlerStats, before);
    }
    EXPECT_TRUE(events.empty());
    LetLoaderClose();
  }
}

// The default reply has stats, so the results open for both names. An empty name is replaced by
// "YOUR WRESTLER".
TEST_F(TrainingTest, TheResultsNameTheTrainee) {
  struct Case {
    std::string name;
    std::string text;
  };
  for (const Case& c : {Case{"Cruz Control", "Cruz Control KINDA GOT BETTER!"}, Case{"", "YOUR WRESTLER KINDA GOT BETTER!"}}) {
    SCOPED_TRACE(c.name);
    views.tabContainer->DestroyChildren();
    TrainingViews t = OpenTab();
    t.screen->PickWrestlers();
    PickItem(t, c.name);
    t.screen->ShowMyTrainers();
    PickItem(t, kOwnTrainer.name);
    t.screen->AttemptTrainWrestler();
    Settle();
    EXPECT_EQ(t.screen->trainResultsText->text, c.text);
    t.screen->HideTrainingResults();
  }
}

TEST_F(TrainingTest, ARefusedTrainingShowsItsMessageAndKeepsThePairing) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      // A lack of coins is a refusal like any other here.
      {"not enough coins", R"({"status":-7,"message":"You need 12,500 coins."})", {"logic You need 12,500 coins."}},
      {"other refusal", R"({"status":-1,"message":"That trainer is resting."})", {"logic That trainer is resting."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    views.tabContainer->DestroyChildren();
    TrainingViews t = OpenTab();
    Pair(t);
    peer.Reply(kTrain, c.body);
    int balances = peer.Hits(kBalance);
    t.screen->AttemptTrainWrestler();
    Settle();
    EXPECT_EQ(events, c.events);
    // The recorded event is "logic " followed by the message. Dropping those 6 characters leaves
    // the text the loader must show.
    EXPECT_EQ(LoaderText(), c.events.front().substr(6));
    EXPECT_EQ(LoaderIcon(), 2);
    EXPECT_EQ(peer.Hits(kBalance), balances);
    EXPECT_TRUE(Shown(t.screen->trainingWrap));
    EXPECT_TRUE(Shown(t.screen->trainBtn));
    EXPECT_TRUE(TabsShown());
    EXPECT_FALSE(Shown(t.screen->trainResultsModal));
    LetLoaderClose();
  }
  // Kept out of the table, whose checks cut a message out of the event: "server failure" carries
  // none.
  events.clear();
  peer.Reply(kTrain, "{}", 500);
  views.tabContainer->DestroyChildren();
  TrainingViews t = OpenTab();
  Pair(t);
  t.screen->AttemptTrainWrestler();
  Settle();
  EXPECT_EQ(events, std::vector<std::string>{"server failure"});
}

// Tries with nobody picked and then with only a trainee. Settle lets a request sent by mistake
// reach the peer before the count is read.
TEST_F(TrainingTest, TrainingWithoutAPairingSendsNothing) {
  TrainingViews t = OpenTab();
  t.screen->AttemptTrainWrestler();
  t.screen->PickWrestlers();
  PickItem(t, kCruz.name);
  t.screen->AttemptTrainWrestler();
  Settle();
  EXPECT_EQ(peer.Hits(kTrain), 0);
}

TEST_F(TrainingTest, ResetForgetsThePairingAndRendersOnceTheListsArriveAgain) {
  TrainingViews t = OpenTab();
  TrainComponent& s = *t.screen;
  Pair(t);
  int fetches = peer.Hits(kTrainers);
  s.resetTraining();
  EXPECT_FALSE(s.wrestlerToTrain);
  EXPECT_FALSE(s.chosenTrainer);
  for (const Ref<View>* v : {&s.wrestlerRecapModal, &s.trainerRecapModal, &s.trainBtn, &s.trainCostWrap, &s.doneBtn})
    EXPECT_FALSE(Shown(*v));
  EXPECT_TRUE(Shown(s.trainingWrap));
  // The flag stays set until the lists arrive, and it makes their arrival render the tab. In the
  // help test above, where nothing was reset, the fetch alone renders nothing.
  EXPECT_TRUE(s.isReset);
  EXPECT_EQ(LoaderText(), TrainComponent::kRetrieving);
  Settle();
  EXPECT_EQ(peer.Hits(kTrainers), fetches + 1);
  EXPECT_FALSE(s.isReset);
  for (const Ref<View>* b : {&s.noTrainBtn, &s.pickTrainerBtn, &s.pickWrestlerBtn}) EXPECT_TRUE(Shown(*b));
}

TEST_F(TrainingTest, EmptyListsShowTheTrainersEmptyViewOnlyForTrainers) {
  // The lists are present but empty, so the fetch succeeds. The notice belongs to the trainer
  // lists, and opening the wrestler picker must take it away again.
  peer.Reply(kTrainers, TrainersReply({}, {}, {}));
  TrainingViews t = OpenTab();
  t.screen->PickTrainers();
  EXPECT_TRUE(Shown(t.trainers->noTrainersText));
  EXPECT_TRUE(Items(t).empty());
  t.screen->HidePicker();
  t.screen->PickWrestlers();
  EXPECT_FALSE(Shown(t.trainers->noTrainersText));
  EXPECT_TRUE(Items(t).empty());
  EXPECT_EQ(t.screen->pickWrestlerModalTitle->text, TrainComponent::kChooseWrestlerTitle);
}

// The public-trainer settings of a trainer of the player's own.
class TrainerSettingsTest : public TrainingTest {
 protected:
  // Renders the list anew, so a row from an earlier call must not be used afterwards. The frame
  // starts the row, which readies its toggles and fee. With an empty list, at(0) throws.
  WrestlerTrainerComponent& OwnTrainerItem(const TrainingViews& t) {
    t.screen->ShowMyTrainers();
    app.RunFrame(app.Now());
    return *Items(t).at(0);
  }
};

TEST_F(TrainerSettingsTest, TheFeeIsCheckedForAPublicTrainerOnlyAndAWrongNumberSendsNothing) {
  struct Case {
    const char* what;
    int setPublic;
    std::string fee;
    bool sent;
    std::string error;  // shown; empty for none
  };
  // A public fee must lie between 1000 and 50000, both included; a private one has no such limits,
  // so 0 and 120000 are sent. Text that is not a whole number stops either kind without an error
  // text.
  const Case cases[] = {
      {"public 999", 1, "999", false, WrestlerTrainerComponent::kFeeTooLow},
      {"public 1000", 1, "1000", true, ""},
      {"public 50000", 1, "50000", true, ""},
      {"public 50001", 1, "50001", false, WrestlerTrainerComponent::kFeeTooHigh},
      {"private 0", 0, "0", true, ""},
      {"private 120000", 0, "120000", true, ""},
      {"public 12a", 1, "12a", false, ""},
      {"private 12a", 0, "12a", false, ""},
      {"private empty", 0, "", false, ""},
      {"public 1,000", 1, "1,000", false, ""},
  };
  TrainingViews t = OpenTab();
  // Closes the loader left by the opening fetch, so that "nothing said" can be checked as an empty
  // text.
  LetLoaderClose();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WrestlerTrainerComponent& item = OwnTrainerItem(t);
    // An accepted setting is written into this model, so it carries over: after "public 1000" the
    // next case starts with a public trainer whose fee is 1000.
    Ptr<Models::Wrestler> trainer = item.wrestler;
    item.ShowPublicTrainerModal();
    EXPECT_TRUE(Shown(item.publicWrap));
    item.TogglePublic(c.setPublic);
    item.trainingFeeText->SetText(c.fee);
    int sends = peer.Hits(kSetTrainer);
    item.AttemptSetTrainer();
    EXPECT_EQ(Shown(item.trainingFeeError->GetView()), !c.error.empty());
    if (!c.error.empty()) {
      EXPECT_EQ(item.trainingFeeError->text, c.error);
    }
    if (c.sent) {
      EXPECT_EQ(LoaderText(), WrestlerTrainerComponent::kRegistering);
      Settle();
      EXPECT_EQ(peer.Hits(kSetTrainer), sends + 1);
      EXPECT_EQ(peer.Field(kSetTrainer, "trainer_id"), "21");
      EXPECT_EQ(peer.Field(kSetTrainer, "is_public"), std::to_string(c.setPublic));
      EXPECT_EQ(peer.Field(kSetTrainer, "training_fee"), c.fee);
      EXPECT_EQ(LoaderText(), WrestlerTrainerComponent::kComplete);
      EXPECT_EQ(LoaderIcon(), 1);
      EXPECT_FALSE(Shown(item.publicWrap));
      EXPECT_EQ(trainer->isPublic, c.setPublic);
      // Reached only for fees that were sent, which are whole numbers, so stoi has digits to read.
      EXPECT_EQ(trainer->trainingFee, std::stoi(c.fee));
      EXPECT_EQ(item.trainingFeeText->GetText(), c.fee) << "drawn again";
      EXPECT_EQ(item.isPublicOnBtn->ActiveSelf(), c.setPublic == 1);
      EXPECT_EQ(item.isPrivateOnBtn->ActiveSelf(), c.setPublic == 0);
    } else {
      Settle();
      EXPECT_EQ(peer.Hits(kSetTrainer), sends);
      EXPECT_EQ(LoaderText(), "") << "nothing said";
      EXPECT_TRUE(Shown(item.publicWrap));
      item.HidePublicTrainerModal();
      EXPECT_FALSE(Shown(item.publicWrap));
      EXPECT_FALSE(Shown(item.trainingFeeError->GetView()));
    }
    LetLoaderClose();
    t.screen->HidePicker();
  }
}

TEST_F(TrainerSettingsTest, TheTogglesShowOneChoiceAndAStoredPublicTrainerStartsPublic) {
  TrainingWrestler publicOwn = kOwnTrainer;
  publicOwn.isPublic = 1;
  peer.Reply(kTrainers, TrainersReply({kCruz}, {publicOwn}, {}));
  TrainingViews t = OpenTab();
  WrestlerTrainerComponent& item = OwnTrainerItem(t);
  EXPECT_EQ(item.setAsPublic, 1);
  EXPECT_EQ(item.trainingFee, 5000);
  // Written without a comma because the field is parsed again on sending, and "5,000" would not
  // pass as a whole number.
  EXPECT_EQ(item.trainingFeeText->GetText(), "5000");
  struct State {
    int toggle;
    bool publicOn, publicOff, privateOn, privateOff;
  };
  // The first state, -1, presses nothing and so checks what the stored trainer starts with. The
  // others act on the same row in turn; 7 ends up private, as 0 does.
  for (State st : {State{-1, true, false, false, true}, State{0, false, true, true, false}, State{1, true, false, false, true},
                   State{7, false, true, true, false}}) {
    SCOPED_TRACE(st.toggle);
    if (st.toggle >= 0) item.TogglePublic(st.toggle);
    EXPECT_EQ(item.setAsPublic, st.publicOn ? 1 : 0);
    EXPECT_EQ(item.isPublicOnBtn->ActiveSelf(), st.publicOn);
    EXPECT_EQ(item.isPublicOffBtn->ActiveSelf(), st.publicOff);
    EXPECT_EQ(item.isPrivateOnBtn->ActiveSelf(), st.privateOn);
    EXPECT_EQ(item.isPrivateOffBtn->ActiveSelf(), st.privateOff);
  }
}

TEST_F(TrainerSettingsTest, ARefusedSettingRaisesItsEventWithoutALoaderMessage) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    std::string event;
  };
  const Case cases[] = {
      {"refusal", R"({"status":-1,"message":"That wrestler is not a trainer."})", 200, "logic That wrestler is not a trainer."},
      {"not enough coins", R"({"status":-7,"message":"No coins."})", 200, "logic No coins."},
      {"HTTP error", "{}", 503, "server failure"},
  };
  TrainingViews t = OpenTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WrestlerTrainerComponent& item = OwnTrainerItem(t);
    std::vector<std::string> seen;
    // Recorded on the row, not on the screen, because the row sends this request and raises its
    // failures.
    RecordFailures(item, seen);
    peer.Reply(kSetTrainer, c.body, c.status);
    item.ShowPublicTrainerModal();
    item.TogglePublic(1);
    // Within the allowed range, so the request goes out and the peer's refusal is what gets
    // tested.
    item.trainingFeeText->SetText("2500");
    item.AttemptSetTrainer();
    Settle();
    EXPECT_EQ(seen, std::vector<std::string>{c.event});
    EXPECT_EQ(LoaderText(), WrestlerTrainerComponent::kRegistering) << "the refusal is not shown in the loader";
    EXPECT_EQ(LoaderIcon(), 0);
    EXPECT_TRUE(Shown(item.publicWrap)) << "the settings stay open";
    // The model keeps its old values, not the 2500 just typed: a refused setting must not reach
    // it.
    EXPECT_EQ(item.wrestler->isPublic, 0);
    EXPECT_EQ(item.wrestler->trainingFee, 5000);
    LetLoaderClose();
    t.screen->HidePicker();
  }
}

// Blanks around the number and a single sign are accepted; blanks or commas inside it, a fraction,
// two signs or no digits are not. 2147483647 is the largest int32_t, so one more gives no value
// instead of wrapping round.
TEST(WholeNumber, ReadsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    // An optional keeps "not a number" apart from a real 0, which is a valid fee for a private
    // trainer.
    std::optional<int32_t> value;
  };
  const Case cases[] = {{"1000", 1000},  {" 25 ", 25},      {"+7", 7},          {"-5", -5},   {"0", 0},
                        {"12a", {}},     {"1,000", {}},     {"", {}},           {"  ", {}},   {"1.5", {}},
                        {"+-5", {}},     {"2147483647", 2147483647},          {"2147483648", {}}, {"1 000", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrestlerTrainerComponent::ParseWholeNumber(c.text), c.value);
  }
}
