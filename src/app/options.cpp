/*
 * Turns the command line into an AppOptions value or a one-line error for the caller to print.
 * ParseOptions reads the arguments from left to right, checking each value as it is taken, and
 * after the loop refuses options that do not go together. Nothing is acted on here: opening files,
 * saving the server address and showing the help are left to the caller.
 */
#include "app/options.h"

#include "app/server_choice.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
// Reads a size such as "540x960": the first number must end exactly at the x and the second at the
// end of the text. w and h are written only on success.
bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  char* end = nullptr;
  long a = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  long b = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0') return false;
  // The range test also catches what strtol lets through: "x960" and "540x" both give 0 for the
  // missing number, and a number too large for long comes back as its limit, above 8192.
  if (a < 90 || b < 160 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
}  // namespace

// Printed for --help and after an option error. It is kept by hand, so an option added to
// ParseOptions needs its line here too.
std::string UsageText() {
  return "Usage: ringvale [options]\n"
         "  --help                 show this help and exit\n"
         "  --version              show the version and exit\n"
         "  --server URL           play against the server at URL (http:// or https://)\n"
         "  --save-server          keep the --server address for later runs\n"
         "  --forget-server        forget the kept address and play against the local server\n"
         "  --data-dir DIR         keep settings, the local world and logs under DIR\n"
         "  --window WxH           open the window (or draw screenshots) at W x H pixels\n"
         "  --screenshot FILE      draw offscreen without a display, write FILE as PNG, exit\n"
         "  --after SECONDS        run the game this long before the screenshot (default 0)\n"
         "  --automation FILE      run the UI steps in FILE, offscreen, and exit\n"
         "  --in-window            with --automation: run the steps in the real window, with\n"
         "                         mouse and keyboard events (needs a display)\n"
         "  --match ID             watch match ID straight after log-in\n"
         "  --showcase             open the UI kit showcase\n"
         "  --gallery              open the gallery of figures, wrestler cards and move cards\n";
}

// The order of options does not matter, and one given twice keeps its last value. --help does not
// end the parsing, so a bad option beside it is still reported as an error.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it as an
    // option. Whatever follows is taken, even if it starts with dashes: "--screenshot --after"
    // names a file "--after".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--showcase") {
      o.showcase = true;
    } else if (a == "--gallery") {
      o.gallery = true;
    } else if (a == "--server") {
      if (!value(o.server)) return std::nullopt;
      if (o.server.rfind("http://", 0) != 0 && o.server.rfind("https://", 0) != 0) {
        error = "--server needs an http:// or https:// address";
        return std::nullopt;
      }
      if (!IsServerAddress(o.server)) {
        error = "--server: the address cannot be read (write an @ inside a password as %40)";
        return std::nullopt;
      }
    } else if (a == "--save-server") {
      o.saveServer = true;
    } else if (a == "--forget-server") {
      o.forgetServer = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--automation") {
      if (!value(o.automation)) return std::nullopt;
    } else if (a == "--in-window") {
      o.inWindow = true;
    } else if (a == "--after") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      // strtod sets errno on a range error but does not clear it on success, so an older value
      // would spoil the test below.
      errno = 0;
      o.after = std::strtod(v.c_str(), &end);
      if (*end != '\0' || errno || !std::isfinite(o.after) || o.after < 0 || o.after > 3600) {
        error = "--after needs a number of seconds from 0 to 3600";
        return std::nullopt;
      }
    } else if (a == "--match") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      errno = 0;
      long id = std::strtol(v.c_str(), &end, 10);
      // The digits-only test refuses what strtol would accept, such as "+5", " 5" and "-5". The id
      // must then lie from 1 to 2147483647 to fit int32_t; 0 is kept to mean that no match was
      // asked for.
      if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || *end != '\0' || errno || id < 1 ||
          id > INT32_MAX) {
        error = "--match needs a match id, a whole number from 1";
        return std::nullopt;
      }
      o.match = static_cast<int32_t>(id);
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.windowW, o.windowH)) {
        error = "--window needs a size like 540x960";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // These checks wait until the loop is done because a conflicting or required partner may come
  // later on the command line.
  if (o.showcase && o.gallery) {
    error = "--showcase and --gallery open different scenes: choose one";
    return std::nullopt;
  }
  if (o.match && (o.showcase || o.gallery)) {
    error = "--match plays in the game: it does not go with --showcase or --gallery";
    return std::nullopt;
  }
  if (o.inWindow && o.automation.empty()) {
    error = "--in-window goes with --automation FILE";
    return std::nullopt;
  }
  // Only an address given in this same run can be kept, so the option alone is an error.
  if (o.saveServer && o.server.empty()) {
    error = "--save-server goes with --server URL";
    return std::nullopt;
  }
  return o;
}
