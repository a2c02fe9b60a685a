/*
 * Plays one hired wrestler through the roster and profile screens and compares what the client
 * shows with what the server holds. Each test hires its own wrestler in a fresh world, so the
 * unindexed row paths can mean only that one. The long test is a single chain: entry, withdrawal,
 * retirement and training each start from the state the step before left, so its steps can't be
 * reordered. Loader messages are read soon after the action that causes them, and the longer Pass
 * calls between steps let pop-ups and banners run their course.
 */
#include <string>

#include "e2e_fixture.h"
#include "platform/culture.h"
#include "platform/view.h"

namespace {
const std::string kRoster = "TabContent/WrestlersComponent(Clone)";
// These strings are built from one another at start-up, in the order written, so a path must stay
// below the ones it uses.
const std::string kRow = kRoster + "/RenderMyWrestlers/Content/MyWrestler(Clone)";
const std::string kNaming = "Panel/NameWrestlerModal(Clone)";
const std::string kNamingBody = kNaming + "/Frame/Panel/Body";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";
const std::string kProfile = "Panel/WrestlerProfileComponent(Clone)";
const std::string kBody = kProfile + "/Frame/Body";
const std::string kManage = kBody + "/Actions/Manage";
const std::string kUpcoming = kBody + "/NextShow/upcomingShowView";
const std::string kEntry = "Panel/EnterShowModal(Clone)";
const std::string kCards = kEntry + "/Frame/Panel/Body/ShowCards/RenderShowCards/Content";
const std::string kFee = kEntry + "/entryFeeModal/Panel/Body";
// The one regular show that asks the player for its fee.
const std::string kFeeShow = "Showdown";
}  // namespace

// A player's wrestler from the roster through its profile against the local
// server: naming, show entry and withdrawal, retirement, training, firing.
class ProfileGameTest : public GameTest {
 protected:
  void OpenProfileFromRow() {
    Tap(kRow + "/wrestlerView");
    ASSERT_TRUE(Visible(kProfile)) << ui_->DumpTree();
  }
  // Picks the card of the first row matching `which` in the entry pop-up
  // opened from the profile.
  void PickCard(const std::string& which) {
    // This button shows only while the wrestler has no upcoming show, so an earlier entry must be
    // withdrawn first.
    Tap(kBody + "/NextShow/NoShow/enterShowBtn");
    ASSERT_TRUE(Visible(kCards + "/ShowCard(Clone)")) << ui_->DumpTree();
    // Down the list, as a player looks for the card.
    const std::string pick = kCards + "/ShowCard(Clone)[" + which + "]/ShowCardSelectedEvent";
    // Calls the driver's Tap rather than the fixture's, because a miss is expected while the card
    // is out of view and mustn't fail the test. Each miss scrolls the list by 300 and tries again,
    // for at most six tries. A leading "!" in `which` picks the first row that doesn't match, so
    // "!Showdown" takes another show.
    for (int drag = 0; drag < 6 && !ui_->Tap(pick); ++drag)
      ASSERT_TRUE(ui_->Scroll(kEntry + "/Frame/Panel/Body/ShowCards/RenderShowCards", 300)) << ui_->DumpTree();
    // The driver's Tap doesn't wait, so the entry's reply is let in here.
    Pass(0);
  }
  void CloseEntry() {
    Tap(kEntry + "/Frame/Panel/Destroy");
    EXPECT_FALSE(Visible(kEntry));
  }
  // Withdraws from the upcoming show through its row and the question.
  void Withdraw() {
    // Needs the profile open on an entered wrestler named Mick Fury, since the question's text is
    // compared word for word.
    Tap(kUpcoming + "/withdrawBtn");
    ASSERT_TRUE(Visible(kProfile + "/confirmWithdrawModal"));
    EXPECT_EQ(TextAt(kProfile + "/confirmWithdrawModal/Panel/Body/Message"),
              "Are you sure you want to remove Mick Fury from this show?");
    Tap(kProfile + "/confirmWithdrawModal/Panel/Body/AttemptWithdrawFromShow");
    EXPECT_EQ(TextAt(kLoaderText), "Entry removed.");
    EXPECT_FALSE(Visible(kUpcoming));
    EXPECT_TRUE(Visible(kBody + "/NextShow/NoShow/enterShowBtn"));
  }
};

