/*
 * Plays a hire from the empty roster through the screens against the local server, once with
 * enough coins and once one coin short. PickFirstOffer leads both tests to the open confirmation
 * and hands back the price read from the screen, which the later balance checks build on.
 * CountBanners has to be called before the hire, because its per-frame hook sees a banner only
 * while it is up. The server's own balance is checked too, so a client that merely shows the right
 * number does not pass.
 */
#include <string>

#include "core/game_manager.h"
#include "core/in_app_notifications_modal.h"
#include "e2e_fixture.h"
#include "gameserver/store/db.h"
#include "gameserver/world.h"
#include "platform/culture.h"
#include "platform/text.h"
#include "platform/view.h"

namespace {
const std::string kRoster = "TabContent/WrestlersComponent(Clone)";
const std::string kRow = kRoster + "/RenderMyWrestlers/Content/MyWrestler(Clone)";
const std::string kHire = "Panel/HireWrestlerComponent(Clone)";
const std::string kOffer = kHire + "/Frame/Body/RenderWrestlerOffers/Content/WrestlerOffer(Clone)";
const std::string kConfirm = kHire + "/confirmModal";
const std::string kLoaderText = "LoaderModal/loader/Panel/Message";
}  // namespace

class RosterGameTest : public GameTest {
 protected:
  // Counts each time the banner comes up with `title`, frame by frame.
  void CountBanners(const std::string& title) {
    // Runs in the Draw phase of the frames that follow and counts the change from down to up, not
    // the frames: up, up, down, up makes 2. A banner with another title counts as down. The shell
    // may not exist yet, hence the null checks.
    app_->AddHook(FramePhase::Draw, [this, title] {
      GameManager* shell = GameManager::Instance();
      if (!shell || !shell->inAppNotificationsModal) return;
      const InAppNotificationsModal& banner = *shell->inAppNotificationsModal;
      bool up = banner.modal->ActiveSelf() && banner.modalTitle->text == title;
      if (up && !bannerUp_) ++banners;
      bannerUp_ = up;
    });
  }
  // Opens the hire screen from the empty roster and picks the first offer.
  int32_t PickFirstOffer() {
    Tap(kRoster + "/noWrestlersWrap/noActiveWrap/OpenHireWrestlerComponent");
    // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot stand in a
    // function that returns the price. The callers check that the price is above 0 instead.
    EXPECT_TRUE(Visible(kOffer)) << ui_->DumpTree();
    int32_t price = CoinsIn(TextAt(kOffer + "/priceText"));
    Tap(kOffer + "/OfferSelectedEvent");
    EXPECT_TRUE(Visible(kConfirm));
    EXPECT_EQ(TextAt(kConfirm + "/Panel/Body/Message"),
              "Are you sure you want to offer " + FormatNumber(price, "n0") + " coins to hire this wrestler?");
    return price;
  }

  int banners = 0;

 private:
  bool bannerUp_ = false;
};

TEST_F(RosterGameTest, ANewPlayerHiresAWrestlerAndSeesItOnTheRosterWithOnlyTheNameButton) {
  EnterMain();
  CountBanners("Roster Move");
  ASSERT_TRUE(Visible(kRoster + "/noWrestlersWrap/noActiveWrap")) << "a new player's roster is empty";
  EXPECT_EQ(TextAt("Header/coinBalance/balanceText"), FormatNumber(kStartingCoins, "n0"));

  int32_t price = PickFirstOffer();
  ASSERT_GT(price, 0);
  View* offers = app_->FindView(kHire + "/Frame/Body/RenderWrestlerOffers/Content");
  ASSERT_NE(offers, nullptr);
  // Counted before the tap, since the hired offer's row is taken out of the list.
  size_t offered = offers->ChildCount();
  Tap(kConfirm + "/Panel/Body/AttemptHireWrestler");
  EXPECT_FALSE(Visible(kConfirm));
  EXPECT_EQ(offers->ChildCount(), offered - 1) << "the hired wrestler is no longer on offer";
  EXPECT_EQ(TextAt(kLoaderText), "Offer accepted!");
  EXPECT_TRUE(Visible("InAppNotificationsModal/modal"));
  EXPECT_EQ(TextAt("InAppNotificationsModal/modal/Text"), "A new wrestler has joined your roster!");
  Pass(0);  // the balance refresh
  const std::string lower = FormatNumber(kStartingCoins - price, "n0");
  EXPECT_EQ(TextAt("Header/coinBalance/balanceText"), lower);
  EXPECT_EQ(TextAt(kHire + "/Frame/Header/coinBalance/balanceText"), lower);
  EXPECT_EQ(ServerCoins(), kStartingCoins - price);
  EXPECT_TRUE(Visible(kHire)) << "the hire screen stays open";

  Pass(3.5);  // the banner goes
  Tap(kHire + "/Frame/Header/Destroy");
  EXPECT_FALSE(Visible(kHire));
  Pass(3.5);  // the roster's refetch, and its news check
  EXPECT_EQ(banners, 1) << "the refetch raised no second banner";

  EXPECT_FALSE(Visible(kRoster + "/noWrestlersWrap"));
  ASSERT_TRUE(Visible(kRow)) << ui_->DumpTree();
  EXPECT_EQ(TextAt(kRoster + "/wrestlersCountText/Count"), "1/10");
  EXPECT_TRUE(Visible(kRow + "/nameBtn"));
  for (const char* hidden : {"enterShowBtn", "awaitingMatchBtn", "movesBtn"})
    EXPECT_FALSE(Visible(kRow + "/" + hidden)) << hidden;

  // The only wrestler gone (fired elsewhere): the emptied roster counts 0.
  {
    // Changed behind the client's back, so the screen keeps the old roster until the toggle below
    // brings it up to date. The block frees the world's lock before that tap.
    GameServer::World& world = server_->world();
    std::lock_guard lock(world.Lock());
    world.db().Do("UPDATE wrestlers SET fired = 1 WHERE user_id = ?", PlayerId());
  }
  Tap(kRoster + "/Toolbar/Toggle/ToggleActive");
  EXPECT_TRUE(Visible(kRoster + "/noWrestlersWrap/noActiveWrap"));
  EXPECT_FALSE(Visible(kRow));
  EXPECT_EQ(TextAt(kRoster + "/wrestlersCountText/Count"), "0/10");
}

TEST_F(RosterGameTest, AHireThePlayerCannotAffordOpensTheCantAffordPopUp) {
  EnterMain();
  CountBanners("Roster Move");
  int32_t price = PickFirstOffer();
  ASSERT_GT(price, 0);
  // One coin short is the smallest shortfall. It is set after the offer was opened, so the refusal
  // comes at the confirming tap.
  SetCoins(price - 1);
  Tap(kConfirm + "/Panel/Body/AttemptHireWrestler");
  EXPECT_TRUE(Visible("Panel/CantAffordModal(Clone)")) << ui_->DumpTree();
  EXPECT_EQ(TextAt(kLoaderText), "Negotiating offer with wrestler...") << "the loader shows no refusal";
  EXPECT_EQ(ServerCoins(), price - 1);
  EXPECT_FALSE(Visible("ErrorModal/modal"));
  Tap("Panel/CantAffordModal(Clone)/Frame/Panel/Body/Destroy");
  Tap(kHire + "/Frame/Header/Destroy");
  // Gives a late banner time to come up and be counted before 0 is expected.
  Pass(3);
  EXPECT_EQ(banners, 0);
  EXPECT_TRUE(Visible(kRoster + "/noWrestlersWrap/noActiveWrap")) << "still nobody on the roster";
}
