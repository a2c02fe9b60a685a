// Which server a game plays against is the app's choice: with no address it
// starts the local game server in this process, with one it starts nothing,
// and either way the start scene comes up pointed at that server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "core/config.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "platform/web_client.h"
#include "scenes/start_scene.h"

namespace {
// Gives each test an empty folder for its world file and puts the process-wide state back
// afterwards. App, options and session are locals of the test body, so they are already gone when
// TearDown runs.
class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    dir_ = std::filesystem::temp_directory_path() / ("ringvale-session-" + std::to_string(::getpid()));
    // The folder name depends only on the process id, so tests in one process share it. Clearing
    // it first keeps an old world.db from deciding the checks on whether that file exists.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    WebClient::Instance().CloseIdleConnections();
    // A session makes the test's own settings object the current one. That object goes with the
    // test, so the global pointer is cleared before the next test starts.
    Settings::SetCurrent(nullptr);
    std::filesystem::remove_all(dir_);
    Log::SetEchoToStderr(true);
  }
  std::filesystem::path dir_;
  LogCapture log_;
};
}  // namespace

TEST_F(GameSessionTest, WithoutAnAddressTheLocalServerStartsAndTheStartSceneUsesIt) {
  App app;
  GameOptions options;
  options.worldFile = dir_ / "world.db";
  options.settings = std::make_shared<MemorySettings>();
  std::string error;
  auto session = GameSession::Start(app, options, error);
  ASSERT_TRUE(session) << error;
  EXPECT_TRUE(session->PlaysLocally());
  // rfind with position 0 matches only at the start, so this is a prefix test. The port after the
  // colon is left open.
  EXPECT_EQ(session->ApiUrl().rfind("http://127.0.0.1:", 0), 0u) << session->ApiUrl();
  EXPECT_TRUE(std::filesystem::exists(options.worldFile));
  EXPECT_EQ(app.SceneName(), kStartSceneName);
  ASSERT_NE(Config::Instance(), nullptr);
  EXPECT_EQ(Config::Instance()->GetAPIUrl(), session->ApiUrl());
  // Compares addresses: the session must use the very object it was given, not a copy with equal
  // content.
  EXPECT_EQ(&Settings::Current(), options.settings.get());
}

TEST_F(GameSessionTest, WithAnAddressNothingStartsHere) {
  App app;
  GameOptions options;
  options.serverUrl = "https://ring.example";
  // A usable path is given even though a server address is set, so the missing file below shows
  // that the address alone kept the local world from being made.
  options.worldFile = dir_ / "world.db";
  options.settings = std::make_shared<MemorySettings>();
  std::string error;
  auto session = GameSession::Start(app, options, error);
  ASSERT_TRUE(session) << error;
  EXPECT_FALSE(session->PlaysLocally());
  EXPECT_EQ(session->ApiUrl(), "https://ring.example");
  EXPECT_FALSE(std::filesystem::exists(options.worldFile)) << "no local world made";
  ASSERT_NE(Config::Instance(), nullptr);
  EXPECT_EQ(Config::Instance()->GetAPIUrl(), "https://ring.example");
}

TEST_F(GameSessionTest, ALocalServerThatCannotStartIsAnError) {
  App app;
  GameOptions options;
  std::filesystem::create_directories(dir_ / "a-folder");
  options.worldFile = dir_ / "a-folder";  // a folder is no database
  options.settings = std::make_shared<MemorySettings>();
  std::string error;
  EXPECT_FALSE(GameSession::Start(app, options, error));
  EXPECT_NE(error.find("the local game server could not start"), std::string::npos) << error;
}
