/*
 * Drives the store through the client's own views and compares what is shown with the server's
 * coin count and the catalogue tables. The fixture class opens the tab, finds a pack by title and
 * reads the gear drawn under a view, and the tests build on these steps. Purchases run in a fixed
 * order: ask, confirm, reveal each piece, then the tabs return. Prices, sizes and texts are taken
 * from the server's rules and catalogue, so a change of those values needs no edit here. The timed
 * passes between steps let fetches, animations and the loader finish before the next tap.
 */
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/rules.h"
#include "platform/culture.h"
#include "platform/view.h"

namespace {
namespace Catalogue = GameServer::Catalogue;
namespace Rules = GameServer::Rules;

const std::string kStore = "TabContent/StoreComponent(Clone)";
const std::string kBody = kStore + "/Frame/Body";
const std::string kPackRow = kBody + "/RenderGearPacks/Content/GearPack(Clone)";
const std::string kCardReveal = kStore + "/moveCardWrap";
const std::string kGearReveal = kStore + "/gearPreviewWrap";
const std::string kCantAfford = "Panel/CantAffordModal(Clone)";
const std::string kBalance = "Header/coinBalance/balanceText";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";
const std::string kRoster = "TabContent/WrestlersComponent(Clone)";
const std::string kRow = kRoster + "/RenderMyWrestlers/Content/MyWrestler(Clone)";
const std::string kHire = "Panel/HireWrestlerComponent(Clone)";
const std::string kOffer = kHire + "/Frame/Body/RenderWrestlerOffers/Content/WrestlerOffer(Clone)";
const std::string kProfile = "Panel/WrestlerProfileComponent(Clone)";
const std::string kChooser = "Panel/ChangeGearComponent(Clone)";

// The gear pieces of the catalogue shown under `view`.
void CollectGear(const View& view, std::vector<std::string>& out) {
  // Walks the tree depth first. A hidden child is skipped with everything below it, so only gear
  // the player can see is collected. `view` itself is not matched, only its descendants, and a
  // piece drawn twice is listed twice.
  for (View* child : view.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    for (const auto& piece : Catalogue::kGear)
      if (child->Name() == piece.key) out.push_back(piece.key);
    CollectGear(*child, out);
  }
}
}  // namespace

// The store against the local server: a card pack bought and revealed, a
// gear pack previewed and bought, the new gear worn by a wrestler, and
// purchases the player cannot afford.
class StoreGameTest : public GameTest {
 protected:
  void OpenStore() {
    Tap("tabsComp/Tabs/StoreTab");
    Pass(2.5);
    // A failed ASSERT in a helper leaves only the helper, not the test that called it, so the
    // calling test goes on and fails again further down.
    ASSERT_TRUE(Visible(kPackRow)) << ui_->DumpTree();
  }
  // The title in brackets picks one row among clones that share the same name.
  static std::string PackRow(const std::string& title) { return kPackRow + "[" + title + "]"; }
  // Taps `button` of the pack titled `title`, down the list as a player
  // looks for it.
  void TapPack(const std::string& title, const std::string& button) {
    const std::string path = PackRow(title) + "/" + button;
    // The tap is tried before each drag, so a pack already in reach is not scrolled away. Each
    // miss moves the list by 300 units, for at most 8 drags.
    for (int drag = 0; drag < 8 && !ui_->Tap(path); ++drag)
      ASSERT_TRUE(ui_->Scroll(kBody + "/RenderGearPacks", 300)) << ui_->DumpTree();
    Pass(0);
  }
  std::vector<std::string> GearShownAt(const std::string& path) const {
    std::vector<std::string> out;
    // A view that does not exist gives an empty list, the same as one showing no gear. Callers
    // therefore compare with an exact list or size.
    if (const View* v = app_->FindView(path)) CollectGear(*v, out);
    return out;
  }
  // Hires the first offer and names it, back on the roster.
  void HireAndName() {
    // The steps depend on each other: the hire must be confirmed and its screen closed before the
    // roster row can be tapped, and the name is typed into the pop-up that nameBtn opens.
    Tap(kRoster + "/Toolbar/OpenHireWrestlerComponent");
    ASSERT_TRUE(Visible(kOffer)) << ui_->DumpTree();
    Tap(kOffer + "/OfferSelectedEvent");
    Tap(kHire + "/confirmModal/Panel/Body/AttemptHireWrestler");
    Pass(3.5);
    Tap(kHire + "/Frame/Header/Destroy");
    Pass(2.5);
    Tap(kRow + "/nameBtn");
    Type("Panel/NameWrestlerModal(Clone)/Frame/Panel/Body/nameText", "Mick Fury");
    Tap("Panel/NameWrestlerModal(Clone)/Frame/Panel/Body/AttemptNameWrestler");
    Pass(2.5);
    ASSERT_TRUE(Visible(kRow + "/wrestlerView")) << ui_->DumpTree();
  }
};