TEST_F(ProfileGameTest, AFreshHireIsNamedFromItsRosterRow) {
  EnterMain();
  HireFirstOffer();
  Tap(kRow + "/nameBtn");
  ASSERT_TRUE(Visible(kNaming));
  // The field is still empty, so the error appears beside it in the pop-up; the next attempt,
  // refused by the server, clears that error and answers in the loader alone.
  Tap(kNamingBody + "/AttemptNameWrestler");
  EXPECT_EQ(TextAt(kLoaderText), "Naming issue found...");
  EXPECT_TRUE(Visible(kNamingBody + "/errorTextWrap"));
  EXPECT_EQ(TextAt(kNamingBody + "/errorTextWrap/ErrorText"), "Enter a name.");

  // The server's own refusal shows in the loader, and the pop-up stays.
  Type(kNamingBody + "/nameText", "Rename Again");
  Tap(kNamingBody + "/AttemptNameWrestler");
  EXPECT_FALSE(Visible(kNamingBody + "/errorTextWrap"));
  EXPECT_EQ(TextAt(kLoaderText), "Pick a name without \"Rename\" in it.");
  EXPECT_TRUE(Visible(kNaming));

  Pass(2.5);
  Type(kNamingBody + "/nameText", "Mick Fury");
  Tap(kNamingBody + "/AttemptNameWrestler");
  EXPECT_EQ(TextAt(kLoaderText), "Name accepted!");
  EXPECT_FALSE(Visible(kNaming)) << "the pop-up closes itself";
  // No Pass comes between the tap and this check, so the row has to be redrawn within the tap's
  // own wait.
  EXPECT_EQ(TextAt(kRow + "/wrestlerView/wrestleName"), "Mick Fury") << "the row is drawn again at once";
  EXPECT_TRUE(Visible(kRow + "/enterShowBtn"));
  EXPECT_TRUE(Visible(kRow + "/movesBtn"));
  EXPECT_FALSE(Visible(kRow + "/nameBtn"));
}

