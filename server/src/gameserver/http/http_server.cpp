#include "gameserver/http/http_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <stdexcept>

#include "gameserver/http/dispatch.h"
#include "gameserver/http/posted_call.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"

namespace GameServer {

struct HttpServer::Impl {
  World& world;
  Router router = BuildRouter();
  httplib::Server server;
  std::atomic<int> listenSocket{-1};

  explicit Impl(World& w) : world(w) {}
};

HttpServer::HttpServer(World& world, int keepAliveSeconds) : impl_(std::make_unique<Impl>(world)) {
  auto& svr = impl_->server;
  // Without TCP_NODELAY a keep-alive client waits about 40 ms on every small reply.
  svr.set_tcp_nodelay(true);
  svr.new_task_queue = [] { return new httplib::ThreadPool(Rules::kWorkerThreads); };
  svr.set_payload_max_length(Rules::kMaxBodyBytes);
  svr.set_keep_alive_max_count(1000);
  // Short: stopping waits for idle keep-alive connections to time out.
  svr.set_keep_alive_timeout(keepAliveSeconds);
  svr.set_read_timeout(5, 0);
  svr.set_write_timeout(5, 0);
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
    CallOutput out = AnswerPost(impl->world, impl->router, call);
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

void HttpServer::Stop() { impl_->server.stop(); }

}  // namespace GameServer
