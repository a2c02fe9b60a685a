/*
 * Takes the card collection screen from opening through picking to merging, with the server's
 * replies canned. The opener creates the screen under Panel, the screen fetches the collection,
 * and taps on its items either open a full view or set one of two picks, depending on the mode. A
 * pick is held both as a card and as its position in the list, so the tests check the two
 * together. Most positions refer to the shared list of owned cards, whose copies of one move make
 * merges possible. Replies have to be set before the screen opens or the merge is sent.
 */
#include <functional>
#include <string>
#include <vector>

#include "cards_fixture.h"
#include "core/openers/open_manage_cards_modal.h"
#include "models/coin.h"
#include "models/user.h"

using namespace CardCalls;

namespace {
// Positions 0, 1 and 3 are copies of move 5; position 2 is move 7.
const std::vector<CardSpec> kOwned = {{11, 5}, {12, 5}, {13, 7}, {14, 5}, {15, 8}};
}  // namespace

// The collection as the store's "My Cards" opens it: through its opener
// under Panel, which calls Render.
class ManageCardsTest : public ScreenTest {
 protected:
  // The collection reply must be in place before any opening, because the screen fetches as soon
  // as it is rendered.
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kCollection, CollectionReply(kOwned));
    peer.Reply(kBalance, BalanceReply(24000));
    opener = &PanelOpener<OpenManageCardsModal>();
    // The build function also stores the component it has just made in screen. Open depends on
    // this to return the new screen after it has destroyed the previous one.
    opener->manageCardsModal = Template("ManageMoveCardsComponent", [this](View& v) {
      BuildManageCardsScreen(v, events);
      screen = *v.GetComponent<ManageMoveCardsComponent>();
    });
  }

  // Destroys the earlier screen first, so references taken from it must not be used after a second
  // call. Events are cleared at the end, which hides failures raised while opening; tests about
  // those use the opener directly.
  ManageMoveCardsComponent& Open() {
    views.panel->DestroyChildren();
    opener->Open();
    Settle();
    events.clear();
    return *screen;
  }
  // The screen opens in view mode, so merging needs this switch. The items are redrawn within
  // SetMode, and tests can tap them at once without a Settle.
  ManageMoveCardsComponent& OpenInMergeMode() {
    ManageMoveCardsComponent& s = Open();
    s.SetMode(ManageMoveCardsComponent::kMergeMode);
    return s;
  }
  // Looks the item up by its place in the list on each call, since a merge replaces the items. The
  // position must be below ItemCount.
  RenderManageMoveCard& Item(size_t i) const {
    return *screen->cardListContent->Child(i)->GetComponent<RenderManageMoveCard>();
  }
  size_t ItemCount() const { return screen->cardListContent->ChildCount(); }
  // The positions whose items show the chosen marker.
  std::vector<int> Chosen() const {
    // Reads the markers from the views and not from the stored picks, so the tests can see the two
    // differ, as they do after a change of mode.
    std::vector<int> out;
    for (size_t i = 0; i < ItemCount(); ++i)
      if (Shown(Item(i).chosenWrap)) out.push_back(static_cast<int>(i));
    return out;
  }
  // A tap on the item at `i`, as its buttons make it.
  void Tap(size_t i) { Item(i).ChooseCard(); }

  OpenManageCardsModal* opener = nullptr;
  Ref<ManageMoveCardsComponent> screen;
  std::vector<std::string> events;
};

TEST_F(ManageCardsTest, TheListIsSizedByWholeRowsOfFourAndAnEmptyCollectionShowsItsOwnView) {
  struct Case {
    int cards;
    float height;
  };
  // Only full rows add height: 8 / 4 and 9 / 4 are both 2 in whole numbers, so both give 1140, and
  // 3 cards count as no row. The figures fit 100 plus 520 for each full row, as in 100 + 520 = 620
  // for four cards.
  for (Case c : {Case{9, 1140}, Case{8, 1140}, Case{3, 100}, Case{4, 620}, Case{0, 100}}) {
    SCOPED_TRACE(c.cards);
    peer.Reply(kCollection, CollectionReply(Cards(c.cards)));
    ManageMoveCardsComponent& s = Open();
    EXPECT_EQ(s.movesTransform->rect.size.y, c.height);
    EXPECT_EQ(ItemCount(), static_cast<size_t>(c.cards));
    EXPECT_EQ(Shown(s.noCardsWrap), c.cards == 0);
    for (size_t i = 0; i < ItemCount(); ++i) {
      EXPECT_EQ(Item(i).index, static_cast<int32_t>(i));
      EXPECT_EQ(ShownMove(Item(i).moveCardObj), "Move " + std::to_string(i + 1));
      EXPECT_TRUE(Item(i).moveCardObj->GetComponent<RenderMoveCard>()->showMaxDamage);
    }
  }
}

