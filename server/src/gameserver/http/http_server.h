#pragma once
// The game server's HTTP side: cpp-httplib parses and answers each request, while the
// connections are held by our ConnectionFront, so that idle and slow connections never
// hold a worker. On 127.0.0.1 with TCP_NODELAY, a real listen backlog and one cap on
// request bodies (Rules::kMaxBodyBytes, 413 beyond it). Every POST goes through
// AnswerPost; anything else is a plain 404.
#include <chrono>
#include <memory>

#include "gameserver/rules.h"

namespace GameServer {

class World;

struct HttpServerOptions {
  // Threads that answer requests; 0: one per processor core, within Rules' bounds.
  int workers = 0;
  // How long a connection without a request is kept open.
  std::chrono::milliseconds keepAlive{Rules::kKeepAliveSeconds * 1000};
  // A request must have arrived whole this long after its first byte.
  std::chrono::milliseconds requestDeadline{Rules::kRequestSeconds * 1000};
};

class HttpServer {
 public:
  explicit HttpServer(World& world, HttpServerOptions options = {});
  // A server whose world is given later, by SetWorld before Run: its port can be bound
  // while the world is still being opened.
  explicit HttpServer(HttpServerOptions options);
  void SetWorld(World& world);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds 127.0.0.1:`port` (0: any free port) and returns the port; throws
  // std::runtime_error when the port cannot be had.
  int Bind(int port);
  // Serves until Stop(); call after Bind, from the thread that will block in it.
  void Run();
  // True once Run is serving.
  bool IsRunning() const;
  // Safe from any thread after Bind, whether Run has begun or not (a Run that begins
  // later returns at once). Open connections are closed at once; requests being
  // answered finish first.
  void Stop();
  // Connections open now (idle ones included), for tests.
  size_t OpenConnections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace GameServer
