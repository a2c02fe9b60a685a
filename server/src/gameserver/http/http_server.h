#pragma once
// The game server's HTTP side: cpp-httplib on 127.0.0.1 with TCP_NODELAY, a pool of
// worker threads, a real listen backlog and one cap on request bodies (Rules::kMaxBodyBytes,
// 413 beyond it). Every POST goes through AnswerPost; anything else is a plain 404.
#include <memory>

namespace GameServer {

class World;

class HttpServer {
 public:
  // `keepAliveSeconds`: how long an idle connection is kept open; Stop() waits that long
  // for idle connections, so tests that stop often may pass 0 (about 10 ms).
  explicit HttpServer(World& world, int keepAliveSeconds = 1);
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
  // Safe from any thread once IsRunning() has been seen true, or when Run never ran.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace GameServer
