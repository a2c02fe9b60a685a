/*
 * Tests the store tab from its first load to the end of a purchase, against a peer that answers
 * each path with a canned reply. The fixture joins screen and list by events: loaded packs go to
 * the list, and a row's preview or buy comes back to the screen. Tests set a reply, act, call
 * Settle so that it arrives, then read the loader, the visible views, the recorded events and the
 * peer's hit counts. Replies and hit counts last for a whole test, so repeated cases compare
 * against a count taken after opening the tab.
 */
#include <string>
#include <vector>

#include "api/gear.h"
#include "api/movecard.h"
#include "avatar/figure_fixture.h"
#include "avatar/render_wrestler_gear.h"
#include "models/gear.h"
#include "replay/move_card_fixture.h"
#include "screen_fixture.h"
#include "screens/cards/render_gear_pack.h"
#include "screens/cards/render_gear_packs.h"
#include "screens/cards/store_component.h"

namespace {
// These paths key the canned replies, the hit counts and the sent fields. They must match what the
// requests call, or a check for 0 hits would pass for the wrong reason.
constexpr const char* kPacks = "/api/gear/getGearPacks";
constexpr const char* kBuyCards = "/api/movecard/buyMoveCardPack";
constexpr const char* kBuyGear = "/api/gear/buyGearPack";

// Both texts carry the id, so a test can tell which piece is drawn: piece 2 has the key "HF-G2"
// and the description "Piece 2".
std::string GearJson(int id) {
  return R"({"id":)" + std::to_string(id) + R"(,"key_name":"HF-G)" + std::to_string(id) + R"(","description":"Piece )" +
         std::to_string(id) + R"("})";
}
// A pack `id` holding the pieces `gears`, in order.
std::string PackJson(int id, const std::vector<int>& gears) {
  std::string list;
  // The join entry's id is 100 above the piece's, which keeps the two apart: piece 4 sits in entry
  // 104. The inner parentheses build a std::string first, since two plain literals cannot be
  // added.
  for (int g : gears) list += (list.empty() ? "" : ",") + (R"({"id":)" + std::to_string(100 + g) + R"(,"gear":)" + GearJson(g) + "}");
  return R"({"id":)" + std::to_string(id) + R"(,"title":"Pack )" + std::to_string(id) + R"(","description":"About pack )" +
         std::to_string(id) + R"(. 3,000 coins.","gear_pack_gear":[)" + list + "]}";
}
std::string PacksReply(const std::vector<std::string>& packs) {
  std::string list;
  for (const std::string& p : packs) list += (list.empty() ? "" : ",") + p;
  return R"({"status":0,"gear_packs":[)" + list + "]}";
}
// A bought card of move `move` with `damage`.
std::string BoughtCard(int id, int move, int damage) {
  // The card's damage is separate from its move's max_damage: BoughtCard(3, 4, 11) is card 3 of
  // Move 4, with damage 11 beside a maximum of 30.
  return R"({"id":)" + std::to_string(id) + R"(,"damage":)" + std::to_string(damage) + R"(,"move_card":{"id":)" +
         std::to_string(move) + R"(,"name":"Move )" + std::to_string(move) + R"(","move_card_type_id":1,"max_damage":30}})";
}
}  // namespace

