/*
 * Holds client connections in an epoll set and serves them with a fixed pool of worker threads.
 * Adopt takes in a socket; a worker woken by it marks it Busy, reads until a request is framed,
 * lets the serve callback fill the output buffer, flushes that, and then arms the socket again or
 * closes it. The mutex guards the connection map and the states. A Busy connection belongs to its
 * worker, which reads and serves without the lock, so sweeping and making room must leave it
 * alone.
 */
#include "gameserver/http/connection_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "gameserver/http/request_framing.h"

namespace GameServer {

namespace {

constexpr size_t kReadChunk = 16 * 1024;
// The shortest gap between two sweeps, so a timeout is acted on a little after it falls due.
constexpr auto kSweepEvery = std::chrono::milliseconds(100);

// For a family other than IPv4 or IPv6, the text comes out empty and the port keeps its former
// value.
void Address(const sockaddr_storage& a, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (a.ss_family == AF_INET) {
    auto* in = reinterpret_cast<const sockaddr_in*>(&a);
    inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    port = ntohs(in->sin_port);
  } else if (a.ss_family == AF_INET6) {
    auto* in = reinterpret_cast<const sockaddr_in6*>(&a);
    inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
    port = ntohs(in->sin6_port);
  }
  ip = text;
}

// Derives the cap from the limit on open files: 1024 gives 896, while 150 would leave 22 and is
// lifted to 64. An unlimited or unreadable limit gives 4096.
size_t ConnectionCap() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 4096;
  // Room is left for the database, the log and the listening socket.
  return std::max<size_t>(64, static_cast<size_t>(limit.rlim_cur) > 128 ? static_cast<size_t>(limit.rlim_cur) - 128 : 64);
}

// Turns a deadline into a wait for poll. A past deadline gives 0, because a negative number would
// make poll wait without end.
int MillisUntil(std::chrono::steady_clock::time_point when) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - std::chrono::steady_clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60000));
}

}  // namespace

// Hands out bytes of the current request only and returns 0 at its end, so a pipelined request
// behind it is not touched. With requestEnd_ at 200 and inUsed_ at 150, asking for 100 bytes gives
// 50.
ssize_t Connection::Read(char* out, size_t size) {
  size_t n = std::min(size, requestEnd_ - inUsed_);
  std::memcpy(out, in_.data() + inUsed_, n);
  inUsed_ += n;
  return static_cast<ssize_t>(n);
}

// Only collects the reply. Nothing reaches the socket before Flush, so serving does not wait on a
// slow client.
ssize_t Connection::Write(const char* data, size_t size) {
  out_.append(data, size);
  return static_cast<ssize_t>(size);
}

// Sends the collected reply, going on after partial sends. The deadline covers the reply as a
// whole, so a client that takes a few bytes at a time cannot extend it. The buffer is emptied on
// failure too, and false tells Answer to close.
bool Connection::Flush() {
  size_t sent = 0;
  const auto deadline = Clock::now() + writeTimeout_;
  while (sent < out_.size()) {
    ssize_t n = ::send(fd_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd_, POLLOUT, 0};
      if (::poll(&p, 1, MillisUntil(deadline)) > 0) continue;
    }
    out_.clear();
    return false;
  }
  out_.clear();
  return true;
}

ConnectionFront::ConnectionFront(FrontOptions options, Serve serve) : options_(options), serve_(std::move(serve)) {
  if (options_.maxConnections == 0) options_.maxConnections = ConnectionCap();
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll_ < 0 || wake_ < 0) throw std::runtime_error(std::string("cannot wait on connections: ") + std::strerror(errno));
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = 0;  // connection ids start at 1
  // Registered without one-shot and never read, so a single write in Stop wakes all the workers,
  // however many are waiting.
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
  // Started last, since a worker uses both descriptors at once. There is at least one worker, and
  // the first is the one that wakes on the sweep timer.
  for (int i = 0; i < std::max(1, options_.workers); ++i) workers_.emplace_back([this, i] { Work(i == 0); });
}

ConnectionFront::~ConnectionFront() {
  Stop();
  if (epoll_ >= 0) ::close(epoll_);
  if (wake_ >= 0) ::close(wake_);
}

