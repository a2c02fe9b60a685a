/*
 * Plays the move-card screens by tapping view paths, then reads the outcome from the views, the
 * loader's text and the server's coin count. The path constants build on one another from screen
 * to list to row, so a changed parent path carries through to those below it. CardsGameTest opens
 * either a wrestler's deck or the collection for a new player, and each test goes on from the
 * screen its helper left open. The deck test assigns and removes cards; the other two merge a pair
 * of copies, with and without enough coins.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "e2e_fixture.h"
#include "platform/culture.h"
#include "platform/view.h"

namespace {
const std::string kRow = "TabContent/WrestlersComponent(Clone)/RenderMyWrestlers/Content/MyWrestler(Clone)";
const std::string kDeck = "Panel/MoveCardsComponent(Clone)";
const std::string kPage = kDeck + "/Frame/Body/Page/Content";
const std::string kSlot = kPage + "/moveListContent/AssignedMoveCard(Clone)";
const std::string kSignature = kPage + "/SpecialCards/Signature";
const std::string kFinisher = kPage + "/SpecialCards/Finisher";
const std::string kSelector = kDeck + "/allCardsModal";
const std::string kEntry = kSelector + "/Panel/Body/allCardList/Content/AllMoveCard(Clone)";
const std::string kCards = "Panel/ManageMoveCardsComponent(Clone)";
const std::string kBody = kCards + "/Frame/Body";
const std::string kItem = kBody + "/cardList/Content/ManageMoveCard(Clone)";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";

// Clones in a list share one name, so the suffix picks one by its place, counted from 1:
// Nth(kItem, 2) ends in "ManageMoveCard(Clone)[#2]".
std::string Nth(const std::string& path, size_t n) { return path + "[#" + std::to_string(n) + "]"; }
std::string MoveName(const std::string& cardObj) { return cardObj + "/moveNameText"; }
}  // namespace

// The move-card screens against the local server, whose new rosters start
// with five regular cards of four moves (two copies of one) and a finisher.
class CardsGameTest : public GameTest {
 protected:
  // A new player with one named wrestler, its deck screen open.
  void OpenDeck() {
    EnterMain();
    HireFirstOffer();
    // kRow carries no position, so the row tapped next is meant to be the one hired and named
    // here.
    NameFirstRow("Mick Fury");
    Tap(kRow + "/movesBtn");
    ASSERT_TRUE(Visible(kDeck)) << ui_->DumpTree();
  }
  // A new player's collection, opened from the store with the tutorial seen.
  void OpenCollection() {
    EnterMain();
    Tap("tabsComp/Tabs/StoreTab");
    Tap("TabContent/StoreComponent(Clone)/Frame/Body/MyCards/OpenManageCardsModal");
    ASSERT_TRUE(Visible(kCards)) << ui_->DumpTree();
    ASSERT_TRUE(Visible(kCards + "/mergeTutorial"));
    // The tutorial is closed here so that the tests start on the card list itself.
    Tap(kCards + "/mergeTutorial/Panel/Body/HideTutorial");
  }
  size_t Count(const std::string& content) const {
    View* v = app_->FindView(content);
    // A path that finds no view counts as 0, so CollectionNames then returns an empty list and the
    // size checks fail without touching a null view.
    return v ? v->ChildCount() : 0;
  }
  // The names of the collection's cards, in the list's order.
  std::vector<std::string> CollectionNames() const {
    std::vector<std::string> out;
    for (size_t i = 1; i <= Count(kBody + "/cardList/Content"); ++i) out.push_back(TextAt(MoveName(Nth(kItem, i) + "/moveCardObj")));
    return out;
  }
  // The positions (from 1) of the two copies of one move.
  std::pair<size_t, size_t> Copies() const {
    std::vector<std::string> names = CollectionNames();
    // Compares each name with those after it and returns the first equal pair, moved from index to
    // position. For names A, B, C, B the match is a = 1, b = 3, and the result is {2, 4}. With no
    // match it records a failure and returns {0, 0}, which is no valid position.
    for (size_t a = 0; a < names.size(); ++a)
      for (size_t b = a + 1; b < names.size(); ++b)
        if (names[a] == names[b]) return {a + 1, b + 1};
    ADD_FAILURE() << "no two copies of one move";
    return {0, 0};
  }
  void Merge(std::pair<size_t, size_t> copies) {
    // Merge mode has to be switched on before cards are picked, and the merge button is looked for
    // only after both picks. A failed ASSERT leaves just this helper; the test that called it
    // carries on.
    Tap(kBody + "/mergeButtonOff/SetModeMerge");
    Tap(Nth(kItem, copies.first) + "/chooseBtn");
    Tap(Nth(kItem, copies.second) + "/chooseBtn");
    ASSERT_TRUE(Visible(kBody + "/mergeHelper/mergeBtn"));
    Tap(kBody + "/mergeHelper/mergeBtn");
  }
};

TEST_F(CardsGameTest, AWrestlerTakesADeckCardASignatureAndAFinisherAndGivesTheCardBack) {
  OpenDeck();
  EXPECT_EQ(TextAt(kPage + "/Wrestler/wrestlerName"), "Mick Fury");
  EXPECT_EQ(TextAt(kLoaderText), "Loading complete.");
  EXPECT_EQ(Count(kPage + "/moveListContent"), 15u);
  EXPECT_TRUE(Visible(Nth(kSlot, 1) + "/addMoveBtn")) << "a new wrestler's deck is empty";
  EXPECT_TRUE(Visible(kSignature + "/noSignatureText"));
  EXPECT_TRUE(Visible(kFinisher + "/noFinisherText"));

  // A deck card: the selector lists the five regular cards, none in use yet.
  Tap(Nth(kSlot, 1) + "/addMoveBtn");
  ASSERT_TRUE(Visible(kSelector));
  EXPECT_EQ(TextAt(kSelector + "/Panel/Title"), "Choose a Move Card");
  ASSERT_EQ(Count(kSelector + "/Panel/Body/allCardList/Content"), 5u);
  // Both names are read while the selector is open, because picking a card closes it. The first is
  // compared with the deck slot later, the second with the signature.
  const std::string first = TextAt(MoveName(Nth(kEntry, 1) + "/moveCardObj"));
  const std::string second = TextAt(MoveName(Nth(kEntry, 2) + "/moveCardObj"));
  Tap(Nth(kEntry, 1) + "/useBtn");
  EXPECT_FALSE(Visible(kSelector));
  EXPECT_EQ(TextAt(kLoaderText), "Done.");
  EXPECT_EQ(TextAt(MoveName(Nth(kSlot, 1) + "/moveCardObj")), first);
  EXPECT_TRUE(Visible(Nth(kSlot, 1) + "/removeBtn"));
  EXPECT_TRUE(Visible(Nth(kSlot, 2) + "/addMoveBtn"));

  // The signature: the card now in the deck is in use.
  Tap(kSignature + "/ChangeSignatureCard");
  EXPECT_EQ(TextAt(kSelector + "/Panel/Title"), "Choose a Move Card to set as Signature (+5 damage)");
  EXPECT_TRUE(Visible(Nth(kEntry, 1) + "/inUseWrapper"));
  EXPECT_FALSE(Visible(Nth(kEntry, 1) + "/useBtn"));
  // A card in use stays in the list, so positions do not shift and entry 2 is still the card whose
  // name was kept in second.
  Tap(Nth(kEntry, 2) + "/useBtn");
  EXPECT_EQ(TextAt(kLoaderText), "Done.");
  EXPECT_TRUE(Visible(kSignature + "/signatureCardView"));
  EXPECT_FALSE(Visible(kSignature + "/noSignatureText"));
  EXPECT_EQ(TextAt(MoveName(kSignature + "/signatureCardView/moveCardObj")), second);

  // The finisher: only the finisher card is listed.
  Tap(kFinisher + "/ChangeFinisherCard");
  EXPECT_EQ(TextAt(kSelector + "/Panel/Title"), "Choose a Finisher Card");
  ASSERT_EQ(Count(kSelector + "/Panel/Body/allCardList/Content"), 1u);
  const std::string finisher = TextAt(MoveName(Nth(kEntry, 1) + "/moveCardObj"));
  Tap(Nth(kEntry, 1) + "/useBtn");
  EXPECT_EQ(TextAt(kLoaderText), "Done.");
  EXPECT_EQ(TextAt(MoveName(kFinisher + "/finisherCardView/moveCardObj")), finisher);

  // The deck card goes back to the collection.
  Tap(Nth(kSlot, 1) + "/removeBtn");
  EXPECT_EQ(TextAt(kLoaderText), "Done.");
  EXPECT_TRUE(Visible(Nth(kSlot, 1) + "/addMoveBtn"));
  Tap(Nth(kSlot, 1) + "/addMoveBtn");
  EXPECT_TRUE(Visible(Nth(kEntry, 1) + "/useBtn")) << "free again";
  // The selector is left without choosing, so slot 1 must still be empty when the deck is opened
  // again.
  Tap(kSelector + "/Panel/hideAllCardSelector");

  // What the server kept, seen by a deck screen opened afresh.
  Tap(kDeck + "/Frame/Header/Destroy");
  Tap(kRow + "/movesBtn");
  EXPECT_TRUE(Visible(Nth(kSlot, 1) + "/addMoveBtn"));
  EXPECT_EQ(TextAt(MoveName(kSignature + "/signatureCardView/moveCardObj")), second);
  EXPECT_EQ(TextAt(MoveName(kFinisher + "/finisherCardView/moveCardObj")), finisher);
}

TEST_F(CardsGameTest, TwoCopiesOfAMoveMergeIntoTheNewCardThatIsShown) {
  OpenCollection();
  EXPECT_EQ(settings->GetInt("seenMergeTutorial"), 1);
  // Five regular cards and the finisher make six, with the two copies counted separately.
  ASSERT_EQ(CollectionNames().size(), 6u);
  std::pair<size_t, size_t> copies = Copies();
  // The name is read before the merge uses up both cards. Copies counts from 1, hence the minus 1;
  // for its failure result {0, 0} the index wraps to a huge number and at() throws instead of
  // reading outside the list.
  const std::string move = CollectionNames().at(copies.first - 1);
  Merge(copies);
  EXPECT_EQ(TextAt(kLoaderText), "Complete!");
  ASSERT_TRUE(Visible(kCards + "/newMergeviewWrap"));
  EXPECT_EQ(TextAt(MoveName(kCards + "/newMergeviewWrap/newMergeviewMoveCard")), move);
  std::vector<std::string> names = CollectionNames();
  EXPECT_EQ(names.size(), 5u) << "two cards became one";
  // Six cards less the two copies plus the new one gives five, and a count of 1 shows that the new
  // card is the same move and that neither old copy stayed in the list.
  EXPECT_EQ(std::count(names.begin(), names.end(), move), 1);
  // The server has charged the 1000 by now, while the header's text is checked only after Pass(0)
  // has let the refresh run.
  EXPECT_EQ(ServerCoins(), kStartingCoins - 1000);
  Pass(0);  // the balance refresh
  EXPECT_EQ(TextAt(kCards + "/Frame/Header/coinBalance/balanceText"), FormatNumber(kStartingCoins - 1000, "n0"));
  Tap(kCards + "/newMergeviewWrap/HideNewMergeViewModal");
  EXPECT_FALSE(Visible(Nth(kItem, 1) + "/chosenWrap")) << "the picks are cleared";
}

TEST_F(CardsGameTest, AMergeThePlayerCannotAffordOpensTheCantAffordPopUp) {
  OpenCollection();
  // One coin short of the 1000 that a merge costs, so this tests the edge of the price check.
  SetCoins(999);
  Merge(Copies());
  EXPECT_TRUE(Visible("Panel/CantAffordModal(Clone)")) << ui_->DumpTree();
  EXPECT_EQ(TextAt(kLoaderText), "Combining move cards...") << "the loader shows no refusal";
  EXPECT_FALSE(Visible("ErrorModal/modal"));
  EXPECT_FALSE(Visible(kCards + "/newMergeviewWrap"));
  // A refused merge takes nothing: both copies are still among the six cards and the 999 coins are
  // untouched.
  EXPECT_EQ(CollectionNames().size(), 6u);
  EXPECT_EQ(ServerCoins(), 999);
}
