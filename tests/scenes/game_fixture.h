#pragma once
// The game as it starts for a returning player, against a scripted server:
// a held token, the first-run prompts already seen, the log-in and the news
// calls answered. A test adds the replies of its own tab, then StartGame()
// loads the start scene and waits for "Main" with the roster tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/shell_peer.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "platform/settings.h"
#include "platform/ui_driver.h"
#include "scenes/game.h"
#include "scenes/start_scene.h"

class GameSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Settings::SetCurrent(settings);
    settings->SetString("token", "t");
    settings->SetString("firstLoad", "Y");
    settings->SetInt("seenBeta", 1);
    peer.Reply(
        "/api/session/loginWithToken",
        R"({"status":0,"user":{"id":3,"name":"Bell Ringers","token":"t","current_balance":{"new_balance":25000}},)"
        R"("beginning":"2025-01-06 00:00:00"})");
    peer.Reply("/api/news/checkNews", R"({"status":0,"new_news_length":0})");
    peer.Reply("/api/news/getNewsToNotify", R"({"status":0})");
  }
  void TearDown() override {
    Settings::SetCurrent(nullptr);
    Log::SetEchoToStderr(true);
  }

  // Answers the balance call with the logged-in user holding `coins`.
  void ReplyBalance(int coins) {
    peer.Reply(
        "/api/user/getCurrentBalance",
        R"({"status":0,"user":{"id":3,"name":"Bell Ringers","current_balance":{"new_balance":)" +
            std::to_string(coins) + "}}}");
  }
  // Logs in, loads "Main" and lets the roster arrive.
  void StartGame() {
    RegisterGameScenes(app, peer.BaseUrl());
    app.LoadScene(kStartSceneName);
    Pass(3.5);
    ASSERT_TRUE(ui.IsVisible("TabContent/WrestlersComponent(Clone)"))
        << ui.DumpTree();
  }

  void Pass(double seconds) {
    ASSERT_TRUE(SettleReplies(app));
    app.Advance(seconds);
    ASSERT_TRUE(SettleReplies(app));
  }
  void Tap(const std::string &path) {
    UiResult r = ui.Tap(path);
    ASSERT_TRUE(r) << r.error << "\n" << ui.DumpTree();
    Pass(0);
  }

  LogCapture log;
  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  ScriptedPeer peer;
  App app;
  UiDriver ui{app};
};