// The workers are joined before the mutex is taken, because they need it to finish their current
// connection. Must not run on a worker thread, which would then be joining itself. A second call
// returns at once.
void ConnectionFront::Stop() {
  if (stopping_.exchange(true)) return;
  // The eventfd stays readable, so every worker's wait ends and sees the stop.
  uint64_t one = 1;
  [[maybe_unused]] auto w = ::write(wake_, &one, sizeof one);
  for (auto& t : workers_)
    if (t.joinable()) t.join();
  std::lock_guard<std::mutex> lock(mutex_);
  while (!connections_.empty()) CloseLocked(*connections_.begin()->second);
}

size_t ConnectionFront::OpenConnections() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return connections_.size();
}

// Takes ownership of the descriptor: it is either kept in the map or closed here.
void ConnectionFront::Adopt(int fd) {
  auto c = std::make_unique<Connection>();
  c->fd_ = fd;
  c->writeTimeout_ = options_.writeTimeout;
  c->since_ = Clock::now();
  // ReadWhatCame reads until the socket would block, so a blocking socket would hold its worker
  // there.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) Address(a, c->peerIp_, c->peerPort_);
  len = sizeof a;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) Address(a, c->localIp_, c->localPort_);
  std::lock_guard<std::mutex> lock(mutex_);
  // Checked under the lock that Stop holds while it empties the map, so no connection can slip in
  // after that.
  if (stopping_) {
    ::close(fd);
    return;
  }
  if (connections_.size() >= options_.maxConnections) MakeRoomLocked();
  if (connections_.size() >= options_.maxConnections) {
    ::close(fd);  // every connection is in use: this one cannot be held
    return;
  }
  // Events carry this id and not the descriptor, whose number the system reuses. A late event for
  // a closed connection then finds nothing instead of a stranger.
  c->id_ = nextId_++;
  Connection& conn = *c;
  connections_.emplace(c->id_, std::move(c));
  // Armed only once it is in the map: a one-shot event for an id not yet there would be dropped
  // and not come again.
  Arm(conn, true);
}

void ConnectionFront::MakeRoomLocked() {
  // The connections idle longest go first; a tenth of the cap at a time, so that a
  // crowd of new connections does not pay for this scan one by one.
  std::vector<Connection*> idle;
  for (auto& [id, c] : connections_)
    if (c->state_ == Connection::State::Idle) idle.push_back(c.get());
  // With a cap of 1000 and 300 idle connections, 100 are closed; with 40 idle, all 40. With none
  // idle, nothing is freed and Adopt turns the new socket away.
  size_t drop = std::min(idle.size(), std::max<size_t>(1, options_.maxConnections / 10));
  std::partial_sort(idle.begin(), idle.begin() + static_cast<long>(drop), idle.end(),
                    [](Connection* a, Connection* b) { return a->since_ < b->since_; });
  for (size_t i = 0; i < drop; ++i) CloseLocked(*idle[i]);
}

// One-shot means that a socket reports once and then stays silent until armed again, which keeps a
// second worker off it. Data already waiting is reported as soon as it is armed.
void ConnectionFront::Arm(Connection& c, bool add) {
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
  ev.data.u64 = c.id_;
  epoll_ctl(epoll_, add ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, c.fd_, &ev);
}

// The caller holds the mutex. The erase destroys the connection, so c must not be used afterwards.
void ConnectionFront::CloseLocked(Connection& c) {
  epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd_, nullptr);
  ::close(c.fd_);
  connections_.erase(c.id_);
}

void ConnectionFront::Work(bool sweeps) {
  epoll_event event{};
  for (;;) {
    // One event at a time: a worker that has taken a connection serves it, and the
    // others go on taking the next ones. One worker also wakes to sweep.
    int n = epoll_wait(epoll_, &event, 1, sweeps ? static_cast<int>(kSweepEvery.count()) : -1);
    if (stopping_) return;
    // Runs after any wake, not just the timer's, so sweeping goes on while the first worker is
    // busy serving.
    SweepIfDue();
    if (n <= 0 || event.data.u64 == 0) continue;
    Connection* c = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = connections_.find(event.data.u64);
      // The connection may have been swept or dropped between the event and this lock.
      if (it == connections_.end() || it->second->state_ == Connection::State::Busy) continue;
      c = it->second.get();
      c->wasIdle_ = c->state_ == Connection::State::Idle;
      c->state_ = Connection::State::Busy;  // this worker's until it gives it back
    }
    Answer(*c, ReadWhatCame(*c));
  }
}

