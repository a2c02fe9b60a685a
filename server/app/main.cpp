// ringvale-server: the local game server as a program of its own, for tests and for
// several clients on one machine.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "gameserver/calendar_timer.h"
#include "gameserver/http/http_server.h"
#include "gameserver/rules.h"
#include "gameserver/world.h"

namespace {

const char* kUsage =
    "Usage: ringvale-server [--port N] [--db FILE]\n"
    "\n"
    "Serves the Ringvale game on 127.0.0.1.\n"
    "  --port N    port to listen on (default 8765; 0 picks a free port)\n"
    "  --db FILE   the world database (default $XDG_DATA_HOME/ringvale/world.db,\n"
    "              else ~/.local/share/ringvale/world.db); created on first start\n"
    "  --help      this text\n"
    "Stops cleanly on SIGINT or SIGTERM.\n";

// An empty variable counts as unset, and the last resort is a path relative to the working
// directory.
std::string DefaultDbPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ringvale/world.db";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ringvale/world.db";
  return "world.db";
}

bool ParsePort(const char* text, int& port) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  // strtol stops at the first character it can't use, so "80x" leaves *end at 'x' and is refused.
  // Empty text has to be tested by itself, since *end is zero there too. A number too big for long
  // comes back clamped and fails the range test. `port` keeps its old value on every refusal.
  if (!*text || *end || value < 0 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8765;
  std::string db = DefaultDbPath();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--port" && i + 1 < argc) {
      // A `--port` or `--db` that comes last has no value to take and ends up as an unknown
      // argument.
      if (!ParsePort(argv[++i], port)) {
        std::cerr << "ringvale-server: --port needs a number from 0 to 65535\n";
        return 2;
      }
    } else if (arg == "--db" && i + 1 < argc) {
      db = argv[++i];
    } else {
      std::cerr << "ringvale-server: unknown argument " << arg << "\n" << kUsage;
      return 2;
    }
  }

  // Signals are taken by sigwait on the main thread, so every thread blocks them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit this mask when they are created, so it has to be set before the world, the
  // server or the timer can start one. A signal that arrives during startup stays pending until
  // sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    GameServer::World world(GameServer::WorldOptions{db, nullptr, std::nullopt});
    GameServer::HttpServer http(world);
    int bound = http.Bind(port);
    // Lets the wait below end when Run returns without the server ever being seen running.
    std::atomic<bool> ended{false};
    std::thread serving([&] {
      http.Run();
      ended = true;
    });
    while (!http.IsRunning() && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (ended) throw std::runtime_error("the server could not start serving");
    // Declared after `world`, so it is destroyed before the world it works on.
    GameServer::CalendarTimer calendar(world, std::chrono::seconds(GameServer::Rules::kCalendarTickSeconds));
    // Prints `bound` rather than `port`, which may be 0.
    std::cout << "ringvale-server listening on http://127.0.0.1:" << bound << " (world " << db << ")" << std::endl;
    int signal = 0;
    sigwait(&signals, &signal);
    http.Stop();
    // The thread uses `http` and `ended` by reference, so it must finish before they go out of
    // scope. Stop comes first, to make Run return.
    serving.join();
    std::cout << "ringvale-server stopped" << std::endl;
  } catch (const std::exception& error) {
    std::cerr << "ringvale-server: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