// The store as the tab bar opens it: cloned into the tab container, then
// AttemptGetGearPacks. The list is fed as the scene feeds it (emptied, then
// rendered), and its preview and buy reach the store.
class StoreTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kPacks, PacksReply({PackJson(1, {1, 2, 3}), PackJson(2, {4})}));
    peer.Reply(kBalance, BalanceReply(20000));
    views.tabs->StoreComponentTemplate = Template("StoreComponent", [this](View& v) { Build(v); });
  }

  // Modals and wraps start hidden, so one that a test finds shown was opened by the screen's own
  // code.
  void Build(View& root) {
    StoreComponent& s = root.AddComponent<StoreComponent>();
    root.AddComponent<API::Gear::GetGearPacks::Request>();
    root.AddComponent<API::Gear::BuyGearPack::Request>();
    root.AddComponent<API::MoveCard::BuyMoveCardPack::Request>();
    s.confirmPurchaseModal = HiddenChild(root, "confirmPurchaseModal");
    s.confirmPackPurchaseModal = HiddenChild(root, "confirmPackPurchaseModal");
    s.confirmPackText = TextChild(*s.confirmPackPurchaseModal, "Message");
    s.moveCardWrap = HiddenChild(root, "moveCardWrap");
    s.cardCountText = TextChild(*s.moveCardWrap, "Count");
    MoveCardFixture card = BuildMoveCard(*s.moveCardWrap, false);
    // The card has an active flag besides its wrap's. Both start off, so ShownCard reports a card
    // only once both are on.
    card.root->SetActive(false);
    s.moveCardView = *card.card;
    s.gearPreviewWrap = HiddenChild(root, "gearPreviewWrap");
    s.gearPreviewTitle = TextChild(*s.gearPreviewWrap, "Title");
    s.gearHint = TextChild(*s.gearPreviewWrap, "Hint");
    s.gearCountText = TextChild(*s.gearPreviewWrap, "Count");
    View& stage = s.gearPreviewWrap->CreateChild("Stage");
    FigureFixture figure = BuildFigure(stage);
    RenderWrestlerGear& gear = stage.AddComponent<RenderWrestlerGear>();
    gear.wrestlerAvatarObj = *figure.root;
    s.gearView = gear;

    View& listView = root.CreateChild("RenderGearPacks");
    RenderGearPacks& list = listView.AddComponent<RenderGearPacks>();
    list.scrollListContent = listView.CreateChild("Content");
    list.noPacksWrap = HiddenChild(root, "noPacksWrap");
    // The list asks for its row container through a callback. Answering with scrollListContent
    // puts the rows where Row and RowCount look.
    list.OnRequestParentEvent.AddListener(list, [&list](Events::ParentSetter set) { set(list.scrollListContent); });
    list.gearPackTemplate = Template("GearPack", [](View& v) {
      RenderGearPack& row = v.AddComponent<RenderGearPack>();
      row.packTitle = TextChild(v, "packTitle");
      row.packDescription = TextChild(v, "packDescription");
    });
    // Clearing first makes a load replace the rows; without it, loading two packs twice would show
    // four. The capture refers to the component itself, not to a local of Build, so it still holds
    // after Build returns.
    s.OnGetGearPacksSuccessful.AddListener(s, [&list](Array<Models::GearPack> packs) {
      list.ClearContainer();
      list.Render(packs);
    });
    list.OnGearPackPreviewEvent.AddListener(s, [&s](Ptr<Models::GearPack> p) { s.PreviewGearPack(p); });
    list.OnGearPackBuyEvent.AddListener(s, [&s](Ptr<Models::GearPack> p) { s.CallGearPackCheck(p); });
    RecordFailuresAndCoins(s, events);
    // Set again by each build, so Row, ShownCard and the tests follow the newest screen. A
    // reference from an earlier Open must not be used after the tab is opened anew.
    screen = s;
    packs = list;
  }

  // The events are cleared only after the first load has settled, so what a test reads later comes
  // from its own actions.
  StoreComponent& Open() {
    views.tabs->ChangeTab(TabsComponent::kStoreTab);
    Settle();
    events.clear();
    return *screen;
  }
  // Nothing is checked here: the caller has to know that row `i` exists.
  RenderGearPack& Row(size_t i) const { return *packs->scrollListContent->Child(i)->GetComponent<RenderGearPack>(); }
  size_t RowCount() const { return packs->scrollListContent->ChildCount(); }
  bool TabsShown() const { return Shown(views.shell->tabsComp); }
  bool InboxSeasonShown() const { return Shown(views.shell->inboxComp) || Shown(views.shell->seasonWeekComp); }
  std::string ShownCard() const {
    const RenderMoveCard& c = *screen->moveCardView;
    // ActiveInHierarchy also covers a hidden parent, so a closed wrap gives "" even if the card is
    // still set. A visible card reads as name and damage, such as "Move 4 9".
    if (!c.GetView().ActiveInHierarchy() || !c.moveCard) return "";
    return c.moveCard->name + " " + std::to_string(c.damage);
  }
  // The piece the preview shows: its key, as drawn on the figure.
  std::string ShownGear() const {
    const RenderWrestlerGear& g = *screen->gearView;
    if (!Shown(screen->gearPreviewWrap) || !g.gear) return "";
    return g.gear->keyName;
  }

  Ref<StoreComponent> screen;
  Ref<RenderGearPacks> packs;
  std::vector<std::string> events;
};

