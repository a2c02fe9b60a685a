// The card screens as the game builds them, played through hit testing
// against a scripted server: the deck from a roster row's "Move Cards", the
// collection from the store's "My Cards", every button reaching its screen,
// and the screens drawn offscreen (set RINGVALE_SHOT_DIR to keep the PNGs).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/render/screenshot.h"
#include "scenes/kit/renderer_look.h"

namespace {
// Drives the card screens from start-up: canned JSON replies go in through the fixture's peer,
// taps go to view paths, and the checks read both what is on screen and which field the client
// posted. Card, Deck and List compose the replies from one starter set, so ids, moves and flags
// agree from one call to the next. A reply has to be in place before the tap that triggers its
// call, because Tap settles the replies before it returns. The log is captured from the fixture's
// construction, so the warning checks that close the two long tests cover start-up too.
const std::string kDeck = "Panel/MoveCardsComponent(Clone)";
// These paths are joined at start-up in the order they are written, so a path must stay below the
// one it extends.
const std::string kSlots = kDeck + "/Frame/Body/Page/Content/moveListContent";
const std::string kSelector = kDeck + "/allCardsModal";
const std::string kEntries = kSelector + "/Panel/Body/allCardList/Content";
const std::string kCards = "Panel/ManageMoveCardsComponent(Clone)";
const std::string kItems = kCards + "/Frame/Body/cardList/Content";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";

// One owned card as the server sends it. The outer id is the copy the player owns and the inner
// one is the move, so two copies of a move differ only outside: cards 2 and 3 are both move 2.
// max_damage is always 8 above damage, e.g. 12 gives 20. The name goes in unescaped, so it must
// hold no quote or backslash.
std::string Card(int id, int move, const std::string& name, int type, int style, int damage, bool assigned = false) {
  return R"({"id":)" + std::to_string(id) + R"(,"damage":)" + std::to_string(damage) + R"(,"assigned":)" +
         (assigned ? "true" : "false") + R"(,"move_card":{"id":)" + std::to_string(move) + R"(,"name":")" + name +
         R"(","move_card_type_id":)" + std::to_string(type) + R"(,"max_damage":)" + std::to_string(damage + 8) +
         R"(,"move_card_wrestler_type":{"id":)" + std::to_string(style) + R"(,"wrestler_type":{"id":)" +
         std::to_string(style) + "}}}}";
}
// Wraps an owned card as an entry of a wrestler's deck, with an id of its own: Deck(101,
// kStarter[0]) is entry 101 holding card 1. Assigning posts the card's id, removing posts the
// entry's.
std::string Deck(int id, const std::string& card) { return R"({"id":)" + std::to_string(id) + R"(,"user_move_card":)" + card + "}"; }
// Joins ready-made JSON objects into an array; no items give "[]".
std::string List(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) out += (out.empty() ? "" : ",") + i;
  return "[" + out + "]";
}

// A starter set: five regular cards of four moves (two copies of one) and a finisher.
const std::vector<std::string> kStarter = {
    Card(1, 4, "German Suplex", 1, 4, 12, true), Card(2, 2, "Big Boot", 1, 2, 9),
    Card(3, 2, "Big Boot", 1, 2, 8),             Card(4, 1, "Flying Forearm", 1, 1, 8, true),
    Card(5, 3, "Haymaker", 1, 3, 11),            Card(6, 9, "Shooting Star Press", 2, 1, 22)};

// An unset variable and an empty one both fall back to the temp directory. The directory is made
// on demand, and one that already exists is kept.
std::filesystem::path ShotDir() {
  const char* dir = std::getenv("RINGVALE_SHOT_DIR");
  std::filesystem::path path = dir && *dir ? dir : std::filesystem::temp_directory_path() / "ringvale-card-shots";
  std::filesystem::create_directories(path);
  return path;
}
}  // namespace