// Returns true if the connection can go on, with a framed request or with nothing more to read for
// now, and false once the peer has closed or the read failed.
bool ConnectionFront::ReadWhatCame(Connection& c) {
  for (;;) {
    char chunk[kReadChunk];
    ssize_t got = ::recv(c.fd_, chunk, sizeof chunk, 0);
    if (got > 0) {
      // Later bytes do not move this time, so a client that trickles its request still runs into
      // requestDeadline.
      if (c.in_.empty() && c.wasIdle_) c.since_ = Clock::now();  // the request's first byte
      c.wasIdle_ = false;
      c.in_.append(chunk, static_cast<size_t>(got));
      // Framed as it comes: what is beyond a whole (or refused) request stays unread.
      if (FrameRequest(c.in_, options_.maxBody).kind != Framing::Incomplete) return true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

// Serves the whole requests in the buffer one after another, without the lock, then settles under
// the lock whether the connection waits, is refused or closes.
void ConnectionFront::Answer(Connection& c, bool open) {
  for (;;) {
    Frame frame = open ? FrameRequest(c.in_, options_.maxBody) : Frame{};
    if (open && frame.kind == Framing::Whole) {
      // With a limit of 100, the hundredth request is still answered, and serve_ is told
      // beforehand that the connection closes after it.
      bool closeAfter = stopping_ || ++c.served_ >= options_.maxRequestsPerConnection;
      c.requestEnd_ = frame.length;
      c.inUsed_ = 0;
      bool keep = serve_(c, closeAfter);
      // Flush comes first in the condition, so the reply goes out even when the connection is not
      // kept.
      open = c.Flush() && keep && !closeAfter;
      c.in_.erase(0, c.requestEnd_);
      c.requestEnd_ = c.inUsed_ = 0;
      c.since_ = Clock::now();  // idle from here, or a pipelined request's start
      continue;                 // a pipelined request may be whole already
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!open || stopping_) return CloseLocked(c);
    switch (frame.kind) {
      case Framing::Whole:
        break;  // served above
      case Framing::ExpectsContinue: {
        // Answered here, and the header taken out, so the library sees a plain request.
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        if (::send(c.fd_, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT) != sizeof kContinue - 1)
          return CloseLocked(c);
        c.in_.erase(frame.expectAt, frame.expectLength);
        c.state_ = Connection::State::Reading;
        return Arm(c, false);
      }
      case Framing::TooLarge:
        return Refuse(c, "HTTP/1.1 413 Payload Too Large\r\nContent-Type: application/json\r\nConnection: close\r\n"
                         "Content-Length: " + std::to_string(options_.tooLargeBody.size()) + "\r\n\r\n" +
                             options_.tooLargeBody);
      case Framing::Malformed:
        return Refuse(c, "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
      case Framing::Incomplete:
        // An empty buffer puts the connection under the keepAlive limit; part of a request puts it
        // under requestDeadline.
        c.state_ = c.in_.empty() ? Connection::State::Idle : Connection::State::Reading;
        return Arm(c, false);
    }
  }
}

void ConnectionFront::Refuse(Connection& c, const std::string& reply) {
  // Must not wait, as the mutex is held: one slow client would stall every worker.
  [[maybe_unused]] auto sent = ::send(c.fd_, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  // The reply, then the end of the stream, go out before the socket closes.
  ::shutdown(c.fd_, SHUT_WR);
  CloseLocked(c);
}

// nextSweep_ is shared under the lock, so of several workers waking together one does the scan.
void ConnectionFront::SweepIfDue() {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto now = Clock::now();
  if (now < nextSweep_) return;
  nextSweep_ = now + kSweepEvery;
  // Collected first, because closing erases from the map being walked. A connection has one state,
  // so it cannot be listed twice.
  std::vector<Connection*> expired;
  for (auto& [id, c] : connections_) {
    if (c->state_ == Connection::State::Idle && now - c->since_ >= options_.keepAlive) expired.push_back(c.get());
    if (c->state_ == Connection::State::Reading && now - c->since_ >= options_.requestDeadline) {
      static const char kTooSlow[] =
          "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
      [[maybe_unused]] auto s = ::send(c->fd_, kTooSlow, sizeof kTooSlow - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      expired.push_back(c.get());
    }
  }
  for (auto* c : expired) CloseLocked(*c);
}

}  // namespace GameServer
