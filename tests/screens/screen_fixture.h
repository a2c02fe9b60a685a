#pragma once
// "Main" for the screens' tests: the configuration carried over from the
// start scene (with a held user and its balance call), the bare shell of the
// core tests with its two news calls, and a scripted server answering every
// call. Screens are built by each test under the tab container or Panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/news.h"
#include "api/user.h"
#include "avatar/wrestler_card_component.h"
#include "core/config.h"
#include "core/shell_fixture.h"
#include "core/shell_peer.h"
#include "models/user.h"
#include "platform/memory_settings.h"
#include "platform/settings.h"
#include "platform/web_client.h"

// A child view carrying a text, and a child view made hidden.
inline Ref<Text> TextChild(View& parent, const std::string& name) { return parent.CreateChild(name).AddComponent<Text>(); }
inline Ref<View> HiddenChild(View& parent, const std::string& name) {
  View& v = parent.CreateChild(name);
  v.SetActive(false);
  return v;
}

// A wrestler card with only its name: enough to see which wrestler it shows.
inline Ref<View> CardView(View& parent) {
  View& v = parent.CreateChild("wrestlerView");
  WrestlerCardComponent& card = v.AddComponent<WrestlerCardComponent>();
  card.wrestleName = v.CreateChild("wrestleName").AddComponent<Text>();
  v.SetActive(false);
  return v;
}
inline WrestlerCardComponent& CardOn(const Ref<View>& view) { return *view->GetComponent<WrestlerCardComponent>(); }

// The balance call's reply: the held user with `coins`.
inline std::string BalanceReply(int coins) {
  return R"({"status":0,"user":{"id":1,"name":"Bell Ringers","current_balance":{"new_balance":)" +
         std::to_string(coins) + "}}}";
}

// Records a screen's failures in `events` in the order they are raised:
// "server failure" and "logic <the reply's message>".
template <class Screen>
void RecordFailures(Screen& s, std::vector<std::string>& events) {
  s.OnServerFailure.AddListener(s, [&events] { events.push_back("server failure"); });
  s.OnLogicFailure.AddListener(s, [&events](Ptr<HttpResponse> r) { events.push_back("logic " + r->message); });
}
// The same, with "coins" for a screen that can find the player short of coins.
template <class Screen>
void RecordFailuresAndCoins(Screen& s, std::vector<std::string>& events) {
  RecordFailures(s, events);
  s.OnCoinFailure.AddListener(s, [&events](Ptr<HttpResponse>) { events.push_back("coins"); });
}

// One canned reply to a screen's call and how the screen reports it: the
// events it raises and the loader's message and icon afterwards.
struct ReplyCase {
  const char* what;
  std::string body;
  int status;
  std::vector<std::string> events;
  std::string loader;
  int icon;  // as LoaderIcon() tells it
};

class ScreenTest : public ::testing::Test {
 protected:
  static constexpr const char* kNotify = "/api/news/getNewsToNotify";
  static constexpr const char* kBalance = "/api/user/getCurrentBalance";

  void SetUp() override {
    Log::SetEchoToStderr(false);
    Settings::SetCurrent(settings);
    peer.Reply("/api/news/checkNews", R"({"status":0,"new_news_length":0})");
    peer.Reply(kNotify, R"({"status":0})");
    app.RegisterScene("Main", [this](View& root) {
      View& configView = root.CreateChild("Config");
      config = &configView.AddComponent<Config>();
      configView.AddComponent<API::User::GetCurrentBalance::Request>();
      config->apiUrl = peer.BaseUrl();
      auto user = MakePtr<Models::User>();
      user->id = 1;
      user->name = "Bell Ringers";
      config->SetUser(user);
      views = BuildShell(root);
      View& shellView = views.shell->GetView();
      shellView.AddComponent<API::News::CheckNews::Request>();
      shellView.AddComponent<API::News::GetNewsToNotify::Request>();
    });
    app.LoadScene("Main");
    ASSERT_TRUE(SettleReplies(app));
  }
  void TearDown() override {
    Settings::SetCurrent(nullptr);
    Log::SetEchoToStderr(true);
  }

  // Runs frames (the clock held) until every reply has arrived, no callback
  // has started another call and what the callbacks cloned has started.
  void Settle() {
    for (int round = 0; round < 20; ++round) {
      ASSERT_TRUE(SettleReplies(app));
      if (WebClient::Instance().InFlight() == 0) {
        app.RunFrame(app.Now());
        if (WebClient::Instance().InFlight() == 0) return;
      }
    }
    FAIL() << "calls kept following each other";
  }
  // An opener on a view of its own that opens its screen under Panel.
  template <class Opener>
  Opener& PanelOpener() {
    Opener& opener = app.SceneRoot().CreateChild("Opener").AddComponent<Opener>();
    opener.ParentUIContainer = views.panel;
    return opener;
  }
  bool Shown(const Ref<View>& v) const { return v && v->ActiveInHierarchy(); }
  // The loader's message while it is open; empty while it is closed.
  std::string LoaderText() const {
    const LoaderModal& loader = *views.shell->loaderModal;
    return loader.loader->ActiveSelf() ? loader.loaderText->text : std::string();
  }
  // Which icon the loader shows: 0 spinner, 1 check mark, 2 error, -1 none.
  int LoaderIcon() const {
    const LoaderModal& loader = *views.shell->loaderModal;
    if (loader.loaderIcon->ActiveSelf()) return 0;
    if (loader.loaderCheck->ActiveSelf()) return 1;
    if (loader.loaderErrorIcon->ActiveSelf()) return 2;
    return -1;
  }
  // The events recorded and the loader as `c` expects them.
  void ExpectReported(const ReplyCase& c, const std::vector<std::string>& events) const {
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(LoaderText(), c.loader);
    EXPECT_EQ(LoaderIcon(), c.icon);
  }
  // Closes the loader by letting its timers run out.
  void LetLoaderClose() { app.Advance(2.5); }

  LogCapture log;
  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  ScriptedPeer peer;
  App app;
  ShellViews views;
  Config* config = nullptr;
};