class CardScreensTest : public GameSceneTest {
 protected:
  // The base goes first, as it installs the settings and the log-in replies. StartGame has to stay
  // last: it fetches the roster, so the replies that call needs must be there by then.
  void SetUp() override {
    GameSceneTest::SetUp();
    peer.Reply("/api/gear/getGearPacks", R"({"status":0,"gear_packs":[]})");
    ReplyBalance(24000);
    // The roster entry has id 1 and the wrestler inside it id 7. They differ on purpose of telling
    // them apart: the deck must be asked for with 7.
    peer.Reply("/api/wrestler/getMyWrestlers",
               R"({"status":0,"wrestlers":[{"id":1,"wrestler":{"id":7,"name":"Cruz Control","popularity":1200,)"
               R"("max_technical":80,"max_highflying":60,"max_brawling":70,"max_powerhouse":90,)"
               R"("current_stats":{"technical":64,"highflying":41,"brawling":55,"powerhouse":72},)"
               R"("wrestler_type":{"id":2},"avatar":{"head":{"id":3},"body":{"id":1,"key_name":"powera"},"gear":{"id":1,"key_name":"P-STRAPS"}}}}]})");
    // The deck holds cards 1 and 4, the same two that kStarter flags as assigned, plus card 6 as
    // finisher. There is no signature card, so that slot starts out empty.
    peer.Reply("/api/movecard/getWrestlerMoveCards",
               R"({"status":0,"cards":)" + List({Deck(101, kStarter[0]), Deck(102, kStarter[3])}) +
                   R"(,"finisher_card":)" + Deck(106, kStarter[5]) + "}");
    peer.Reply("/api/movecard/getUserMoveCards", R"({"status":0,"cards":)" + List(kStarter) + "}");
    app.versionText = "1.2.3";
    StartGame();  // logged in, "Main" loaded, the roster fetched
  }

  // Moves the game clock as well as saving a picture, so anything short-lived has to be checked
  // before calling it. A failed save leaves only this helper: the test is marked failed but runs
  // on.
  void Shot(const std::string& file) {
    app.Advance(2.5);  // the cards have dropped in and the loader has gone
    std::filesystem::path path = ShotDir() / file;
    ASSERT_TRUE(SaveScreenshot(app, path.string(), 540, 960, RINGVALE_ASSET_DIR, Theme::Look()));
  }
  // Every warning but the parent rule's, which the game's openers never meet.
  std::vector<std::string> Warnings() const { return log.Messages(LogLevel::Warning); }
};

