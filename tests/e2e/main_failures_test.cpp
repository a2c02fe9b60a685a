#include <memory>

#include "api/events.h"
#include "api/http_response.h"
#include "core/game_manager.h"
#include "core/openers/open_error_modal.h"
#include "e2e_fixture.h"
#include "platform/component.h"
#include "scenes/main_scene.h"

namespace {
// A screen of "Main" that fails on demand, bound the way every screen is.
class FailingScreen : public Component {
 public:
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;
};

constexpr const char* kErrorText = "ErrorModal/modal/Panel/Body/modalText";
constexpr const char* kCantAfford = "Panel/CantAffordModal(Clone)";
}  // namespace

// Adds nothing to the fixture; it only groups these tests under a suite name of their own.
class MainSceneTest : public GameTest {};

TEST_F(MainSceneTest, ScreenFailuresReachThePlayerThroughTheShellsPopUps) {
  EnterMain();
  ASSERT_EQ(Scene(), "Main");

  FailingScreen& screen = app_->SceneRoot().CreateChild("FailingScreen").AddComponent<FailingScreen>();
  BindServerFailure(screen.OnServerFailure, screen);
  BindLogicFailure(screen.OnLogicFailure, screen);
  BindCoinFailure(screen.OnCoinFailure, screen);

  // Carries no reply, so the player gets the fixed apology; the logic failure below shows the
  // message of the reply it is handed.
  screen.OnServerFailure.Invoke();
  ASSERT_TRUE(Visible("ErrorModal/modal"));
  EXPECT_EQ(TextAt(kErrorText), OpenErrorModal::kApology);
  Tap("ErrorModal/modal/Panel/Body/HideModal");
  EXPECT_FALSE(Visible("ErrorModal/modal"));

  auto refusal = std::make_shared<HttpResponse>();
  refusal->status = -7;
  refusal->message = "Not enough coins for that pack.";
  screen.OnLogicFailure.Invoke(refusal);
  EXPECT_TRUE(Visible("ErrorModal/modal"));
  EXPECT_EQ(TextAt(kErrorText), "Not enough coins for that pack.");
  Tap("ErrorModal/modal/Panel/Close");
  EXPECT_FALSE(Visible("ErrorModal/modal"));

  // The same refusal now opens a different pop-up: the event fired decides which one, not the
  // reply's contents.
  screen.OnCoinFailure.Invoke(refusal);
  ASSERT_TRUE(Visible(kCantAfford)) << "opened under Panel";
  Tap(std::string(kCantAfford) + "/Frame/Panel/Body/Destroy");
  EXPECT_FALSE(Visible(kCantAfford));
  EXPECT_TRUE(Visible("TabContent/WrestlersComponent(Clone)")) << "the tab screen is untouched";
}

TEST_F(MainSceneTest, TappingTheBannerOpensTheInboxAndTheBannerClosesOnItsTimer) {
  EnterMain();
  ASSERT_EQ(Scene(), "Main");

  ASSERT_NE(GameManager::Instance(), nullptr);
  GameManager::Instance()->CallInAppNotification("Title Change", "A new champion.");
  ASSERT_TRUE(Visible("InAppNotificationsModal/modal"));
  EXPECT_EQ(TextAt("InAppNotificationsModal/modal/Title"), "Title Change");
  EXPECT_EQ(TextAt("InAppNotificationsModal/modal/Text"), "A new champion.");
  Tap("InAppNotificationsModal/modal");
  EXPECT_TRUE(Visible("Panel/InboxComponent(Clone)"));
  EXPECT_FALSE(Visible("Header/inboxComp/newNewsNote"));
  // Three seconds of game time, which the banner's timer runs on; the calendar doesn't move.
  Pass(3);
  EXPECT_FALSE(Visible("InAppNotificationsModal/modal"));
}
