#pragma once
// One process holding the whole game: the local game server on 127.0.0.1
// with a world of its own in a temporary folder, and the client's scenes,
// played through the UI driver. Game time is the manual clock; it holds
// still while a web request is in flight, so every reply arrives as it would
// on a fast network and waits take no wall time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/config.h"
#include "gameserver/embedded_server.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "platform/ui_driver.h"
#include "platform/web_client.h"
#include "scenes/game.h"
#include "scenes/start_scene.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    dir_ = std::filesystem::temp_directory_path() / ("ringvale-e2e-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    StartServer();
    Settings::SetCurrent(settings);
  }
  void TearDown() override {
    QuitClient();
    server_.reset();
    Settings::SetCurrent(nullptr);
    std::filesystem::remove_all(dir_);
    Log::SetEchoToStderr(true);
  }

  // The local server, on the port it had before when it is started again.
  void StartServer() {
    GameServer::EmbeddedServerOptions options;
    options.dbPath = (dir_ / "world.db").string();
    options.port = port_;
    server_ = GameServer::EmbeddedServer::Start(options);
    port_ = server_->Port();
    apiUrl_ = server_->BaseUrl();
  }
  void StopServer() { server_.reset(); }

  // Starts the client as a fresh run would: a new App, no cookies from
  // before, the stored settings as they are.
  void LaunchClient() {
    QuitClient();
    WebClient::Instance().ClearCookies();
    app_ = std::make_unique<App>();
    app_->versionText = "1.2.3";
    RegisterGameScenes(*app_, apiUrl_);
    app_->LoadScene(kStartSceneName);
    ui_ = std::make_unique<UiDriver>(*app_);
    // The first frame starts the scene; its log-in reply, if any, arrives
    // before the clock moves.
    Pass(0);
  }
  void QuitClient() {
    ui_.reset();
    app_.reset();
  }

  // Lets `seconds` of game time pass, holding the clock while replies are on
  // their way. The wall-clock bound only keeps a broken test from hanging.
  void Pass(double seconds) {
    App& app = *app_;
    Ticks end = app.Now() + SecondsToTicks(seconds);
    auto wallEnd = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A finished exchange reaches its caller in the frame after the one that
    // handed it out, so the clock stays put for a frame after the last reply.
    int settle = 1;
    while (true) {
      ASSERT_LT(std::chrono::steady_clock::now(), wallEnd) << "a reply never came";
      if (WebClient::Instance().InFlight() > 0) {
        app.RunFrame(app.Now());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        settle = 2;
      } else if (settle > 0) {
        app.RunFrame(app.Now());
        --settle;
      } else if (app.Now() < end) {
        app.RunFrame(std::min(end, app.Now() + app.FrameStep()));
      } else {
        break;
      }
    }
  }
  // Taps and lets the reply, if any, arrive.
  void Tap(const std::string& path) {
    UiResult r = ui_->Tap(path);
    ASSERT_TRUE(r) << r.error << "\n" << ui_->DumpTree();
    Pass(0);
  }
  void Type(const std::string& path, const std::string& text) {
    UiResult r = ui_->Type(path, text);
    ASSERT_TRUE(r) << r.error;
  }
  bool Visible(const std::string& path) const { return ui_->IsVisible(path); }
  std::string TextAt(const std::string& path) const { return ui_->TextOf(path); }
  std::string Scene() const { return app_->SceneName(); }

  // Walks a new player from the first story page to a registered roster on page D.
  void RegisterNewPlayer(const std::string& name) {
    Tap("SignUpPage/storyA/GoNext");
    Tap("SignUpPage/storyB/GoNext");
    Tap("SignUpPage/termsAcceptPanel/AcceptTermsOfService");
    Type("SignUpPage/storyC/OrgNameText", name);
    Tap("SignUpPage/storyC/AttemptGetNewToken");
    ASSERT_TRUE(Visible("SignUpPage/storyD")) << TextAt("SignUpPage/signInLoader/Panel/Message");
  }

  LogCapture log;
  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  std::unique_ptr<App> app_;
  std::unique_ptr<UiDriver> ui_;
  std::unique_ptr<GameServer::EmbeddedServer> server_;
  std::string apiUrl_;

 private:
  std::filesystem::path dir_;
  int port_ = 0;
};
