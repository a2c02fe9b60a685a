// ringvale: the game client. Opens the portrait window, or draws offscreen
// for --screenshot and --automation (no display needed).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_log.h"
#include "app/asset_dir.h"
#include "app/automation.h"
#include "app/game_session.h"
#include "app/options.h"
#include "app/server_choice.h"
#include "app/window_hands.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/file_settings.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/render/game_window.h"
#include "platform/render/message_box.h"
#include "platform/render/screenshot.h"
#include "platform/web_address.h"
#include "platform/web_client.h"
#include "scenes/kit/renderer_look.h"
#include "scenes/showcase/gallery.h"
#include "scenes/showcase/kit_showcase.h"

namespace {
// The player's window, or null (with the reason on stderr) when none opens.
std::unique_ptr<GameWindow> OpenWindow(App& app, const AppOptions& opt, const std::string& assets) {
  WindowOptions window;
  window.width = opt.windowW;
  window.height = opt.windowH;
  window.assetDir = assets;
  window.artCacheDir = (Paths::CacheDir() / "art").string();
  window.look = Theme::Look();
  auto game = std::make_unique<GameWindow>(app, window);
  if (!game->Ok()) {
    std::fprintf(stderr, "ringvale: no window could be opened (try --screenshot FILE to draw offscreen)\n");
    return nullptr;
  }
  return game;
}
}  // namespace

int main(int argc, char** argv) {
  // Leaves out argv[0], the program's own name, which ParseOptions would refuse as an unknown
  // option.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = ParseOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "ringvale: %s\n%s", error.c_str(), UsageText().c_str());
    // Exit status 2 stands for bad input, that is options or a script that cannot be read or
    // parsed; 1 stands for a failure while starting or running.
    return 2;
  }
  const AppOptions& opt = *parsed;
  if (opt.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("ringvale %s\n", RINGVALE_VERSION_TEXT);
    return 0;
  }
  // Must come before the log and the client settings below, whose folders are asked of Paths and
  // are meant to follow --data-dir.
  if (!opt.dataDir.empty()) Paths::SetDataDir(opt.dataDir);
  AppLogFile logFile(Paths::StateDir());
  // True when no window will be made. It also decides whether the local world opens in the
  // background and whether errors get a message box besides standard error.
  bool offscreen = !opt.inWindow && (!opt.screenshot.empty() || !opt.automation.empty());
  Log::Info(std::string("Ringvale ") + RINGVALE_VERSION_TEXT + " starting" + (offscreen ? " offscreen" : ""));
  FileSettings clientSettings(Paths::ConfigDir() / "client.settings");
  const std::string server = ChooseServer(opt, clientSettings);
  if (!server.empty()) Log::Info("Server: " + WebAddressForLog(server));

  App app;
  app.versionText = RINGVALE_VERSION_TEXT;
  RegisterKitShowcase(app);
  RegisterGallery(app);
  // Declared after app, so it is destroyed first and the local server is stopped while the app
  // still exists. It stays null for the showcase and the gallery, which need no server.
  std::unique_ptr<GameSession> session;
  if (opt.showcase) {
    app.LoadScene(kKitShowcaseScene);
  } else if (opt.gallery) {
    app.LoadScene(kGalleryScene);
  } else {
    GameOptions gameOptions;
    gameOptions.serverUrl = server;
    gameOptions.openMatch = opt.match;
    // A window's making takes longer than opening the world: both go on at once.
    gameOptions.openWorldInBackground = !offscreen;
    session = GameSession::Start(app, gameOptions, error);
    if (!session) {
      std::fprintf(stderr, "ringvale: %s\n", error.c_str());
      if (!offscreen) ShowErrorBox("Ringvale", error);
      return 1;
    }
    // Has to follow GameSession::Start, which installs the settings that Settings::Current() gives
    // here.
    WebClient::Instance().SetOptions(WebOptions::FromSettings(Settings::Current()));
  }

  // Once the window is open: the world opened beside it, or the player is told why not.
  auto worldOpened = [&](std::unique_ptr<GameWindow>* window) {
    // Passes at once without a session or without a local server. Otherwise it waits for the world
    // to open, and error receives the reason if that fails.
    if (!session || session->WaitUntilReady(error)) return true;
    // The window is closed before the error box comes up, so the player is not left with a game
    // that cannot start.
    if (window) window->reset();
    std::fprintf(stderr, "ringvale: %s\n", error.c_str());
    if (!offscreen) ShowErrorBox("Ringvale", error);
    return false;
  };

  std::string assets = FindAssetDir();
  // The fallback size serves the offscreen drawing only; OpenWindow hands the options' own numbers
  // to the window.
  int width = opt.windowW > 0 ? opt.windowW : 540;
  int height = opt.windowH > 0 ? opt.windowH : 960;

  if (!opt.automation.empty()) {
    std::ifstream in(opt.automation);
    if (!in) {
      std::fprintf(stderr, "ringvale: cannot read %s\n", opt.automation.c_str());
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto steps = ParseAutomation(text.str(), error);
    if (!steps) {
      std::fprintf(stderr, "ringvale: %s: %s\n", opt.automation.c_str(), error.c_str());
      return 2;
    }
    AutomationHooks hooks;
    // Captures by reference, which holds because the runner using these hooks ends within this
    // block, before the locals they refer to.
    hooks.screenshot = [&](const std::string& file) { return SaveScreenshot(app, file, width, height, assets, Theme::Look()); };
    hooks.requestsInFlight = [] { return WebClient::Instance().InFlight(); };
    if (opt.inWindow) {
      // The same steps through the real window: mouse and keyboard events
      // in, the window's own renderer out, screenshots read back from it.
      std::unique_ptr<GameWindow> window = OpenWindow(app, opt, assets);
      // The world has to be open before the first step, since the steps may act on scenes that
      // talk to the local server.
      if (!window || !worldOpened(&window)) return 1;
      // Declared after the window it refers to, so it goes away first. hooks keeps only a plain
      // pointer to it, and must not be run once this block is left.
      WindowHands hands(app, *window);
      hooks.hands = &hands;
      hooks.screenshot = [&](const std::string& file) { return window->SaveScreenshot(file); };
      AutomationRunner runner(app, hooks);
      if (!runner.Run(*steps, std::cerr)) return 1;
      if (opt.screenshot.empty()) return 0;
      // The extra seconds of --after run once the script has finished, so the final picture shows
      // the state after both.
      app.Advance(opt.after);
      return window->SaveScreenshot(opt.screenshot) ? 0 : 1;
    }
    // There is no call to worldOpened here because offscreen the session was started without
    // background opening, so a world that failed to open has already ended the program.
    AutomationRunner runner(app, hooks);
    if (!runner.Run(*steps, std::cerr)) return 1;
    // With --screenshot also given, control goes on to the block below, which advances the game
    // and draws the final picture of the same app.
    if (opt.screenshot.empty()) return 0;
  }

  if (!opt.screenshot.empty()) {
    if (!worldOpened(nullptr)) return 1;
    // The manual clock: --after seconds of game run in no wall time.
    app.Advance(opt.after);
    if (!SaveScreenshot(app, opt.screenshot, width, height, assets, Theme::Look())) return 1;
    Log::Info("Screenshot written: " + opt.screenshot);
    return 0;
  }

  // Reached only by a plain run: the automation and screenshot paths have all returned by now.
  std::unique_ptr<GameWindow> game = OpenWindow(app, opt, assets);
  if (!game || !worldOpened(&game)) return 1;
  game->Run();
  Log::Info("Ringvale closed");
  return 0;
}
