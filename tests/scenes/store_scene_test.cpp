// The store tab as the game builds it, played through hit testing against a
// scripted server: which failure reaches which pop-up, and the way back to
// the tabs after a purchase that went wrong.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace {
const std::string kStore = "TabContent/StoreComponent(Clone)";
const std::string kBody = kStore + "/Frame/Body";
const std::string kRow = kBody + "/RenderGearPacks/Content/GearPack(Clone)";
const std::string kError = "ErrorModal/modal";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";
constexpr const char* kPacks = "/api/gear/getGearPacks";
// One pack holding one piece of gear, so kRow has a single row to match.
const std::string kOnePack =
    R"({"status":0,"gear_packs":[{"id":3,"title":"Brawler Pack","description":"Gear for a fight. 3,000 coins.",)"
    R"("gear_pack_gear":[{"id":1,"gear":{"id":8,"key_name":"B-BOOTS","description":"Scuffed boots."}}]}]})";
}  // namespace

class StoreSceneTest : public GameSceneTest {
 protected:
  // The replies are scripted before StartGame so that calls made while the game starts find an
  // answer. A test may script kPacks again before OpenStore, and the store's load then gets the
  // newer reply.
  void SetUp() override {
    GameSceneTest::SetUp();
    ReplyBalance(22000);
    peer.Reply("/api/wrestler/getMyWrestlers", R"({"status":0,"wrestlers":[]})");
    peer.Reply(kPacks, kOnePack);
    StartGame();
  }
  void OpenStore() {
    Tap("tabsComp/Tabs/StoreTab");
    Pass(2.5);
  }
  // Buying takes two taps, the row's button and then the button in the confirmation panel. The
  // reply to the purchase has to be scripted before this is called.
  void BuyGearPack() {
    Tap(kRow + "/BuyPack");
    Tap(kStore + "/confirmPackPurchaseModal/Panel/Body/AttemptBuyGearPack");
  }
  void BuyCardPack() {
    Tap(kBody + "/MoveCardPack/CallMoveCardPackCheck");
    Tap(kStore + "/confirmPurchaseModal/Panel/Body/AttemptBuyMoveCardPack");
  }
};

TEST_F(StoreSceneTest, ARefusedLoadOpensTheErrorPopUpWithTheServersMessage) {
  peer.Reply(kPacks, R"({"status":5,"message":"The store is restocking."})");
  OpenStore();
  ASSERT_TRUE(ui.IsVisible(kError)) << ui.DumpTree();
  EXPECT_EQ(ui.TextOf(kError + "/Panel/Body/modalText"), "The store is restocking.");
  // The refusal is told by the pop-up alone, so the loader still carries its loading text.
  EXPECT_EQ(ui.TextOf(kLoaderText), "Loading store items...");
  Tap(kError + "/Panel/Body/HideModal");
  EXPECT_TRUE(ui.IsVisible(kBody + "/MoveCardPack/CallMoveCardPackCheck")) << "the card pack is still on offer";
}

TEST_F(StoreSceneTest, NoGearPacksShowTheEmptyStateAndTheCardPackStaysOnOffer) {
  peer.Reply(kPacks, R"({"status":0,"gear_packs":[]})");
  OpenStore();
  ASSERT_TRUE(ui.IsVisible(kBody + "/noPacksWrap")) << ui.DumpTree();
  EXPECT_EQ(ui.TextOf(kBody + "/noPacksWrap/Empty/Heading"), "No gear packs right now");
  EXPECT_EQ(ui.TextOf(kBody + "/noPacksWrap/Empty/Hint"), "New packs come to the store; check back soon");
  EXPECT_TRUE(ui.IsVisible(kBody + "/MoveCardPack/CallMoveCardPackCheck"));
}

// A purchase that went wrong leaves the tabs hidden; they come back once the
// pop-up that tells of it is closed, or at once when only the loader tells.
TEST_F(StoreSceneTest, AfterAFailedPurchaseTheTabsComeBackOnceThePlayerHasBeenTold) {
  OpenStore();
  // This is a refusal: the call itself succeeds and its body carries a nonzero status with a
  // message. The second half of the test answers with HTTP 500 instead, and that opens the error
  // pop-up.
  peer.Reply("/api/gear/buyGearPack", R"({"status":4,"message":"You own every piece of this pack."})");
  BuyGearPack();
  EXPECT_EQ(ui.TextOf(kLoaderText), "You own every piece of this pack.");
  EXPECT_FALSE(ui.IsVisible(kError)) << "a refused purchase is told by the loader";
  Pass(0.1);
  EXPECT_TRUE(ui.IsVisible("tabsComp"));
  // Bringing the tabs back must not bring the inbox with them.
  EXPECT_FALSE(ui.IsVisible("inboxComp"));

  peer.Reply("/api/movecard/buyMoveCardPack", "", 500);
  BuyCardPack();
  ASSERT_TRUE(ui.IsVisible(kError)) << ui.DumpTree();
  // The long wait shows that time alone does not restore the tabs. After the refused purchase 0.1
  // was enough, but here the pop-up has to be closed first.
  Pass(3);
  EXPECT_FALSE(ui.IsVisible("tabsComp")) << "hidden while the pop-up is open";
  Tap(kError + "/Panel/Body/HideModal");
  Pass(0.1);
  EXPECT_TRUE(ui.IsVisible("tabsComp"));
  EXPECT_FALSE(ui.IsVisible("inboxComp"));
}

TEST_F(StoreSceneTest, ALoadRefusedAfterABoughtPacksRevealStillOpensTheErrorPopUp) {
  OpenStore();
  // The purchase succeeds with an empty gear list, and the reveal opens with its title all the
  // same.
  peer.Reply("/api/gear/buyGearPack", R"({"status":0,"gears":[]})");
  BuyGearPack();
  EXPECT_EQ(ui.TextOf(kStore + "/gearPreviewWrap/Title"), "NEW RING GEAR!");
  // The refusal is scripted only now, so the first load has already filled the store with the pack
  // to buy. Tapping Next closes the reveal, and the load that follows meets this reply.
  peer.Reply(kPacks, R"({"status":5,"message":"The store is restocking."})");
  Tap(kStore + "/gearPreviewWrap/Next");
  EXPECT_FALSE(ui.IsVisible(kStore + "/gearPreviewWrap"));
  ASSERT_TRUE(ui.IsVisible(kError)) << ui.DumpTree();
  EXPECT_EQ(ui.TextOf(kError + "/Panel/Body/modalText"), "The store is restocking.");
}
