#include "gameserver/embedded_server.h"

#include <chrono>
#include <thread>

#include "gameserver/calendar_timer.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/http/http_server.h"
#include "gameserver/world.h"

namespace GameServer {

struct EmbeddedServer::Thread {
  std::thread thread;
};

std::unique_ptr<EmbeddedServer> EmbeddedServer::Start(const EmbeddedServerOptions& options) {
  std::unique_ptr<EmbeddedServer> server(new EmbeddedServer());
  server->world_ = std::make_unique<World>(WorldOptions{options.dbPath, options.clock, options.rngSeed});
  HttpServerOptions http;
  http.workers = options.workers;
  http.keepAlive = std::chrono::seconds(options.keepAliveSeconds);
  http.requestDeadline = options.requestDeadline;
  server->http_ = std::make_unique<HttpServer>(*server->world_, http);
  server->port_ = server->http_->Bind(options.port);
  server->thread_ = std::make_unique<Thread>();
  // Connections wait in the listen backlog until the thread accepts them, so there is no
  // need to wait for it here (Stop() ends a server that has not begun as well).
  server->thread_->thread = std::thread([http = server->http_.get()] { http->Run(); });
  if (options.calendarTick.count() > 0)
    server->timer_ = std::make_unique<CalendarTimer>(*server->world_, options.calendarTick);
  return server;
}

EmbeddedServer::~EmbeddedServer() { Stop(); }

std::string EmbeddedServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

CatchUpReport EmbeddedServer::RunDue(int64_t now) {
  std::lock_guard<std::mutex> lock(world_->Lock());
  return CatchUpCalendar(*world_, now);
}

void EmbeddedServer::Stop() {
  timer_.reset();
  if (!thread_ || !thread_->thread.joinable()) return;
  http_->Stop();
  thread_->thread.join();
}

}  // namespace GameServer
