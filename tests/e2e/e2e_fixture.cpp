/*
 * Runs a game server and its client in one process for each test and drives the client frame by
 * frame. SetUp pins the clock and starts the server, which yields the address LaunchClient needs;
 * whatever taps or reads the screen needs the app_ and ui_ that LaunchClient makes. Tap ends in
 * Pass, which runs frames until no web request is in flight, so a test can assert on the outcome
 * at once. The coin and show card helpers bypass the client and use the server's database under
 * the world's lock.
 */
#include "e2e_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "core/login_manager.h"
#include "gameserver/game/accounts.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/world.h"
#include "models/user.h"
#include "platform/render/screenshot.h"
#include "platform/web_client.h"
#include "scenes/game.h"
#include "scenes/kit/renderer_look.h"

void GameTest::SetUp() {
  Log::SetEchoToStderr(false);
  // The process id keeps parallel runs apart, and the test name keeps apart the tests of one
  // process.
  dir_ = std::filesystem::temp_directory_path() / ("ringvale-e2e-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A killed run never reaches TearDown; a folder it left under the same name would hand its old
  // world.db to this test.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  // The client reads the same calendar as the server.
  SetNowForTesting([clock = serverClock] { return Instant::FromUnixSeconds(clock->Now()); });
  StartServer();
  Settings::SetCurrent(settings);
}

void GameTest::TearDown() {
  // The client goes before the server it talks to, and the folder goes last, once the server using
  // world.db inside it is gone.
  QuitClient();
  StopServer();
  Settings::SetCurrent(nullptr);
  SetNowForTesting(nullptr);
  std::filesystem::remove_all(dir_);
  Log::SetEchoToStderr(true);
}

void GameTest::StartServer() {
  GameServer::EmbeddedServerOptions options;
  options.dbPath = (dir_ / "world.db").string();
  // Zero on the first start, which lets the system choose a free port. The port read back below is
  // reused by a restart, so a running client's address stays good.
  options.port = port_;
  options.clock = serverClock;
  options.rngSeed = serverSeed;
  // The calendar moves only when the test moves it (RunServerCalendar), never on a timer.
  options.calendarTick = std::chrono::milliseconds(0);
  server_ = GameServer::EmbeddedServer::Start(options);
  port_ = server_->Port();
  apiUrl_ = server_->BaseUrl();
}

void GameTest::StopServer() {
  // The client's kept-alive connections would hold the stop up until they
  // time out on the server's side.
  WebClient::Instance().CloseIdleConnections();
  server_.reset();
}

void GameTest::LaunchClient() {
  // Without this the new App would be built while the old one was still alive, and ui_ would go on
  // driving the old one.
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

void GameTest::QuitClient() {
  // The driver was built on *app_, so it goes first.
  ui_.reset();
  app_.reset();
}

void GameTest::EnterMain(const std::string& rosterName) {
  LaunchClient();
  RegisterNewPlayer(rosterName);
  Tap("SignUpPage/storyD/GoNext");
  Pass(LoginManager::kMainSceneDelaySeconds);
  // A failed ASSERT leaves only this helper, not the test that called it, which is why some tests
  // check Scene() again.
  ASSERT_EQ(Scene(), "Main") << ui_->DumpTree();
  Pass(0);  // the shell's first frame and the replies it asked for
}

void GameTest::Pass(double seconds) {
  App& app = *app_;
  // The end is fixed on the game clock, so frames run at an unchanged Now() while waiting use up
  // none of the requested time.
  Ticks end = app.Now() + SecondsToTicks(seconds);
  auto wallEnd = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // A finished exchange reaches its caller in the frame after the one that
  // handed it out, so the clock stays put for a frame after the last reply.
  int settle = 1;
  // With nothing in flight, Pass(0) runs one frame and stops. If that frame sends a request,
  // settle becomes 2, so two more frames run at the same time after the last reply. A request sent
  // while time is advancing stops the clock again on the next turn.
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
      // The last step is cut short to land exactly on `end`: with 5 ticks left and a step of 16,
      // it moves 5.
      app.RunFrame(std::min(end, app.Now() + app.FrameStep()));
    } else {
      break;
    }
  }
}

void GameTest::Tap(const std::string& path) {
  UiResult r = ui_->Tap(path);
  ASSERT_TRUE(r) << r.error << "\n" << ui_->DumpTree();
  Pass(0);
}

void GameTest::Type(const std::string& path, const std::string& text) {
  // Runs no frame of its own; the Tap that normally follows does.
  UiResult r = ui_->Type(path, text);
  ASSERT_TRUE(r) << r.error;
}