TEST_F(StoreTest, TheStoreLoadsItsPacksIntoTheListWithTheInboxAndSeasonHidden) {
  views.tabs->ChangeTab(TabsComponent::kStoreTab);
  // Read before Settle, while the reply is pending. Icon 0 goes with loading, icon 1 with success.
  EXPECT_EQ(LoaderText(), StoreComponent::kLoading);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(LoaderText(), StoreComponent::kLoaded);
  EXPECT_EQ(LoaderIcon(), 1);
  // Stops the test if a row is missing, since Row(1) below would read a child that is not there.
  ASSERT_EQ(RowCount(), 2u);
  EXPECT_EQ(Row(0).packTitle->text, "Pack 1");
  EXPECT_EQ(Row(1).packDescription->text, "About pack 2. 3,000 coins.");
  EXPECT_FALSE(Shown(packs->noPacksWrap));
  EXPECT_TRUE(TabsShown());
  EXPECT_FALSE(InboxSeasonShown());

  // A second load replaces the rows; an empty one shows the empty view.
  peer.Reply(kPacks, PacksReply({}));
  screen->AttemptGetGearPacks();
  Settle();
  EXPECT_EQ(RowCount(), 0u);
  EXPECT_TRUE(Shown(packs->noPacksWrap));
}

TEST_F(StoreTest, ARefusedLoadRaisesOnlyOnLogicFailureAndAFailedOneOnServerFailure) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"refused", R"({"status":3,"message":"The store is closed."})", 200, {"logic The store is closed."}},
      {"no reply", "", 500, {"server failure"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreComponent& s = Open();
    // Set only after Open has loaded normally, so the events hold just the second load's outcome.
    peer.Reply(kPacks, c.body, c.status);
    s.AttemptGetGearPacks();
    Settle();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(LoaderText(), StoreComponent::kLoading) << "the loader tells nothing of the failure";
    EXPECT_EQ(LoaderIcon(), 0);
    views.tabs->ChangeTab(TabsComponent::kRosterTab);
    // Restores a good reply, so the next case's Open does not begin with this failure.
    peer.Reply(kPacks, PacksReply({}));
  }
}