TEST_F(CardScreensTest, TheDeckOpensFromARosterRowAndEveryButtonReachesItsCall) {
  Tap("TabContent/WrestlersComponent(Clone)/RenderMyWrestlers/Content/MyWrestler(Clone)/movesBtn");
  ASSERT_TRUE(ui.IsVisible(kDeck));
  EXPECT_EQ(ui.TextOf(kDeck + "/Frame/Body/Page/Content/Wrestler/wrestlerName"), "Cruz Control");
  // 7 is the wrestler's own id; a 1 here would mean the roster entry's id had been sent.
  EXPECT_EQ(peer.Field("/api/movecard/getWrestlerMoveCards", "wrestler_id"), "7");
  View* slots = app.FindView(kSlots);
  ASSERT_NE(slots, nullptr);
  // The slots are a fixed fifteen, free ones included, although the reply holds only two cards.
  EXPECT_EQ(slots->ChildCount(), 15u);
  EXPECT_TRUE(ui.IsVisible(kSlots + "/AssignedMoveCard(Clone)/removeBtn"));
  EXPECT_TRUE(ui.IsVisible(kDeck + "/Frame/Body/Page/Content/SpecialCards/Signature/noSignatureText"));
  EXPECT_TRUE(ui.IsVisible(kDeck + "/Frame/Body/Page/Content/SpecialCards/Finisher/finisherCardView"));
  // Also gives the loader time to go before the next taps.
  Shot("deck.png");

  // A free slot's add button opens the selector; a pick assigns the card.
  Tap(kSlots + "/AssignedMoveCard(Clone)[#3]/addMoveBtn");
  // Stops here if the selector is not open, since the steps below all work inside it.
  ASSERT_TRUE(ui.IsVisible(kSelector));
  EXPECT_EQ(ui.TextOf(kSelector + "/Panel/Title"), "Choose a Move Card");
  View* entries = app.FindView(kEntries);
  ASSERT_NE(entries, nullptr);
  // Six starter cards less card 6, the one of type 2, leaves five.
  EXPECT_EQ(entries->ChildCount(), 5u) << "the finisher is left out";
  EXPECT_TRUE(ui.IsVisible(kEntries + "/AllMoveCard(Clone)/inUseWrapper")) << "the first card is in a deck";
  Shot("selector.png");
  peer.Reply("/api/movecard/assignMoveCard",
             R"({"status":0,"cards":)" + List({Deck(101, kStarter[0]), Deck(102, kStarter[3]), Deck(103, kStarter[1])}) + "}");
  // Positions count from 1 and follow kStarter, so [#2] is the first Big Boot, card 2. The reply
  // above already has it as deck entry 103.
  Tap(kEntries + "/AllMoveCard(Clone)[#2]/useBtn");
  EXPECT_FALSE(ui.IsVisible(kSelector));
  EXPECT_EQ(peer.Field("/api/movecard/assignMoveCard", "user_move_card_id"), "2");
  EXPECT_EQ(ui.TextOf(kLoaderText), "Done.");

  // The special slots' buttons, and the selector's close button.
  Tap(kDeck + "/Frame/Body/Page/Content/SpecialCards/Finisher/ChangeFinisherCard");
  EXPECT_EQ(ui.TextOf(kSelector + "/Panel/Title"), "Choose a Finisher Card");
  // The list is now the other way round: card 6 is the sole finisher in the starter set.
  EXPECT_EQ(app.FindView(kEntries)->ChildCount(), 1u);
  Tap(kSelector + "/Panel/hideAllCardSelector");
  EXPECT_FALSE(ui.IsVisible(kSelector));
  peer.Reply("/api/movecard/setSignature", R"({"status":0,"card":)" + Deck(107, kStarter[4]) + "}");
  Tap(kDeck + "/Frame/Body/Page/Content/SpecialCards/Signature/ChangeSignatureCard");
  EXPECT_EQ(ui.TextOf(kSelector + "/Panel/Title"), "Choose a Move Card to set as Signature (+5 damage)");
  // The selector is back to the five regular cards, so [#5] is card 5, the Haymaker that the reply
  // above returns as signature.
  Tap(kEntries + "/AllMoveCard(Clone)[#5]/useBtn");
  EXPECT_EQ(peer.Field("/api/movecard/setSignature", "user_move_card_id"), "5");
  EXPECT_TRUE(ui.IsVisible(kDeck + "/Frame/Body/Page/Content/SpecialCards/Signature/signatureCardView"));

  peer.Reply("/api/movecard/removeMoveCard", R"({"status":0,"cards":[]})");
  Tap(kSlots + "/AssignedMoveCard(Clone)/removeBtn");
  // The first slot holds deck entry 101, which wraps card 1. The entry's id is what must be sent,
  // not the card's.
  EXPECT_EQ(peer.Field("/api/movecard/removeMoveCard", "wrestler_move_card_id"), "101");
  // The reply's empty list replaces the whole deck, so the other two cards go as well and no slot
  // keeps a remove button in first place.
  EXPECT_FALSE(ui.IsVisible(kSlots + "/AssignedMoveCard(Clone)/removeBtn")) << "an empty deck";

  Tap(kDeck + "/Frame/Header/Destroy");
  EXPECT_FALSE(ui.IsVisible(kDeck));
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
}