TEST_F(ProfileGameTest, AWrestlerIsEnteredWithdrawnRetiredAndMadeATrainer) {
  EnterMain();
  HireFirstOffer();
  NameFirstRow("Mick Fury");
  OpenProfileFromRow();
  EXPECT_EQ(TextAt(kBody + "/Hero/nameText"), "Mick Fury");
  EXPECT_EQ(TextAt(kBody + "/Damage/damageText"), "0/100");
  EXPECT_EQ(TextAt(kBody + "/Record/WinsColumn/winsText"), "0");
  for (const char* shown : {"movesBtn", "matchResultsBtn", "gearBtn", "retireBtn", "fireBtn"})
    EXPECT_TRUE(Visible(kManage + "/" + shown)) << shown;
  EXPECT_FALSE(Visible(kManage + "/makeTrainerBtn"));
  EXPECT_FALSE(Visible(kUpcoming));

  // A show that names its own fee: entered at once.
  const int64_t before = ServerCoins();
  PickCard("!" + kFeeShow);
  EXPECT_FALSE(Visible(kEntry + "/entryFeeModal"));
  EXPECT_EQ(TextAt(kLoaderText), "Show entry confirmed!");
  EXPECT_EQ(TextAt("InAppNotificationsModal/modal/Title"), "Waiting to wrestle...");
  EXPECT_EQ(TextAt("InAppNotificationsModal/modal/Text"), "Mick Fury has entered a show.");
  // Which show comes first depends on the world's cards, so its name is read from the row and
  // later compared with the profile.
  const std::string entered = TextAt(kCards + "/ShowCard(Clone)[!" + kFeeShow + "]/showNameText");
  CloseEntry();
  ASSERT_TRUE(Visible(kUpcoming)) << "the profile shows the entry it was handed";
  EXPECT_EQ(TextAt(kUpcoming + "/showNameText"), entered);
  EXPECT_FALSE(Visible(kBody + "/NextShow/NoShow/enterShowBtn"));

  // The roster, fetched again as the profile closes, shows the entry.
  Pass(3.5);  // the banner, over the profile's header, goes
  Tap(kProfile + "/Frame/Header/Destroy");
  Pass(3.5);
  EXPECT_FALSE(Visible(kProfile));
  EXPECT_TRUE(Visible(kRow + "/awaitingMatchBtn")) << ui_->DumpTree();
  EXPECT_FALSE(Visible(kRow + "/enterShowBtn"));

  // An entered wrestler cannot retire: the server says why.
  Tap(kRow + "/awaitingMatchBtn");
  ASSERT_TRUE(Visible(kUpcoming)) << "the entry came back with the roster";
  Tap(kManage + "/retireBtn");
  Tap(kProfile + "/confirmRetireModal/Panel/Body/AttemptRetireWrestler");
  EXPECT_EQ(TextAt(kLoaderText), "Withdraw this wrestler from their show before they are retired.");
  EXPECT_TRUE(Visible(kProfile));
  Pass(2.5);
  Withdraw();
  EXPECT_EQ(ServerCoins(), before) << "a withdrawal refunds what the entry cost";
  Pass(2.5);

  // A show that asks for a fee: nothing goes until one is typed.
  PickCard(kFeeShow);
  ASSERT_TRUE(Visible(kFee + "/entryFeeText"));
  // Two tries that must not go through: an empty field, then "1.5k", which isn't accepted as a
  // number. The unchanged balance shows that neither cost anything.
  Tap(kFee + "/SubmitEntryFee");
  Type(kFee + "/entryFeeText", "1.5k");
  Tap(kFee + "/SubmitEntryFee");
  EXPECT_TRUE(Visible(kFee + "/entryFeeErrorWrap"));
  EXPECT_EQ(ServerCoins(), before) << "nothing was sent";
  // The grouping comma is accepted: "1,500" is charged as 1500, as the balance below confirms.
  Type(kFee + "/entryFeeText", "1,500");
  Tap(kFee + "/SubmitEntryFee");
  EXPECT_EQ(TextAt(kLoaderText), "Show entry confirmed!");
  EXPECT_EQ(ServerCoins(), before - 1500);
  EXPECT_TRUE(Visible(kFee)) << "the prompt stays up after the entry";
  // The prompt doesn't close itself after an entry, so it is dismissed before the pop-up beneath
  // it.
  Tap(kFee + "/CancelEntryFee");
  CloseEntry();
  EXPECT_EQ(TextAt(kUpcoming + "/showNameText"), "Saturday Showdown");
  Pass(3.5);
  Withdraw();
  EXPECT_EQ(ServerCoins(), before);
  Pass(2.5);

  // Retired: the profile closes, its confirmation stays readable while the
  // roster is fetched again, and the wrestler moves to the retired list.
  Tap(kManage + "/retireBtn");
  EXPECT_EQ(TextAt(kProfile + "/confirmRetireModal/Panel/Body/Message"),
            "Are you sure you want to retire Mick Fury? They will be available to use as a trainer going forward.");
  Tap(kProfile + "/confirmRetireModal/Panel/Body/AttemptRetireWrestler");
  EXPECT_FALSE(Visible(kProfile));
  // Long enough for frames to run after the profile closes, yet short enough that the loader still
  // holds its message.
  Pass(0.5);
  EXPECT_EQ(TextAt(kLoaderText), "Confirmed. Wrestler is now retired.");
  // The only wrestler has left the active list, so the empty notice takes its place.
  EXPECT_TRUE(Visible(kRoster + "/noWrestlersWrap/noActiveWrap"));
  Tap(kRoster + "/Toolbar/Toggle/ToggleRetired");
  // The same row path now reads the retired list, since the toggle swaps what the roster shows.
  ASSERT_TRUE(Visible(kRow)) << ui_->DumpTree();
  EXPECT_EQ(TextAt(kRow + "/wrestlerView/wrestleName"), "Mick Fury");
  Pass(2.5);

  // Made a trainer from its profile: the fee is paid, the balance follows.
  OpenProfileFromRow();
  EXPECT_TRUE(Visible(kBody + "/Hero/retiredTag"));
  EXPECT_TRUE(Visible(kManage + "/matchResultsBtn"));
  // Retirement removes the actions of an active wrestler; match results stay, and the trainer
  // button, hidden earlier, is now offered.
  for (const char* hidden : {"movesBtn", "gearBtn", "retireBtn", "fireBtn"})
    EXPECT_FALSE(Visible(kManage + "/" + hidden)) << hidden;
  EXPECT_FALSE(Visible(kBody + "/NextShow/NoShow/enterShowBtn"));
  const int64_t beforeTrainer = ServerCoins();
  Tap(kManage + "/makeTrainerBtn");
  Tap(kProfile + "/confirmBecomeTrainer/Panel/Body/AttemptSetWrestlerAsTrainer");
  EXPECT_EQ(TextAt(kLoaderText), "Confirmed.");
  EXPECT_FALSE(Visible(kManage + "/makeTrainerBtn"));
  EXPECT_TRUE(Visible(kBody + "/Hero/trainerIcon"));
  // Only a drop is required, so the test doesn't depend on the exact training fee.
  EXPECT_LT(ServerCoins(), beforeTrainer);
  // Formats the server's figure the way the header does, with grouping commas and no decimals:
  // 23500 would read "23,500". A stale header would differ.
  EXPECT_EQ(TextAt("Header/coinBalance/balanceText"), FormatNumber(static_cast<int32_t>(ServerCoins()), "n0"));
  Tap(kProfile + "/Frame/Header/Destroy");
  Pass(2.5);
  EXPECT_TRUE(Visible(kRow + "/wrestlerView/trainerIcon")) << "the retired list shows the new trainer";
}