TEST_F(StoreTest, EachConfirmationHidesTheTabsAndItsCancelGivesThemBack) {
  StoreComponent& s = Open();
  struct Case {
    const char* what;
    void (StoreComponent::*ask)();  // none: the gear row's "Buy" asks
    void (StoreComponent::*cancel)();
    Ref<View> modal;
  };
  const Case cases[] = {
      {"card pack", &StoreComponent::CallMoveCardPackCheck, &StoreComponent::CancelMoveCardPackCheck, s.confirmPurchaseModal},
      {"gear pack", nullptr, &StoreComponent::CancelGearPackCheck, s.confirmPackPurchaseModal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The gear check takes a pack, so it does not fit the table's methods without arguments. The
    // second row raises it with pack 2.
    if (c.ask) (s.*c.ask)();
    else Row(1).BuyPack();
    EXPECT_FALSE(TabsShown());
    EXPECT_TRUE(Shown(c.modal));
    (s.*c.cancel)();
    EXPECT_TRUE(TabsShown());
    EXPECT_FALSE(InboxSeasonShown());
    EXPECT_FALSE(Shown(c.modal));
  }
  // Cancelling closes the modal but leaves the pack in gearPackToBuy. The question joins its title
  // and description.
  EXPECT_EQ(s.gearPackToBuy->id, 2);
  EXPECT_EQ(s.confirmPackText->text, "Buy the Pack 2? About pack 2. 3,000 coins.");
  // Gives a wrongly sent purchase time to reach the peer before the hits are counted.
  Settle();
  EXPECT_EQ(peer.Hits(kBuyCards) + peer.Hits(kBuyGear), 0) << "a cancelled confirmation buys nothing";
}

// With n cards the reveal opens on the first, and n calls of ShowNextCard step through the rest
// and close it. A missing or empty card list counts as a server failure even though the status is
// 0.
TEST_F(StoreTest, ABoughtCardPackIsRevealedOneTapAtATime) {
  struct Case {
    const char* what;
    std::string reply;
    std::vector<std::string> shown;  // at once, then after each tap but the last
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"three cards",
       R"({"status":0,"cards":[)" + BoughtCard(1, 4, 9) + "," + BoughtCard(2, 7, 12) + "," + BoughtCard(3, 4, 11) + "]}",
       {"Move 4 9", "Move 7 12", "Move 4 11"},
       {}},
      {"one card", R"({"status":0,"cards":[)" + BoughtCard(1, 5, 6) + "]}", {"Move 5 6"}, {}},
      {"no cards in the reply", R"({"status":0})", {}, {"server failure"}},
      {"an empty card list", R"({"status":0,"cards":[]})", {}, {"server failure"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreComponent& s = Open();
    // Hit counts run on across the cases, so each one measures from here.
    const int balanceCalls = peer.Hits(kBalance);
    peer.Reply(kBuyCards, c.reply);
    s.CallMoveCardPackCheck();
    s.AttemptBuyMoveCardPack();
    EXPECT_FALSE(Shown(s.confirmPurchaseModal));
    EXPECT_EQ(LoaderText(), StoreComponent::kBuyingCards);
    Settle();
    EXPECT_EQ(events, c.events);
    if (c.shown.empty()) {
      EXPECT_FALSE(Shown(s.moveCardWrap));
      EXPECT_EQ(peer.Hits(kBalance), balanceCalls);
      EXPECT_FALSE(TabsShown()) << "a failed purchase leaves the way back to the scene";
    } else {
      EXPECT_EQ(LoaderText(), StoreComponent::kBought);
      EXPECT_EQ(LoaderIcon(), 1);
      EXPECT_EQ(peer.Hits(kBalance), balanceCalls + 1) << "the balance is refreshed";
      // Each pass checks, then taps: three cards give "1 of 3", "2 of 3" and "3 of 3", and the
      // third tap closes the wrap. The first and last card share a move, so only the damage, 9 or
      // 11, tells them apart.
      for (size_t i = 0; i < c.shown.size(); ++i) {
        EXPECT_TRUE(Shown(s.moveCardWrap));
        EXPECT_FALSE(TabsShown());
        EXPECT_EQ(ShownCard(), c.shown[i]);
        EXPECT_EQ(s.cardCountText->text, std::to_string(i + 1) + " of " + std::to_string(c.shown.size()));
        EXPECT_FALSE(s.moveCardView->isPinAttempt);
        s.ShowNextCard();
      }
      EXPECT_FALSE(Shown(s.moveCardWrap)) << "the tap after the last card closes the reveal";
      EXPECT_TRUE(TabsShown());
      EXPECT_FALSE(InboxSeasonShown());
    }
    // Leaves the store, so the next Open enters it anew.
    views.tabs->ChangeTab(TabsComponent::kRosterTab);
  }
}

// A pack without pieces, whether its list is empty or missing, goes straight to the end of the
// preview without a tap: wrap hidden, tabs back, store loading.
TEST_F(StoreTest, APreviewStepsThroughThePacksPiecesAndThenFetchesTheStore) {
  struct Case {
    const char* what;
    std::string pack;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"three pieces", PackJson(1, {1, 2, 3}), {"HF-G1", "HF-G2", "HF-G3"}},
      {"no pieces", PackJson(3, {}), {}},
      {"no piece list", R"({"id":4,"title":"Pack 4","description":"Empty."})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    peer.Reply(kPacks, PacksReply({c.pack}));
    StoreComponent& s = Open();
    const int loads = peer.Hits(kPacks);
    Row(0).PreviewPack();
    EXPECT_FALSE(s.boughtGearPack);
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      EXPECT_EQ(s.gearPreviewTitle->text, StoreComponent::kPreviewTitle);
      EXPECT_FALSE(TabsShown());
      EXPECT_EQ(ShownGear(), c.pieces[i]);
      EXPECT_EQ(s.gearHint->text, "Piece " + std::to_string(i + 1));
      s.ShowNextGear();
    }
    EXPECT_FALSE(Shown(s.gearPreviewWrap));
    EXPECT_TRUE(TabsShown());
    EXPECT_FALSE(InboxSeasonShown());
    EXPECT_EQ(LoaderText(), StoreComponent::kLoading) << "the store is fetched again";
    Settle();
    EXPECT_EQ(peer.Hits(kPacks), loads + 1);
    EXPECT_EQ(peer.Hits(kBuyGear), 0);
    views.tabs->ChangeTab(TabsComponent::kRosterTab);
  }
}

// The reply names piece 9, which pack 1 does not hold, so it would stand out if the screen showed
// the reply's gears. Pieces 1, 2 and 3 are expected.
TEST_F(StoreTest, ABoughtGearPackShowsThePacksOwnListNotTheReplysGears) {
  // The reply names only the pieces new to the player.
  peer.Reply(kBuyGear, R"({"status":0,"gears":[)" + GearJson(9) + "]}");
  StoreComponent& s = Open();
  const int loads = peer.Hits(kPacks), balanceCalls = peer.Hits(kBalance);
  Row(0).BuyPack();
  s.AttemptBuyGearPack();
  EXPECT_EQ(LoaderText(), StoreComponent::kBuyingGear);
  EXPECT_FALSE(Shown(s.confirmPackPurchaseModal));
  Settle();
  EXPECT_EQ(peer.Field(kBuyGear, "gear_pack_id"), "1");
  EXPECT_EQ(LoaderText(), StoreComponent::kBought);
  EXPECT_EQ(peer.Hits(kBalance), balanceCalls + 1) << "the balance is refreshed";
  // The flag tells a purchase from a plain preview, which has another title. Closing the view
  // clears it.
  EXPECT_TRUE(s.boughtGearPack);
  for (const char* piece : {"HF-G1", "HF-G2", "HF-G3"}) {
    EXPECT_EQ(s.gearPreviewTitle->text, StoreComponent::kNewGearTitle);
    EXPECT_FALSE(TabsShown());
    EXPECT_EQ(ShownGear(), piece);
    s.ShowNextGear();
  }
  EXPECT_FALSE(Shown(s.gearPreviewWrap));
  EXPECT_FALSE(s.boughtGearPack);
  EXPECT_TRUE(TabsShown());
  Settle();
  EXPECT_EQ(peer.Hits(kPacks), loads + 1);
  EXPECT_EQ(events, std::vector<std::string>{});
}

// Both purchases: a lack of coins raises OnLogicFailure, then OnCoinFailure,
// and shows nothing else; another refusal shows its message after
// OnLogicFailure; no reply is a server failure. The tabs stay hidden.
TEST_F(StoreTest, ARefusedPurchaseIsReportedInItsOrder) {
  struct Buy {
    const char* what;
    const char* path;
    bool gear;
  };
  struct Refusal {
    const char* what;
    std::string body;
    int status;
    std::vector<std::string> events;
    std::string loader;  // "" for the purchase's own text
  };
  const Buy buys[] = {{"card pack", kBuyCards, false}, {"gear pack", kBuyGear, true}};
  const Refusal refusals[] = {
      {"short of coins", R"({"status":-7,"message":"Not enough coins."})", 200, {"logic Not enough coins.", "coins"}, ""},
      {"refused", R"({"status":4,"message":"You own every piece."})", 200, {"logic You own every piece."}, "You own every piece."},
      {"no reply", "", 502, {"server failure"}, ""},
  };
  for (const Buy& b : buys) {
    for (const Refusal& r : refusals) {
      SCOPED_TRACE(std::string(b.what) + ", " + r.what);
      StoreComponent& s = Open();
      const int balanceCalls = peer.Hits(kBalance);
      peer.Reply(b.path, r.body, r.status);
      std::string loaderWhenLogic;
      // Notes the loader text at the moment OnLogicFailure is raised. It must still be the
      // purchase's own text, which proves that a refusal's message is written afterwards. The
      // listener refers to this pass's string, so the event must not be raised once the pass is
      // over.
      s.OnLogicFailure.AddListener(s, [&](Ptr<HttpResponse>) { loaderWhenLogic = LoaderText(); });
      const char* buying = b.gear ? StoreComponent::kBuyingGear : StoreComponent::kBuyingCards;
      if (b.gear) {
        Row(0).BuyPack();
        s.AttemptBuyGearPack();
      } else {
        s.CallMoveCardPackCheck();
        s.AttemptBuyMoveCardPack();
      }
      Settle();
      EXPECT_EQ(events, r.events);
      EXPECT_EQ(LoaderText(), r.loader.empty() ? std::string(buying) : r.loader);
      // Stays empty when there is no reply, because no logic failure is raised and there is no
      // order to check.
      if (!loaderWhenLogic.empty()) {
        EXPECT_EQ(loaderWhenLogic, buying) << "OnLogicFailure comes first";
      }
      EXPECT_FALSE(TabsShown());
      EXPECT_FALSE(Shown(s.moveCardWrap));
      EXPECT_FALSE(Shown(s.gearPreviewWrap));
      EXPECT_EQ(peer.Hits(kBalance), balanceCalls) << "no balance refresh";
      views.tabs->ChangeTab(TabsComponent::kRosterTab);
    }
  }
}
