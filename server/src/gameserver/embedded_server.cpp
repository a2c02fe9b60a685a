#include "gameserver/embedded_server.h"

#include <chrono>
#include <future>
#include <thread>

#include "gameserver/calendar_timer.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/http/http_server.h"
#include "gameserver/world.h"

namespace GameServer {

struct EmbeddedServer::Thread {
  std::thread thread;
  std::promise<void> opening;
  std::shared_future<void> opened = opening.get_future().share();
};

namespace {
HttpServerOptions HttpOptions(const EmbeddedServerOptions& options) {
  HttpServerOptions http;
  http.workers = options.workers;
  http.keepAlive = std::chrono::seconds(options.keepAliveSeconds);
  http.requestDeadline = options.requestDeadline;
  return http;
}
}  // namespace

EmbeddedServer::EmbeddedServer() : thread_(std::make_unique<Thread>()) {}

std::unique_ptr<EmbeddedServer> EmbeddedServer::Start(const EmbeddedServerOptions& options) {
  auto server = StartOpening(options);
  server->WaitUntilOpen();
  return server;
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::StartOpening(const EmbeddedServerOptions& options) {
  std::unique_ptr<EmbeddedServer> server(new EmbeddedServer());
  server->http_ = std::make_unique<HttpServer>(HttpOptions(options));
  server->port_ = server->http_->Bind(options.port);
  // Connections wait in the listen backlog until the thread serves them (Stop() ends a
  // server that has not begun as well).
  server->thread_->thread = std::thread([s = server.get(), options] {
    try {
      s->world_ = std::make_unique<World>(WorldOptions{options.dbPath, options.clock, options.rngSeed});
    } catch (...) {
      s->http_->Stop();  // nobody waits in the backlog for a world that will not open
      s->thread_->opening.set_exception(std::current_exception());
      return;
    }
    s->http_->SetWorld(*s->world_);
    if (options.calendarTick.count() > 0)
      s->timer_ = std::make_unique<CalendarTimer>(*s->world_, options.calendarTick);
    s->thread_->opening.set_value();
    s->http_->Run();
  });
  return server;
}

void EmbeddedServer::WaitUntilOpen() { thread_->opened.get(); }

EmbeddedServer::~EmbeddedServer() { Stop(); }

std::string EmbeddedServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

CatchUpReport EmbeddedServer::RunDue(int64_t now) {
  std::lock_guard<std::mutex> lock(world_->Lock());
  return CatchUpCalendar(*world_, now);
}

void EmbeddedServer::Stop() {
  // The serving thread may still be opening the world (and making the timer): it ends
  // first, and a Run it begins after this Stop returns at once.
  if (thread_->thread.joinable()) {
    http_->Stop();
    thread_->thread.join();
  }
  timer_.reset();
}

}  // namespace GameServer