TEST_F(ProfileGameTest, AWrestlerIsFiredFromItsProfile) {
  EnterMain();
  HireFirstOffer();
  NameFirstRow("Big Ben");
  OpenProfileFromRow();
  Tap(kManage + "/fireBtn");
  EXPECT_EQ(TextAt(kProfile + "/confirmFireModal/Panel/Body/Message"),
            "Are you sure you want to fire Big Ben? This will free up a roster spot, but it is not reversable and you "
            "will no longer have access to this wrestler.");
  // Cancelling first shows that the question can be dismissed without firing anyone: the profile
  // must still be there for the second tap on the button.
  Tap(kProfile + "/confirmFireModal/Panel/Body/CancelFire");
  EXPECT_FALSE(Visible(kProfile + "/confirmFireModal"));
  Tap(kManage + "/fireBtn");
  Tap(kProfile + "/confirmFireModal/Panel/Body/AttemptFireWrestler");
  EXPECT_FALSE(Visible(kProfile));
  Pass(0.5);
  EXPECT_EQ(TextAt(kLoaderText), "Wrestler removed from your roster.");
  EXPECT_TRUE(Visible(kRoster + "/noWrestlersWrap/noActiveWrap"));
  // The count returns to none of ten, so firing has freed the roster spot.
  EXPECT_EQ(TextAt(kRoster + "/wrestlersCountText/Count"), "0/10");
  Tap(kRoster + "/Toolbar/Toggle/ToggleRetired");
  EXPECT_TRUE(Visible(kRoster + "/noWrestlersWrap/noRetiredWrap")) << "a fired wrestler is on neither list";
}
