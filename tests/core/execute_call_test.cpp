/*
 * Checks the helper that sends a request for a component through the request component on that
 * component's own view. One test follows a call to a scripted peer and back, looking at the field
 * sent and the reply parsed. The other runs callers on views that lack the request component and
 * expects one exact warning from each. The fixture sets up in-memory settings and a log capture
 * around every test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/news.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/login_manager.h"
#include "core/sign_up_component.h"
#include "models/user.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "platform/settings.h"
#include "shell_peer.h"

namespace {
class Caller : public Component {};

class ExecuteCallTest : public ::testing::Test {
 protected:
  // Echo and current settings are global to the process, so TearDown puts them back for the tests
  // that follow.
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Settings::SetCurrent(settings);
  }
  void TearDown() override {
    Settings::SetCurrent(nullptr);
    Log::SetEchoToStderr(true);
  }
  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  LogCapture logs;
  App app;
};
}  // namespace

TEST_F(ExecuteCallTest, RunsTheRequestOnTheCallersViewWithItsArguments) {
  ScriptedPeer peer;
  // The answer is scripted and the base address set before the call, since the request goes out to
  // whatever apiUrl names.
  peer.Reply("/api/news/getNewsToNotify", R"({"status":0})");
  Config& config = app.SceneRoot().CreateChild("Config").AddComponent<Config>();
  config.apiUrl = peer.BaseUrl();
  View& view = app.SceneRoot().CreateChild("Caller");
  Caller& caller = view.AddComponent<Caller>();
  // The request component has to sit on the caller's own view, as that is where it is looked for;
  // the second test shows what happens without it.
  view.AddComponent<API::News::GetNewsToNotify::Request>();

  int parsed = 0;
  EXPECT_TRUE(ExecuteCall<API::News::GetNewsToNotify::Request>(
      caller, 42, [&](Ptr<API::News::GetNewsToNotify::Response>) { ++parsed; }, [](int32_t) {},
      [](Ptr<HttpResponse>) {}));
  // Replies arrive while the app is being advanced, so the counts and the peer's record are read
  // only after this has settled.
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(parsed, 1);
  EXPECT_EQ(peer.Field("/api/news/getNewsToNotify", "last_news_id"), "42");
  EXPECT_TRUE(logs.Messages(LogLevel::Warning).empty());
}

// Every caller in core names its view and the call it could not make, and
// sends nothing.
TEST_F(ExecuteCallTest, AViewWithoutTheRequestComponentIsNamedInAWarning) {
  struct Case {
    const char* view;
    std::function<void(View&)> attempt;
    const char* warning;
  };
  // The warnings begin with the name of the view, not of the class: SignUpComponent sits on a view
  // called SignUpPage and is reported under that name.
  const std::vector<Case> cases = {
      {"GameManager", [](View& v) { v.AddComponent<GameManager>().AttemptCheckNews(); },
       "GameManager has no CheckNews request component."},
      {"GameManager", [](View& v) { v.AddComponent<GameManager>().AttemptGetNewsToNotify(); },
       "GameManager has no GetNewsToNotify request component."},
      {"Config",
       [](View& v) {
         Config& config = v.AddComponent<Config>();
         config.user = MakePtr<Models::User>();
         config.UpdateCurrentBalance();
       },
       "Config has no GetCurrentBalance request component."},
      {"LoginManager",
       [](View& v) {
         LoginManager& login = v.AddComponent<LoginManager>();
         login.token = "stored";
         login.AttemptLoginWithToken();
       },
       "LoginManager has no LoginWithToken request component."},
      {"SignUpPage",
       [](View& v) {
         SignUpComponent& signUp = v.AddComponent<SignUpComponent>();
         // Terms and name are filled in so that the attempt gets as far as looking for its request
         // component instead of stopping at an earlier check.
         signUp.acceptedTerms = true;
         signUp.OrgNameText = v.CreateChild("OrgNameText").AddComponent<TextInput>();
         signUp.OrgNameText->SetText("Bell Ringers");
         signUp.AttemptGetNewToken();
         // Nothing was sent, so a later tap may try again.
         EXPECT_FALSE(signUp.Registering());
       },
       "SignUpPage has no GetNewToken request component."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    logs.Clear();
    View& view = app.SceneRoot().CreateChild(c.view);
    c.attempt(view);
    EXPECT_EQ(logs.Count(LogLevel::Warning, c.warning), 1);
    // The view goes at the end of each round, so that the two GameManager rounds do not have their
    // components alive side by side.
    view.Destroy();
  }
}