TEST_F(ManageCardsTest, RenderFetchesWithTheLoaderAndShowsTheTutorialUntilItIsHidden) {
  // Uses the opener itself because the fixture's Open runs Settle, and the loading text has to be
  // read before the reply arrives.
  opener->Open();
  EXPECT_EQ(LoaderText(), ManageMoveCardsComponent::kLoading) << "Render fetches at once";
  EXPECT_TRUE(Shown(screen->mergeTutorial));
  Settle();
  EXPECT_EQ(LoaderText(), ManageMoveCardsComponent::kLoaded);
  EXPECT_EQ(LoaderIcon(), 1);
  screen->HideTutorial();
  EXPECT_FALSE(Shown(screen->mergeTutorial));
  // Hiding the tutorial is what stores the flag. The screen opened next is a new one, so it can
  // know this only from the settings.
  EXPECT_EQ(settings->GetInt("seenMergeTutorial"), 1);
  Open();
  EXPECT_FALSE(Shown(screen->mergeTutorial)) << "seen once against this server";
}

TEST_F(ManageCardsTest, InViewModeATapOpensTheFullViewAndNeverPicks) {
  ManageMoveCardsComponent& s = Open();
  for (size_t i = 0; i < ItemCount(); ++i) {
    EXPECT_TRUE(Shown(Item(i).viewBtn));
    EXPECT_FALSE(Shown(Item(i).chooseBtn));
  }
  // Calls the same method as in merge mode although the choose button is hidden, so the mode and
  // not the button decides what a tap does. Position 2 holds card 13, and the id checked below is
  // that of its move, 7.
  Tap(2);
  EXPECT_TRUE(Shown(s.fullviewWrap));
  EXPECT_EQ(s.fullviewMoveCard->moveCard->id, 7);
  EXPECT_EQ(s.fullviewMoveCard->damage, 10);
  EXPECT_TRUE(s.fullviewMoveCard->showMaxDamage);
  EXPECT_EQ(s.cardAIndex, -1);
  EXPECT_EQ(s.cardA, nullptr);
  EXPECT_TRUE(Chosen().empty());
  EXPECT_FALSE(Shown(s.mergeHelper));
  s.HideFullViewModal();
  EXPECT_FALSE(Shown(s.fullviewWrap));
}

