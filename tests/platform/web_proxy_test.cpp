// The environment's proxy: https to other machines may go through it; a
// loopback server and plain http never do, so the session cookie and the
// log-in token of the local game never reach a proxy.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "platform/loopback_server.h"
#include "platform/web_client.h"

namespace {
using namespace std::chrono_literals;

// A listener named as the proxy: it counts the connections made to it and
// answers each with 502, so a request that went through it ends quickly.
class CountingProxy {
 public:
  CountingProxy() {
    fd_ = LoopbackServer::Listen(port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~CountingProxy() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  int Connections() const { return connections_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      ++connections_;
      char buffer[4096];
      pollfd in{c, POLLIN, 0};
      if (::poll(&in, 1, 2000) > 0) (void)::recv(c, buffer, sizeof buffer, 0);
      const char reply[] = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      (void)::send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
      ::close(c);
    }
  }
  int fd_ = -1;
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Sets the proxy variables every tool reads and clears the exceptions;
// puts back what was there when it goes.
class ProxyEnvironment {
 public:
  explicit ProxyEnvironment(const std::string& proxy) {
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY", "no_proxy",
                             "NO_PROXY"}) {
      const char* old = ::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      if (std::string_view(name).find("no_") == 0 || std::string_view(name).find("NO_") == 0)
        ::unsetenv(name);
      else
        ::setenv(name, proxy.c_str(), 1);
    }
  }
  ~ProxyEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

bool PollUntilDone(WebClient& client, const WebRequest& r) {
  auto end = std::chrono::steady_clock::now() + 10s;
  while (!r.Done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.Poll();
    if (!r.Done()) std::this_thread::sleep_for(1ms);
  }
  return true;
}
}  // namespace

TEST(WebProxy, OnlyHttpsToOtherMachinesMayUseTheProxy) {
  struct Case {
    const char* url;
    bool proxied;
  };
  const Case cases[] = {
      {"https://ring.example/api", true},
      {"HTTPS://Ring.Example:8443", true},
      {"https://127.0.0.1:8443", false},
      {"https://localhost/api", false},
      {"https://[::1]:9/", false},
      {"http://127.0.0.1:8765", false},
      {"http://ring.example", false},
      {"not a url", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WebClient::MayUseProxy(c.url), c.proxied) << c.url;
}

TEST(WebProxy, AProxyFromTheEnvironmentNeverSeesALoopbackRequest) {
  LoopbackServer server;
  server.server().Post("/ok", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"status\":0}", "application/json");
  });
  server.Start();
  CountingProxy proxy;
  ProxyEnvironment environment(proxy.Url());
  WebClient& client = WebClient::Instance();
  client.SetOptions(WebOptions{});

  const std::string port = std::to_string(server.Port());
  for (const std::string& url : {"http://127.0.0.1:" + port + "/ok", "http://localhost:" + port + "/ok"}) {
    SCOPED_TRACE(url);
    auto r = client.PostForm(url, WebForm{}.Add("token", "secret"));
    ASSERT_TRUE(PollUntilDone(client, *r));
    EXPECT_EQ(r->Result(), WebResult::Success) << r->Error();
    EXPECT_EQ(r->Body(), "{\"status\":0}");
  }
  // https to loopback goes straight to the (silent) port, not to the proxy.
  auto tls = client.PostForm("https://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/x", WebForm{});
  ASSERT_TRUE(PollUntilDone(client, *tls));
  EXPECT_EQ(tls->Result(), WebResult::ConnectionError);
  EXPECT_EQ(proxy.Connections(), 0);

  // https to another machine does use it: the proxy's refusal ends the request.
  auto remote = client.PostForm("https://ring.example/api/session/loginWithToken", WebForm{});
  ASSERT_TRUE(PollUntilDone(client, *remote));
  EXPECT_EQ(remote->Result(), WebResult::ConnectionError);
  EXPECT_EQ(proxy.Connections(), 1);
}