// Walks the collection through both of its modes. The failed merge comes before the successful
// one, so the picks made once have to survive the refusal and the pop-up.
TEST_F(CardScreensTest, TheCollectionOpensFromTheStoreAndMergesTwoCopies) {
  Tap("tabsComp/Tabs/StoreTab");
  Shot("store.png");
  Tap("TabContent/StoreComponent(Clone)/Frame/Body/MyCards/OpenManageCardsModal");
  ASSERT_TRUE(ui.IsVisible(kCards));
  EXPECT_TRUE(ui.IsVisible(kCards + "/mergeTutorial"));
  Tap(kCards + "/mergeTutorial/Panel/Body/HideTutorial");
  // Closing the tutorial is what records it as seen; the empty-collection test sets the same key
  // beforehand to keep it away.
  EXPECT_EQ(settings->GetInt("seenMergeTutorial"), 1);

  // View mode: a tap shows the card large.
  View* items = app.FindView(kItems);
  ASSERT_NE(items, nullptr);
  // Finishers are listed here too, unlike in the deck's selector for regular moves. The positions
  // used below rely on all six being present.
  ASSERT_EQ(items->ChildCount(), kStarter.size());
  Tap(kItems + "/ManageMoveCard(Clone)[#6]/viewBtn");
  EXPECT_TRUE(ui.IsVisible(kCards + "/fullviewWrap"));
  Tap(kCards + "/fullviewWrap/HideFullViewModal");

  Tap(kCards + "/Frame/Body/mergeButtonOff/SetModeMerge");
  // Card 2 sets the move to match. [#1] is a German Suplex and is turned down, while [#3] is the
  // other Big Boot and completes the pair.
  Tap(kItems + "/ManageMoveCard(Clone)[#2]/chooseBtn");
  Tap(kItems + "/ManageMoveCard(Clone)[#1]/chooseBtn");  // another move: refused
  EXPECT_TRUE(ui.IsVisible(kCards + "/Frame/Body/mergeHelper/mergeHelperText"));
  Tap(kItems + "/ManageMoveCard(Clone)[#3]/chooseBtn");
  EXPECT_TRUE(ui.IsVisible(kItems + "/ManageMoveCard(Clone)[#2]/chosenWrap"));
  EXPECT_TRUE(ui.IsVisible(kItems + "/ManageMoveCard(Clone)[#3]/unChooseBtn"));
  EXPECT_TRUE(ui.IsVisible(kCards + "/Frame/Body/mergeHelper/mergeBtn"));
  Shot("collection_merge.png");

  // Short of coins: the can't-afford pop-up, and the picks stay.
  peer.Reply("/api/movecard/mergeMoveCards", R"({"status":-7,"message":"Not enough coins."})");
  Tap(kCards + "/Frame/Body/mergeHelper/mergeBtn");
  EXPECT_TRUE(ui.IsVisible("Panel/CantAffordModal(Clone)")) << ui.DumpTree();
  Tap("Panel/CantAffordModal(Clone)/Frame/Panel/Body/Destroy");

  // The list after the merge: cards 2 and 3 are gone and card 7 has joined, so 6 - 2 + 1 = 5
  // entries. The new card comes a second time on its own, as new_card.
  peer.Reply("/api/movecard/mergeMoveCards",
             R"({"status":0,"cards":)" +
                 List({kStarter[0], kStarter[3], kStarter[4], kStarter[5], Card(7, 2, "Big Boot", 1, 2, 12)}) +
                 R"(,"new_card":)" + Card(7, 2, "Big Boot", 1, 2, 12) + "}");
  // Dropping and picking card 2 again leaves card 3 as the older pick. The request must still
  // carry 2 as a and 3 as b, so the freed place is the one that gets filled.
  Tap(kItems + "/ManageMoveCard(Clone)[#2]/unChooseBtn");
  Tap(kItems + "/ManageMoveCard(Clone)[#2]/chooseBtn");
  Tap(kCards + "/Frame/Body/mergeHelper/mergeBtn");
  EXPECT_EQ(peer.Field("/api/movecard/mergeMoveCards", "user_move_card_a_id"), "2");
  EXPECT_EQ(peer.Field("/api/movecard/mergeMoveCards", "user_move_card_b_id"), "3");
  EXPECT_TRUE(ui.IsVisible(kCards + "/newMergeviewWrap"));
  // The list is redrawn from the reply while the new card's view is still open over it.
  EXPECT_EQ(app.FindView(kItems)->ChildCount(), 5u);
  Shot("merged.png");
  Tap(kCards + "/newMergeviewWrap/HideNewMergeViewModal");
  Tap(kCards + "/Frame/Body/mergeButtonOn/SetModeView");
  Tap(kCards + "/Frame/Header/Destroy");
  EXPECT_FALSE(ui.IsVisible(kCards));
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
}

TEST_F(CardScreensTest, AnEmptyCollectionLeadsBackToTheStore) {
  // With the tutorial marked as seen beforehand, it must stay hidden when the collection opens.
  settings->SetInt("seenMergeTutorial", 1);
  // Takes the place of the starter set from SetUp, and has to do so before the collection is
  // opened.
  peer.Reply("/api/movecard/getUserMoveCards", R"({"status":0,"cards":[]})");
  Tap("tabsComp/Tabs/StoreTab");
  Tap("TabContent/StoreComponent(Clone)/Frame/Body/MyCards/OpenManageCardsModal");
  EXPECT_FALSE(ui.IsVisible(kCards + "/mergeTutorial"));
  ASSERT_TRUE(ui.IsVisible(kCards + "/Frame/Body/noCardsWrap"));
  EXPECT_EQ(ui.TextOf(kCards + "/Frame/Body/noCardsWrap/Heading"), "No move cards yet");
  Shot("collection_empty.png");
  Tap(kCards + "/Frame/Body/noCardsWrap/BuyAPack");
  // Both halves matter: the collection has to close itself, and the store has to be what is left
  // showing.
  EXPECT_FALSE(ui.IsVisible(kCards));
  EXPECT_TRUE(ui.IsVisible("TabContent/StoreComponent(Clone)"));
}