// Picks are by position, copies of one move only; a pick tapped again is
// cleared; a third copy replaces the second pick.
TEST_F(ManageCardsTest, MergeModePicksTwoCopiesOfTheSameMove) {
  // The fields a and b are the positions expected for the first and second pick, with -1 for none.
  struct Case {
    const char* what;
    std::vector<size_t> taps;
    int a, b;
    std::vector<int> chosen;
    bool helperText;  // the "only copies of the same move" helper
    bool mergeButton;  // with the cost
  };
  // A refused tap changes no pick and shows the helper text. Clearing the first pick does not move
  // the second up: after {0, 1, 0} the first is empty and the second is still 1. The next tap
  // fills the first place if its move matches, so position 3 is taken while position 2, another
  // move, is refused.
  const Case cases[] = {
      {"one pick", {0}, 0, -1, {0}, false, false},
      {"two copies", {0, 1}, 0, 1, {0, 1}, false, true},
      {"a different move", {0, 2}, 0, -1, {0}, true, false},
      {"a different move as the second", {2, 0}, 2, -1, {2}, true, false},
      {"the first tapped again", {0, 0}, -1, -1, {}, false, false},
      {"the second tapped again", {0, 1, 1}, 0, -1, {0}, false, false},
      {"a third copy", {0, 1, 3}, 0, 3, {0, 3}, false, true},
      {"the first cleared under a second", {0, 1, 0}, -1, 1, {1}, false, false},
      {"a new first matching the second", {0, 1, 0, 3}, 3, 1, {1, 3}, false, true},
      {"a new first of another move than the second", {0, 1, 0, 2}, -1, 1, {1}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new screen, so no picks carry over from the one before.
    ManageMoveCardsComponent& s = OpenInMergeMode();
    for (size_t i : c.taps) Tap(i);
    EXPECT_EQ(s.cardAIndex, c.a);
    EXPECT_EQ(s.cardBIndex, c.b);
    // Compares pointers: a pick is the very object in the collection, not an equal copy.
    EXPECT_EQ(s.cardA, c.a < 0 ? nullptr : s.userMoveCards->at(c.a));
    EXPECT_EQ(s.cardB, c.b < 0 ? nullptr : s.userMoveCards->at(c.b));
    EXPECT_EQ(Chosen(), c.chosen);
    for (int i : c.chosen) {
      EXPECT_TRUE(Shown(Item(i).unChooseBtn));
      EXPECT_FALSE(Shown(Item(i).chooseBtn));
    }
    // The wrapper opens for two reasons, and its parts tell which: the text after a refused tap,
    // or the button with its cost once both picks are set.
    EXPECT_EQ(Shown(s.mergeHelper), c.helperText || c.mergeButton);
    EXPECT_EQ(s.mergeHelperText->ActiveSelf(), c.helperText);
    EXPECT_EQ(s.mergeBtn->ActiveSelf(), c.mergeButton);
    EXPECT_EQ(s.mergeCostText->ActiveSelf(), c.mergeButton);
    // The warning depends on there being any pick at all, so it stays when only the second one is
    // left.
    EXPECT_EQ(Shown(s.wrestlerMoveCardWarning), !c.chosen.empty());
    EXPECT_FALSE(Shown(s.fullviewWrap));
  }
}

TEST_F(ManageCardsTest, AChangeOfModeDrawsTheItemsAgainAndKeepsThePicksWithoutTheirMarkers) {
  ManageMoveCardsComponent& s = OpenInMergeMode();
  EXPECT_EQ(LoaderText(), ManageMoveCardsComponent::kSettingMode);
  EXPECT_FALSE(Shown(s.mergeButtonOff));
  EXPECT_TRUE(Shown(s.mergeButtonOn));
  Tap(0);
  Tap(1);
  View* first = s.cardListContent->Child(0);
  s.SetMode(ManageMoveCardsComponent::kViewMode);
  EXPECT_TRUE(Shown(s.mergeButtonOff));
  EXPECT_FALSE(Shown(s.mergeButtonOn));
  EXPECT_TRUE(Shown(Item(0).viewBtn));
  s.SetMode(ManageMoveCardsComponent::kMergeMode);
  EXPECT_EQ(s.cardListContent->Child(0), first) << "the same items, drawn again";
  EXPECT_TRUE(Chosen().empty());
  for (size_t i = 0; i < ItemCount(); ++i) EXPECT_TRUE(Shown(Item(i).chooseBtn));
  EXPECT_EQ(s.cardAIndex, 0);
  EXPECT_EQ(s.cardBIndex, 1);
  // Settle gives a second request the time to reach the peer, so the count of 1 means that none
  // was sent.
  Settle();
  EXPECT_EQ(peer.Hits(kCollection), 1) << "nothing fetched again";

  // The picks still merge.
  peer.Reply(kMerge, CollectionReply({{20, 5, 1, false, 14}, {13, 7}}));
  s.AttemptMergeMoveCards();
  Settle();
  // The request carries the ids of the owned cards at positions 0 and 1, not the id of their
  // shared move, which is 5 for both.
  EXPECT_EQ(peer.Field(kMerge, "user_move_card_a_id"), "11");
  EXPECT_EQ(peer.Field(kMerge, "user_move_card_b_id"), "12");
}

TEST_F(ManageCardsTest, AMergeShowsTheNewCardOverAFreshListAndClearsThePicks) {
  peer.Reply(kMerge, R"({"status":0,"cards":)" +
                         JsonList({{13, 7}, {14, 5}, {15, 8}, {20, 5, 1, false, 16}}, UserCardJson) +
                         R"(,"new_card":)" + UserCardJson({20, 5, 1, false, 16}) + "}");
  std::vector<int> balances;
  // Listens before the merge and collects each balance announced. The single 24000 expected below
  // means that the balance was updated once.
  config->OnUserUpdate.AddListener([&](Ptr<Models::User> u) { balances.push_back(u->GetCurrentBalance()->newBalance); });
  ManageMoveCardsComponent& s = OpenInMergeMode();
  Tap(0);
  Tap(3);
  View* oldFirst = s.cardListContent->Child(0);
  s.AttemptMergeMoveCards();
  // Checked before Settle: the helper and the warning go away when the merge is sent, without
  // waiting for the answer.
  EXPECT_EQ(LoaderText(), ManageMoveCardsComponent::kCombining);
  EXPECT_FALSE(Shown(s.mergeHelper));
  EXPECT_FALSE(Shown(s.wrestlerMoveCardWarning));
  Settle();
  EXPECT_EQ(peer.Field(kMerge, "user_move_card_a_id"), "11");
  EXPECT_EQ(peer.Field(kMerge, "user_move_card_b_id"), "14");
  EXPECT_EQ(LoaderText(), ManageMoveCardsComponent::kCombined);
  EXPECT_EQ(LoaderIcon(), 1);
  EXPECT_TRUE(Shown(s.newMergeviewWrap));
  EXPECT_EQ(s.newMergeviewMoveCard->damage, 16);
  EXPECT_TRUE(s.newMergeviewMoveCard->showMaxDamage);
  ASSERT_EQ(ItemCount(), 4u);
  // Unlike a change of mode, a merge builds new items, so pointers to the old ones must not be
  // used afterwards.
  EXPECT_NE(s.cardListContent->Child(0), oldFirst) << "a fresh list";
  EXPECT_EQ(Item(3).userMoveCard->id, 20);
  EXPECT_TRUE(Shown(Item(3).chooseBtn)) << "still in merge mode";
  EXPECT_EQ(s.movesTransform->rect.size.y, 620);
  EXPECT_EQ(s.cardA, nullptr);
  EXPECT_EQ(s.cardB, nullptr);
  // The positions belonged to the old list and could name other cards in the new one, so they are
  // reset along with the cards.
  EXPECT_EQ(s.cardAIndex, -1);
  EXPECT_EQ(s.cardBIndex, -1);
  EXPECT_TRUE(Chosen().empty());
  EXPECT_EQ(balances, std::vector<int>{24000}) << "the merge was paid for";
  EXPECT_TRUE(events.empty());
  s.HideNewMergeViewModal();
  EXPECT_FALSE(Shown(s.newMergeviewWrap));

  // The first pick of the fresh list is a new one.
  Tap(1);
  EXPECT_EQ(s.cardAIndex, 1);
}

TEST_F(ManageCardsTest, ARefusedMergeReportsOnlyWhatItsStatusSays) {
  // Status -7 raises a coins event besides the logic one and leaves the loader text alone, while
  // another refusal puts its message in the loader. With an HTTP error the body plays no part.
  const ReplyCase cases[] = {
      {"not enough coins", R"({"status":-7,"message":"Not enough coins."})", 200, {"logic Not enough coins.", "coins"},
       ManageMoveCardsComponent::kCombining, 0},
      {"other refusal", R"({"status":-1,"message":"Those cards cannot be merged."})", 200,
       {"logic Those cards cannot be merged."}, "Those cards cannot be merged.", 2},
      {"HTTP error", "{}", 502, {"server failure"}, ManageMoveCardsComponent::kCombining, 0},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ManageMoveCardsComponent& s = OpenInMergeMode();
    Tap(0);
    Tap(1);
    peer.Reply(kMerge, c.body, c.status);
    s.AttemptMergeMoveCards();
    Settle();
    ExpectReported(c, events);
    EXPECT_FALSE(Shown(s.newMergeviewWrap));
    EXPECT_EQ(ItemCount(), kOwned.size()) << "the list stays";
    EXPECT_EQ(s.cardAIndex, 0) << "the picks stay";
    EXPECT_EQ(s.cardBIndex, 1);
    // The balance is asked for after a successful merge, so a refused one must leave this count at
    // zero.
    EXPECT_EQ(peer.Hits(kBalance), 0);
    // Lets the loader close so that its text cannot be mistaken for that of the next case.
    LetLoaderClose();
  }
}

TEST_F(ManageCardsTest, AMergeWithoutTwoPicksSendsNothing) {
  // Tries the merge with no pick and then with one, and counts after Settle so that a request from
  // either attempt would show.
  ManageMoveCardsComponent& s = OpenInMergeMode();
  s.AttemptMergeMoveCards();
  Tap(0);
  s.AttemptMergeMoveCards();
  Settle();
  EXPECT_EQ(peer.Hits(kMerge), 0);
}

TEST_F(ManageCardsTest, AFailedFetchIsReportedAndLeavesAnEmptyScreen) {
  const ReplyCase cases[] = {
      {"refusal", R"({"status":-1,"message":"No session."})", 200, {"logic No session."}, "No session.", 2},
      {"HTTP error", "{}", 500, {"server failure"}, ManageMoveCardsComponent::kLoading, 0},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    peer.Reply(kCollection, c.body, c.status);
    // Repeats by hand what the fixture's Open does, except that events are kept until they have
    // been checked and are cleared afterwards.
    views.panel->DestroyChildren();
    opener->Open();
    Settle();
    ExpectReported(c, events);
    EXPECT_EQ(ItemCount(), 0u);
    events.clear();
    LetLoaderClose();
  }
}
