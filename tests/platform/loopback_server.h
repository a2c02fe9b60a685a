#pragma once
// A real HTTP server on 127.0.0.1 for tests of the web layer. Register routes
// on server() first, then Start(); the destructor releases any handler that
// is holding its reply, stops the server and joins its thread.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  LoopbackServer() {
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_timeout(1);
    // One exchange per connection, so stopping never waits for an idle
    // keep-alive connection to time out.
    server_.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
      res.set_header("Connection", "close");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
  }
  ~LoopbackServer() {
    released_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return server_; }
  void Start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing until the server runs, so wait for that here.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // For a handler that must never answer: waits until the server shuts down.
  void HoldUntilStopped() const {
    while (!released_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  // A TCP socket listening on 127.0.0.1 at a port the system chose, which
  // goes to `port`; the caller closes it.
  static int Listen(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd, 16);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
  }
  // A loopback port on which nothing listens (taken, then closed at once).
  static int UnusedPort() {
    int port = 0;
    ::close(Listen(port));
    return port;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> released_{false};
};