TEST_F(StoreGameTest, ACardPackIsBoughtAndEachOfItsCardsRevealed) {
  EnterMain();
  OpenStore();
  // The offer states the server's own terms.
  EXPECT_EQ(TextAt(kBody + "/MoveCardPack/Price"), FormatNumber(Rules::kMoveCardPackPrice, "n0"));
  EXPECT_EQ(TextAt(kBody + "/MoveCardPack/Description").rfind(std::to_string(Rules::kMoveCardPackSize) + " move cards", 0), 0u);
  EXPECT_FALSE(Visible("inboxComp"));

  Tap(kBody + "/MoveCardPack/CallMoveCardPackCheck");
  EXPECT_FALSE(Visible("tabsComp"));
  EXPECT_EQ(TextAt(kStore + "/confirmPurchaseModal/Panel/Body/Message"),
            "Buy " + std::to_string(Rules::kMoveCardPackSize) + " move cards for " +
                FormatNumber(Rules::kMoveCardPackPrice, "n0") + " coins?");
  Tap(kStore + "/confirmPurchaseModal/Panel/Body/AttemptBuyMoveCardPack");
  Pass(0.5);
  EXPECT_EQ(TextAt(kLoaderText), "Complete");
  // Worked out from the starting coins, not read from the screen, so the server and the header are
  // each checked against an independent figure.
  const int32_t paid = kStartingCoins - Rules::kMoveCardPackPrice;
  EXPECT_EQ(ServerCoins(), paid);
  EXPECT_EQ(CoinsIn(TextAt(kBalance)), paid) << "the header follows the purchase";

  // The cards come one at a time and the tabs stay hidden until the last Next. The count starts at
  // 1, so the first card reads "1 of" the pack size.
  for (int card = 1; card <= Rules::kMoveCardPackSize; ++card) {
    SCOPED_TRACE(card);
    ASSERT_TRUE(Visible(kCardReveal + "/Stage/moveCardView")) << ui_->DumpTree();
    EXPECT_EQ(TextAt(kCardReveal + "/Count"), std::to_string(card) + " of " + std::to_string(Rules::kMoveCardPackSize));
    EXPECT_FALSE(Visible("tabsComp"));
    Tap(kCardReveal + "/Next");
  }
  EXPECT_FALSE(Visible(kCardReveal));
  EXPECT_TRUE(Visible("tabsComp"));
  EXPECT_FALSE(Visible("inboxComp"));
  EXPECT_FALSE(Visible("seasonWeekComp"));
}