void GameTest::RegisterNewPlayer(const std::string& name) {
  Tap("SignUpPage/storyA/GoNext");
  Tap("SignUpPage/storyB/GoNext");
  Tap("SignUpPage/termsAcceptPanel/AcceptTermsOfService");
  Type("SignUpPage/storyC/OrgNameText", name);
  Tap("SignUpPage/storyC/AttemptGetNewToken");
  // The tap above has already waited for the reply, so a refused sign-up shows here, with the
  // loader's message as the reason.
  ASSERT_TRUE(Visible("SignUpPage/storyD")) << TextAt("SignUpPage/signInLoader/Panel/Message");
}

void GameTest::HireFirstOffer() {
  const std::string roster = "TabContent/WrestlersComponent(Clone)";
  const std::string hire = "Panel/HireWrestlerComponent(Clone)";
  const std::string offer = hire + "/Frame/Body/RenderWrestlerOffers/Content/WrestlerOffer(Clone)";
  Tap(roster + "/Toolbar/OpenHireWrestlerComponent");
  ASSERT_TRUE(Visible(offer)) << ui_->DumpTree();
  Tap(offer + "/OfferSelectedEvent");
  Tap(hire + "/confirmModal/Panel/Body/AttemptHireWrestler");
  Pass(3.5);
  Tap(hire + "/Frame/Header/Destroy");
  Pass(2.5);
  // The naming button marks an unnamed row, so this checks both that the hire arrived and that the
  // roster was drawn again.
  ASSERT_TRUE(Visible(roster + "/RenderMyWrestlers/Content/MyWrestler(Clone)/nameBtn")) << ui_->DumpTree();
}

void GameTest::NameFirstRow(const std::string& name) {
  const std::string naming = "Panel/NameWrestlerModal(Clone)/Frame/Panel/Body";
  Tap("TabContent/WrestlersComponent(Clone)/RenderMyWrestlers/Content/MyWrestler(Clone)/nameBtn");
  ASSERT_TRUE(Visible(naming)) << ui_->DumpTree();
  Type(naming + "/nameText", name);
  Tap(naming + "/AttemptNameWrestler");
  Pass(2.5);
}

void GameTest::Screenshot(const std::string& file) {
  const char* dir = std::getenv("RINGVALE_SHOT_DIR");
  // A variable set to an empty string counts as unset.
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(SaveScreenshot(*app_, (std::filesystem::path(dir) / file).string(), 540, 960, RINGVALE_ASSET_DIR,
                             Theme::Look()));
}

void GameTest::AdvanceClock(int64_t seconds) { serverClock->Advance(seconds); }

void GameTest::RunServerCalendar(int64_t seconds) {
  const int64_t end = serverClock->Now() + seconds;
  while (serverClock->Now() < end) {
    // Moving by 150 seconds stops at 60, 120 and 150, with due work run at each stop; zero or less
    // does nothing.
    serverClock->Set(std::min(end, serverClock->Now() + 60));
    server_->RunDue(serverClock->Now());
  }
}

void GameTest::RunServerCalendarUntil(int64_t showCardId, bool untilRun) {
  auto done = [&] {
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    return server_->world().db().ScalarInt(0, untilRun ? "SELECT run = 2 FROM show_cards WHERE id = ?"
                                                       : "SELECT drawn = 1 FROM show_cards WHERE id = ?",
                                           showCardId) == 1;
  };
  // The condition is tested before each step, so a card already in the wanted state costs no
  // calendar time. done() releases the lock before the server runs its work.
  for (int minute = 0; minute < 24 * 60 && !done(); ++minute) RunServerCalendar(60);
  EXPECT_TRUE(done()) << "show card " << showCardId << (untilRun ? " never ran" : " was never drawn");
}

int32_t GameTest::PlayerId() const {
  Config* config = Config::Instance();
  if (!config || !config->GetUser()) {
    // ASSERT macros need a void function, so the failure is recorded and 0 returned, which
    // SetCoinsOf then refuses.
    ADD_FAILURE() << "no player is signed in";
    return 0;
  }
  return config->GetUser()->id;
}

void GameTest::SetCoins(int32_t coins, int kind) { SetCoinsOf(PlayerId(), coins, kind); }

void GameTest::SetCoinsOf(int64_t userId, int32_t coins, int kind) {
  ASSERT_GE(coins, 0) << "a balance is never negative";
  ASSERT_NE(userId, 0);
  GameServer::World& world = server_->world();
  std::lock_guard lock(world.Lock());
  // Balance and move share one lock, so no other holder can change the balance in between. Going
  // from 25000 to 1200 writes a move of -23800.
  int64_t old = GameServer::Balance(world.db(), userId);
  GameServer::MoveCoins(world.db(), world.Now(), userId, coins - old, kind);
}

int64_t GameTest::ServerCoins() const {
  GameServer::World& world = server_->world();
  std::lock_guard lock(world.Lock());
  return GameServer::Balance(world.db(), PlayerId());
}

int32_t GameTest::CoinsIn(std::string text) {
  // "12,500" becomes "12500" and then 12500. Text that doesn't start with a number makes stoi
  // throw.
  std::erase(text, ',');
  return text.empty() ? -1 : std::stoi(text);
}
