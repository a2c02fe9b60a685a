#include "gameserver/http/http_server.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "gameserver/http/connection_front.h"
#include "gameserver/http/dispatch.h"
#include "gameserver/http/posted_call.h"
#include "gameserver/http/router.h"

namespace GameServer {

namespace {

// A connection of the front as the library reads and writes it.
class FrontStream : public httplib::Stream {
 public:
  explicit FrontStream(Connection& c) : c_(c) {}
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override { return c_.Read(ptr, size); }
  ssize_t write(const char* ptr, size_t size) override { return c_.Write(ptr, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = c_.PeerIp();
    port = c_.PeerPort();
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = c_.LocalIp();
    port = c_.LocalPort();
  }
  socket_t socket() const override { return c_.Fd(); }

 private:
  Connection& c_;
};

// The library accepts connections and hands each one over here instead of serving it
// from a worker of its own for the connection's whole life.
class FrontedServer : public httplib::Server {
 public:
  ConnectionFront* front = nullptr;

  bool ServeOne(Connection& c, bool closeAfter) {
    FrontStream stream(c);
    bool closedByClient = false;
    return process_request(stream, closeAfter, closedByClient, nullptr) && !closedByClient;
  }

  // What the library's stop() does, but also before the accepting loop has begun (its
  // stop() does nothing then), so the loop that begins later ends at once.
  void CloseListener() {
    socket_t sock = svr_sock_.exchange(INVALID_SOCKET);
    if (sock == INVALID_SOCKET) return;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
  }

 private:
  bool process_and_close_socket(socket_t sock) override {
    front->Adopt(sock);
    return true;
  }
};

// Runs the hand-over on the accepting thread: it only registers the socket.
class HandOverAtOnce : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

int WorkerCount(int asked) {
  if (asked > 0) return asked;
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(2 * cores, Rules::kWorkersMin, Rules::kWorkersMax);
}

}  // namespace

struct HttpServer::Impl {
  World* world = nullptr;  // set before Run; only requests, which come after, read it
  Router router = BuildRouter();
  FrontedServer server;
  std::unique_ptr<ConnectionFront> front;
  std::atomic<int> listenSocket{-1};
};

HttpServer::HttpServer(World& world, HttpServerOptions options) : HttpServer(options) { SetWorld(world); }

void HttpServer::SetWorld(World& world) { impl_->world = &world; }

HttpServer::HttpServer(HttpServerOptions options) : impl_(std::make_unique<Impl>()) {
  auto& svr = impl_->server;
  FrontOptions front;
  front.workers = WorkerCount(options.workers);
  front.keepAlive = options.keepAlive;
  front.requestDeadline = options.requestDeadline;
  front.maxBody = Rules::kMaxBodyBytes;
  front.tooLargeBody = RefusalEnvelope(Rules::kStatusRefused, "The request is too large.");
  impl_->front = std::make_unique<ConnectionFront>(
      front, [impl = impl_.get()](Connection& c, bool closeAfter) { return impl->server.ServeOne(c, closeAfter); });
  svr.front = impl_->front.get();
  // Without TCP_NODELAY a keep-alive client waits about 40 ms on every small reply.
  svr.set_tcp_nodelay(true);
  svr.new_task_queue = [] { return new HandOverAtOnce(); };
  svr.set_payload_max_length(Rules::kMaxBodyBytes);
  // The library listens with a backlog of 5; remember the socket to listen again with ours.
  svr.set_socket_options([impl = impl_.get()](socket_t sock) {
    httplib::default_socket_options(sock);
    impl->listenSocket = sock;
  });
  // The body is read here, not by the library: its own form reader stops at a limit of
  // its own (compiled into the system library), so ours would not be the one that holds.
  svr.Post(".*", [impl = impl_.get()](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& readBody) {
    PostedCall call;
    call.path = req.path;
    call.host = req.get_header_value("Host");
    call.cookieHeader = req.get_header_value("Cookie");
    bool fits = readBody([&](const char* data, size_t length) {
      if (call.body.size() + length > Rules::kMaxBodyBytes) return false;
      call.body.append(data, length);
      return true;
    });
    if (!fits) {
      res.status = 413;
      res.set_content(RefusalEnvelope(Rules::kStatusRefused, "The request is too large."), "application/json");
      return;
    }
    CallOutput out = AnswerPost(*impl->world, impl->router, call);
    res.status = out.httpStatus;
    if (!out.setCookie.empty()) res.set_header("Set-Cookie", out.setCookie);
    res.set_header("Cache-Control", "no-store");
    res.set_content(out.body, out.contentType);
  });
  svr.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    res.status = 500;
    res.set_content(R"({"status":3,"message":"Something went wrong on the server.","successStatus":"failure"})",
                    "application/json");
  });
}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Bind(int port) {
  auto& svr = impl_->server;
  int bound = port == 0 ? svr.bind_to_any_port("127.0.0.1") : (svr.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  if (impl_->listenSocket >= 0) ::listen(impl_->listenSocket, Rules::kListenBacklog);
  return bound;
}

void HttpServer::Run() { impl_->server.listen_after_bind(); }

bool HttpServer::IsRunning() const { return impl_->server.is_running(); }

void HttpServer::Stop() {
  impl_->server.stop();
  impl_->server.CloseListener();
  impl_->front->Stop();
}

size_t HttpServer::OpenConnections() const { return impl_->front->OpenConnections(); }

}  // namespace GameServer
