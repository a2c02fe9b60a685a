#pragma once
// A small HTTP/1.1 proxy on 127.0.0.1 in front of a test peer, for the one
// way a connection dies that the web layer must survive: the request reaches
// the server, and the connection closes before the reply comes back.
//
// Clients talk to the proxy as to a server, with keep-alive: it reads each
// request whole (headers and a Content-Length body), forwards it to the peer
// over a connection of its own, reads the peer's reply to its end and hands it
// back with the connection kept open. A request for a path given to Cut() is
// forwarded too, but its reply is dropped and the client's connection closed.
// The proxy notes on which of its client connections each request came.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/loopback_server.h"

class CuttingProxy {
 public:
  struct Seen {
    std::string path;
    int connection;  // 1 for the first client connection accepted, and so on
  };

  explicit CuttingProxy(int peerPort) : peerPort_(peerPort) {
    listen_ = LoopbackServer::Listen(port_);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~CuttingProxy() {
    stop_ = true;
    acceptor_.join();
    ::close(listen_);
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(mutex_);
      for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
      workers.swap(workers_);
    }
    for (auto& t : workers) t.join();
  }
  CuttingProxy(const CuttingProxy&) = delete;
  CuttingProxy& operator=(const CuttingProxy&) = delete;

  void Cut(const std::string& path) {
    std::lock_guard lock(mutex_);
    cut_.insert(path);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<Seen> Requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  int Connections() const { return connections_; }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      int client = ::accept(listen_, nullptr, nullptr);
      if (client < 0) continue;
      int number = ++connections_;
      std::lock_guard lock(mutex_);
      open_.push_back(client);
      workers_.emplace_back([this, client, number] { Serve(client, number); });
    }
  }

  // Reads one message: headers, then a Content-Length body. Empty when the
  // connection ended first.
  static std::string ReadMessage(int fd) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t want = std::string::npos;
    while (true) {
      if (headerEnd == std::string::npos) {
        headerEnd = data.find("\r\n\r\n");
        if (headerEnd != std::string::npos) want = headerEnd + 4 + ContentLength(data.substr(0, headerEnd));
      }
      if (want != std::string::npos && data.size() >= want) return data;
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return std::string();
      data.append(buffer, static_cast<size_t>(n));
    }
  }
  static size_t ContentLength(std::string headers) {
    std::transform(headers.begin(), headers.end(), headers.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t at = headers.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::stoul(headers.substr(at + 17));
  }
  static bool SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }

  // The peer's reply, whole (the test peer always gives its length).
  std::string Forward(const std::string& request) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(peerPort_));
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && SendAll(fd, request))
      reply = ReadMessage(fd);
    ::close(fd);
    return reply;
  }

  void Serve(int client, int number) {
    while (true) {
      std::string request = ReadMessage(client);
      if (request.empty()) break;
      size_t space = request.find(' ');
      std::string path = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
      bool cut;
      {
        std::lock_guard lock(mutex_);
        seen_.push_back({path, number});
        cut = cut_.count(path) > 0;
      }
      std::string reply = Forward(request);
      if (cut || reply.empty()) break;
      // The peer closes each of its connections; the proxy keeps the client's open.
      size_t close = reply.find("Connection: close\r\n");
      if (close != std::string::npos) reply.replace(close, 19, "Connection: keep-alive\r\n");
      if (!SendAll(client, reply)) break;
    }
    ::shutdown(client, SHUT_RDWR);
    std::lock_guard lock(mutex_);
    std::erase(open_, client);
    ::close(client);
  }

  int peerPort_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<std::thread> workers_;
  std::vector<int> open_;
  std::set<std::string> cut_;
  std::vector<Seen> seen_;
};
