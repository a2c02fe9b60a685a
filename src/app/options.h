#pragma once
// The command line of `ringvale`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool help = false;
  bool version = false;
  bool showcase = false;
  bool gallery = false;   // --gallery: figures, cards and move cards in every form
  std::string server;      // --server URL: play against this server
  bool saveServer = false;    // --save-server: keep --server as the default for later runs
  bool forgetServer = false;  // --forget-server: drop the stored default, play locally
  std::string dataDir;     // --data-dir DIR: settings, world and logs under DIR
  std::string screenshot;  // --screenshot FILE: draw offscreen, write the PNG, exit
  double after = 0;        // --after SECONDS: how long to run before the screenshot
  int windowW = 0, windowH = 0;  // --window WxH
  std::string automation;  // --automation FILE: run a script of UI steps
  bool inWindow = false;   // --in-window: run that script in the real window
  int32_t match = 0;       // --match ID: watch match ID straight after log-in
};

// Parses argv (without the program name). On a mistake returns nothing and
// sets `error` to a line for the user.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