TEST_F(StoreGameTest, AGearPackIsPreviewedBoughtAndWornOnTheRosterCard) {
  EnterMain();
  HireAndName();
  // Kept as the reference for the rest of the test: it chooses the pack, and later tells a new
  // piece from the old one in the chooser.
  const std::vector<std::string> worn = GearShownAt(kRow + "/wrestlerView");
  ASSERT_EQ(worn.size(), 1u) << "a hire wears its own gear";
  // A pack of the wrestler's own family: each holds at least two pieces, so
  // one is new.
  const Catalogue::GearPack* pack = nullptr;
  int style = 0;
  for (const auto& piece : Catalogue::kGear)
    if (worn[0] == piece.key) style = piece.style;
  // Gear ids count from 1, so id 1 is kGear[0]. Only the pack's first piece is compared, which
  // takes a pack to be of a single style.
  for (const auto& p : Catalogue::kGearPacks)
    if (Catalogue::kGear[p.gear[0] - 1].style == style) {
      pack = &p;
      break;
    }
  ASSERT_NE(pack, nullptr) << worn[0];
  size_t pieces = 0;
  // An id of 0 is an empty slot. The loops below read gear[0] up to gear[pieces - 1], so filled
  // slots must come first: a pack holding 5, 9, 0 counts 2 pieces and shows kGear[4] and kGear[8].
  for (int id : pack->gear) pieces += id != 0;

  OpenStore();
  EXPECT_EQ(TextAt(PackRow(pack->title) + "/packDescription"), pack->description);
  TapPack(pack->title, "PreviewPack");
  EXPECT_EQ(TextAt(kGearReveal + "/Title"), "PREVIEWING RING GEAR...");
  for (size_t i = 0; i < pieces; ++i) {
    SCOPED_TRACE(i);
    const auto& piece = Catalogue::kGear[pack->gear[i] - 1];
    // The whole list is compared, so the stage must show this piece alone, with the previous one
    // gone.
    EXPECT_EQ(GearShownAt(kGearReveal + "/Stage"), std::vector<std::string>{piece.key});
    EXPECT_EQ(TextAt(kGearReveal + "/Hint"), piece.description);
    EXPECT_FALSE(Visible("tabsComp"));
    Tap(kGearReveal + "/Next");
  }
  EXPECT_FALSE(Visible(kGearReveal));
  EXPECT_TRUE(Visible("tabsComp"));
  EXPECT_EQ(ServerCoins(), CoinsIn(TextAt(kBalance))) << "a preview costs nothing";
  // Read after the preview and before the purchase, so the difference below is the price of the
  // pack and nothing else.
  const int32_t before = CoinsIn(TextAt(kBalance));
  Pass(2.5);

  TapPack(pack->title, "BuyPack");
  EXPECT_EQ(TextAt(kStore + "/confirmPackPurchaseModal/Panel/Body/Message"),
            std::string("Buy the ") + pack->title + "? " + pack->description);
  Tap(kStore + "/confirmPackPurchaseModal/Panel/Body/AttemptBuyGearPack");
  Pass(0.5);
  EXPECT_EQ(TextAt(kGearReveal + "/Title"), "NEW RING GEAR!");
  EXPECT_EQ(ServerCoins(), before - Rules::kGearPackPrice);
  EXPECT_EQ(CoinsIn(TextAt(kBalance)), before - Rules::kGearPackPrice);
  for (size_t i = 0; i < pieces; ++i) {
    // The reveal of a bought pack goes through the same pieces in the same order as the preview
    // did.
    EXPECT_EQ(GearShownAt(kGearReveal + "/Stage"), std::vector<std::string>{Catalogue::kGear[pack->gear[i] - 1].key});
    Tap(kGearReveal + "/Next");
  }
  EXPECT_TRUE(Visible("tabsComp"));
  Pass(2.5);

  // The new gear on the wrestler, through its profile's chooser.
  Tap("tabsComp/Tabs/WrestlersTab");
  Pass(2.5);
  Tap(kRow + "/wrestlerView");
  Tap(kProfile + "/Frame/Body/Actions/Manage/gearBtn");
  ASSERT_TRUE(Visible(kChooser + "/Frame/Body/wrestlerAvatarObj")) << ui_->DumpTree();
  EXPECT_EQ(GearShownAt(kChooser + "/Frame/Body/wrestlerAvatarObj"), worn) << "the worn gear first";
  std::vector<std::string> tried;
  // Presses Next until the figure shows something other than the worn piece. The limit is one
  // press more than the pack has pieces, so a pack of 2 allows 3 presses. The empty check comes
  // first because back() may not be called on an empty vector before the first press.
  for (size_t i = 0; i <= pieces && (tried.empty() || tried.back() == worn[0]); ++i) {
    Tap(kChooser + "/Frame/Body/NextGear");
    tried = GearShownAt(kChooser + "/Frame/Body/wrestlerAvatarObj");
    ASSERT_EQ(tried.size(), 1u);
  }
  // Fails when every press led back to the worn piece, since saving that would prove nothing about
  // a change.
  ASSERT_NE(tried[0], worn[0]);
  Tap(kChooser + "/Frame/Body/AttemptUpdateWrestlerGear");
  EXPECT_EQ(TextAt(kLoaderText), "Done.");
  EXPECT_FALSE(Visible(kChooser));
  Pass(2.5);
  Tap(kProfile + "/Frame/Header/Destroy");
  Pass(2.5);
  EXPECT_EQ(GearShownAt(kRow + "/wrestlerView"), tried) << "the roster, fetched again, shows the new gear";

  // Saved on the server: a new session sees it too.
  QuitClient();
  // Only the client is restarted; the server keeps running. The gear seen after this comes from
  // what the server stored, not from state left in the old client.
  LaunchClient();
  Pass(4);
  ASSERT_TRUE(Visible(kRow + "/wrestlerView")) << ui_->DumpTree();
  EXPECT_EQ(GearShownAt(kRow + "/wrestlerView"), tried);
}

// Short of coins, each purchase opens the cannot-afford pop-up over the
// hidden tabs; closing it gives the tabs back. Nothing is paid.
TEST_F(StoreGameTest, APurchaseThePlayerCannotAffordOpensTheCantAffordPopUp) {
  EnterMain();
  OpenStore();
  struct Case {
    const char* what;
    // One coin under the price, the closest amount that must still be refused.
    int32_t coins;
    std::string ask, confirm;
  };
  const Case cases[] = {
      {"card pack", Rules::kMoveCardPackPrice - 1, kBody + "/MoveCardPack/CallMoveCardPackCheck",
       kStore + "/confirmPurchaseModal/Panel/Body/AttemptBuyMoveCardPack"},
      {"gear pack", Rules::kGearPackPrice - 1, kPackRow + "/BuyPack",
       kStore + "/confirmPackPurchaseModal/Panel/Body/AttemptBuyGearPack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set afresh for each case because the two prices differ. The confirm pop-up still opens, and
    // the refusal comes only after the confirm tap.
    SetCoins(c.coins);
    Tap(c.ask);
    Tap(c.confirm);
    ASSERT_TRUE(Visible(kCantAfford)) << ui_->DumpTree();
    EXPECT_FALSE(Visible("tabsComp"));
    EXPECT_FALSE(Visible(kCardReveal));
    EXPECT_FALSE(Visible(kGearReveal));
    // The exact amount set above must still be there, so a refused purchase takes nothing, not
    // even part of the price.
    EXPECT_EQ(ServerCoins(), c.coins);
    Tap(kCantAfford + "/Frame/Panel/Body/Destroy");
    Pass(0.1);
    EXPECT_TRUE(Visible("tabsComp"));
    EXPECT_FALSE(Visible("inboxComp"));
    Pass(2.5);
  }
}
