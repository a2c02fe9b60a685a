#pragma once
// The HTTP server's connections, held apart from its workers. Every open connection waits
// in one epoll set; a worker takes the next connection that has something to read, reads
// what came, and answers only once a whole request is there (it never waits on the
// client), then gives the connection back to the set. So an idle keep-alive connection
// or a slow client costs a socket and a buffer, never a worker, however many are open.
//
// A request must arrive whole within `requestDeadline` of its first byte, or its
// connection is closed (with 408); a connection idle for `keepAlive` is closed; when the
// open connections reach their cap, the ones idle longest are closed first to make room.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unordered_map>
#include <vector>

namespace GameServer {

struct FrontOptions {
  int workers = 4;
  std::chrono::milliseconds keepAlive{5000};
  std::chrono::milliseconds requestDeadline{10000};
  std::chrono::milliseconds writeTimeout{5000};
  size_t maxBody = 64 * 1024;
  // The body of the 413 reply to a request whose declared body is over maxBody.
  std::string tooLargeBody;
  size_t maxConnections = 0;  // 0: what the process's descriptor limit leaves room for
  int maxRequestsPerConnection = 10000;
};

// One open connection; a worker uses it only while the connection is its own.
class Connection {
 public:
  // The request's bytes, all read already; 0 at its end (never waits on the client).
  ssize_t Read(char* out, size_t size);
  // Queued, and sent at once when the request has been answered (one write per reply).
  ssize_t Write(const char* data, size_t size);
  bool Flush();
  int Fd() const { return fd_; }
  const std::string& PeerIp() const { return peerIp_; }
  int PeerPort() const { return peerPort_; }
  const std::string& LocalIp() const { return localIp_; }
  int LocalPort() const { return localPort_; }

 private:
  friend class ConnectionFront;
  using Clock = std::chrono::steady_clock;
  enum class State { Idle, Reading, Busy };

  int fd_ = -1;
  uint64_t id_ = 0;
  std::string in_;         // read, not yet answered
  size_t requestEnd_ = 0;  // the current request's bytes in in_
  size_t inUsed_ = 0;      // of those, what the worker has read
  std::string out_;
  State state_ = State::Idle;
  Clock::time_point since_;  // idle since, or the current request's first byte
  std::chrono::milliseconds writeTimeout_{0};
  int served_ = 0;
  bool wasIdle_ = true;  // idle when a worker took it: its next byte starts a request
  std::string peerIp_, localIp_;
  int peerPort_ = 0, localPort_ = 0;
};

class ConnectionFront {
 public:
  // Answers one request on the connection; false when the connection must close.
  // `closeAfter`: the reply should say the connection closes.
  using Serve = std::function<bool(Connection&, bool closeAfter)>;

  ConnectionFront(FrontOptions options, Serve serve);
  ~ConnectionFront();
  ConnectionFront(const ConnectionFront&) = delete;
  ConnectionFront& operator=(const ConnectionFront&) = delete;

  // Takes an accepted socket over; it is closed by the front.
  void Adopt(int fd);
  // Closes every connection; requests being answered are finished first.
  void Stop();
  size_t OpenConnections() const;

 private:
  using Clock = Connection::Clock;
  void Work(bool sweeps);
  // Reads what the socket has; false at its end or on an error.
  bool ReadWhatCame(Connection& c);
  // Answers the whole requests that `c` holds, then answers what needs no worker
  // (refusals, "100 Continue"), closes it, or gives it back to wait for more.
  void Answer(Connection& c, bool open);
  void Refuse(Connection& c, const std::string& reply);
  void SweepIfDue();
  void Arm(Connection& c, bool add);
  void CloseLocked(Connection& c);
  void MakeRoomLocked();

  FrontOptions options_;
  Serve serve_;
  int epoll_ = -1;
  int wake_ = -1;  // an eventfd that ends every worker's wait at a stop
  mutable std::mutex mutex_;
  std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections_;
  uint64_t nextId_ = 1;
  Clock::time_point nextSweep_{};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> workers_;
};

}  // namespace GameServer
