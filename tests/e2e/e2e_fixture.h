#pragma once
// One process holding the whole game: the local game server on 127.0.0.1
// with a world of its own in a temporary folder, and the client's scenes,
// played through the UI driver.
//
// Two clocks, both manual:
//   - game time (the App's frame clock): Pass(seconds) runs it on; it holds
//     still while a web request is in flight, so every reply arrives as it
//     would on a fast network and waits take no wall time;
//   - the calendar (the server's clock, which the client's wall clock reads
//     too, so both agree on the season and the week): it starts at
//     kStartTime and moves only through AdvanceClock or RunServerCalendar.
//
// A screen test usually starts with EnterMain() and then taps its way in:
//
//   TEST_F(GameTest, AShortBalanceIsRefused) {
//     EnterMain();
//     SetCoins(100);
//     Tap("tabsComp/Tabs/StoreTab");
//     ...
//   }
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/config.h"
#include "gameserver/clock.h"
#include "gameserver/embedded_server.h"
#include "gameserver/game/catalogue.h"
#include "platform/app.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "platform/ui_driver.h"
#include "scenes/start_scene.h"

class GameTest : public ::testing::Test {
 protected:
  // 2025-01-06 09:00:00 UTC. A fresh world's calendar begins at midnight of
  // its first day, so the game starts in season 1, week 1, nine hours in.
  static constexpr int64_t kStartTime = 1736154000;
  // The coins a new roster starts with.
  static constexpr int32_t kStartingCoins = 25000;

  void SetUp() override;
  void TearDown() override;

  // The local server, on the port it had before when it is started again,
  // with the same world and the same clock, its random outcomes drawn from
  // `serverSeed` (set it before a restart to replay other outcomes).
  void StartServer();
  void StopServer();

  // Starts the client as a fresh run would: a new App, no cookies from
  // before, the stored settings as they are.
  void LaunchClient();
  void QuitClient();

  // A new player registered as `rosterName` and in "Main", past the shell's
  // first frame (the roster tab open, no reply outstanding).
  void EnterMain(const std::string& rosterName = "Bell Ringers");

  // Lets `seconds` of game time pass, holding the clock while replies are on
  // their way. The wall-clock bound only keeps a broken test from hanging.
  void Pass(double seconds);
  // Taps as a player would and lets the reply, if any, arrive.
  void Tap(const std::string& path);
  void Type(const std::string& path, const std::string& text);
  bool Visible(const std::string& path) const { return ui_->IsVisible(path); }
  std::string TextAt(const std::string& path) const { return ui_->TextOf(path); }
  std::string Scene() const { return app_->SceneName(); }

  // Walks a new player from the first story page to a registered roster on page D.
  void RegisterNewPlayer(const std::string& name);
  // From the roster tab: hires the first wrestler on offer and goes back to
  // the roster, which then holds it (unnamed) as a row.
  void HireFirstOffer();
  // Names the first roster row's wrestler through the naming pop-up it opens.
  void NameFirstRow(const std::string& name);

  // Moves the calendar on by `seconds` (the server's clock and the client's
  // wall clock together). Nothing else happens: see RunServerCalendar.
  void AdvanceClock(int64_t seconds);

  // Runs the server's calendar forward by `seconds`: the clock moves on a
  // minute at a time and the server does the work that falls due at each
  // (show cards drawn, shows run, results and purses paid, news written), as
  // a live server would.
  void RunServerCalendar(int64_t seconds);
  // Runs the calendar on until the show card `showCardId` has been drawn
  // (`untilRun` false) or has taken place (true); fails the test if that has
  // not happened within a game day.
  void RunServerCalendarUntil(int64_t showCardId, bool untilRun);

  // Draws the screen as a player sees it into RINGVALE_SHOT_DIR/`file` when
  // that variable is set (screenshots for a person to look at); else nothing.
  void Screenshot(const std::string& file);

  // The id of the player the client is signed in as (the current user).
  int32_t PlayerId() const;
  // Sets the signed-in player's balance to `coins` by writing one coin
  // transaction of `kind` (the balance is the newest transaction's new
  // balance, as the server keeps it). The client sees it at its next balance
  // refresh, or the next reply that carries the user.
  void SetCoins(int32_t coins, int kind = GameServer::Catalogue::kCoinsStarting);
  void SetCoinsOf(int64_t userId, int32_t coins, int kind = GameServer::Catalogue::kCoinsStarting);
  // The balance the server holds for the signed-in player.
  int64_t ServerCoins() const;
  // Coins as the screens show them ("12,500") read back as a number; -1 for no text.
  static int32_t CoinsIn(std::string text);

  LogCapture log;
  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  std::shared_ptr<GameServer::ManualClock> serverClock = std::make_shared<GameServer::ManualClock>(kStartTime);
  std::unique_ptr<App> app_;
  std::unique_ptr<UiDriver> ui_;
  std::unique_ptr<GameServer::EmbeddedServer> server_;
  std::string apiUrl_;
  uint64_t serverSeed = 20250106;

 private:
  std::filesystem::path dir_;
  int port_ = 0;
};
