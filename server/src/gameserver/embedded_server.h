#pragma once
// The game server inside another program (the client, tests): it starts on 127.0.0.1 on a
// free port with its world in the given database file, serves from its own threads, and
// stops cleanly when asked or destroyed.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gameserver/rules.h"

namespace GameServer {

class CalendarTimer;
class Clock;
class World;
class HttpServer;
struct CatchUpReport;

struct EmbeddedServerOptions {
  std::string dbPath;                // created with its world on first start
  int port = 0;                      // 0: any free port
  std::shared_ptr<Clock> clock;      // null: the system clock
  std::optional<uint64_t> rngSeed;   // fixed for repeatable outcomes
  int keepAliveSeconds = Rules::kKeepAliveSeconds;  // how long a connection without a request stays open
  // A request must have arrived whole this long after its first byte, or its connection closes.
  std::chrono::milliseconds requestDeadline{Rules::kRequestSeconds * 1000};
  int workers = Rules::kEmbeddedWorkers;             // one client: a couple of calls side by side at most
  // How often the idle server catches its show calendar up; 0: only calls and RunDue do.
  std::chrono::milliseconds calendarTick{Rules::kCalendarTickSeconds * 1000};
};

class EmbeddedServer {
 public:
  // Opens the world and starts serving; throws std::runtime_error (or a database error)
  // with a reason the caller can show.
  static std::unique_ptr<EmbeddedServer> Start(const EmbeddedServerOptions& options);
  // Binds the port at once and opens the world on the server's own thread, which begins
  // serving once it is open: the caller has the address without waiting for the world
  // (connections made meanwhile wait in the listen backlog). Throws only when the port
  // cannot be had; WaitUntilOpen tells how opening the world went.
  static std::unique_ptr<EmbeddedServer> StartOpening(const EmbeddedServerOptions& options);
  // Waits until the world is open (Start has waited already). Throws what opening it
  // threw (WorldInUse, a database error); the server then serves nothing and refuses
  // connections.
  void WaitUntilOpen();
  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>", the API base URL for the client.
  std::string BaseUrl() const;
  // Stops serving and waits for the server thread; calls in flight finish first.
  void Stop();
  // The world, for tests that look inside, once open; lock it before use.
  World& world() { return *world_; }
  // Draws and runs every show card due at `now` and schedules the coming ones, as the
  // server does before each call; for tests that move the clock.
  CatchUpReport RunDue(int64_t now);

 private:
  EmbeddedServer();
  std::unique_ptr<World> world_;
  std::unique_ptr<HttpServer> http_;
  std::unique_ptr<CalendarTimer> timer_;
  struct Thread;  // the serving thread, and whether the world opened
  std::unique_ptr<Thread> thread_;
  int port_ = 0;
};

}  // namespace GameServer
