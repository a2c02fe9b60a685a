// The server's connections: idle and slow connections never keep a new client waiting,
// a request that does not arrive whole in time is closed, kept-alive connections hold
// no worker, and the front frames, pipelines and sheds connections as it should.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/embedded_server.h"
#include "gameserver/http/connection_front.h"
#include "gameserver/http/request_framing.h"

namespace ServerTest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Owns one descriptor, with -1 standing for none. It can be moved but not copied, so one object at
// a time is responsible for the close.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  // If either socket() or connect() fails the result holds -1, so callers check Ok() before they
  // trust the connection.
  static Socket Dial(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      fd = -1;
    }
    return Socket(fd);
  }
  // The source is left at -1 so that its destructor does not close the descriptor that has moved.
  // A vector of sockets relies on this when it grows.
  Socket(Socket&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Socket(const Socket&) = delete;
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // MSG_NOSIGNAL turns a write to a closed peer into a failed send, where SIGPIPE would end the
  // whole test process. A short send counts as failure and is not retried.
  bool Send(const std::string& s) { return ::send(fd_, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size()); }
  // What arrives within `wait`, or until `enough` has arrived `times` times; `closed`
  // tells whether the other side closed.
  std::string Receive(std::chrono::milliseconds wait, bool* closed = nullptr, const std::string& enough = "",
                      int times = 1) {
    std::string got;
    const auto until = Clock::now() + wait;
    if (closed) *closed = false;
    // Searches all of `got` again after each read, so a marker split between two reads is still
    // found. An empty `enough` counts as 0 without searching.
    auto count = [&] {
      int n = 0;
      for (size_t at = got.find(enough); !enough.empty() && at != std::string::npos; at = got.find(enough, at + 1)) ++n;
      return n;
    };
    // With no marker to look for, the loop runs until the time is up or the other side closes.
    while (Clock::now() < until && (enough.empty() || count() < times)) {
      pollfd p{fd_, POLLIN, 0};
      // Worked out again on each turn, so several small reads share one time limit. It is held at
      // 0 or more because poll takes a negative timeout as "wait forever".
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      // A timeout or a poll error ends the wait with `closed` still false.
      if (::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) break;
      char buf[4096];
      ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      // Both an orderly close (0) and a reset (negative) count as closed. Bytes that came earlier
      // stay in `got`, which is how the drip test can read the answer sent before the close.
      if (n <= 0) {
        if (closed) *closed = true;
        break;
      }
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }

 private:
  int fd_;
};

// Builds a whole request whose Content-Length matches the body. `extra` goes in between two header
// lines, so it must bring its own line end, as "Expect: 100-continue\r\n" does.
std::string Call(const std::string& path, const std::string& body = "", const std::string& extra = "") {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
         extra + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The 10 s default lies far above the one-second limit the tests put on an answer, so a client
// held up until other requests ran out of time would show as too slow.
std::unique_ptr<GameServer::EmbeddedServer> StartServer(std::chrono::milliseconds requestDeadline = 10s) {
  GameServer::EmbeddedServerOptions options;
  options.dbPath = ":memory:";
  options.calendarTick = 0ms;
  options.requestDeadline = requestDeadline;
  return GameServer::EmbeddedServer::Start(options);
}

// How long a fresh client waits for its answer to a plain call (refused: no session).
double MillisToAnswer(int port) {
  httplib::Client c("127.0.0.1", port);
  // Much longer than the limits the callers check, so a slow answer is measured as slow and not
  // lost to a client timeout.
  c.set_read_timeout(30, 0);
  auto start = Clock::now();
  auto r = c.Post("/api/user/getCurrentBalance", "", "application/x-www-form-urlencoded");
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // The refusal travels as HTTP 200 with status -1 in the body. EXPECT is used because ASSERT
  // cannot stand in a function that returns a value.
  EXPECT_TRUE(r && r->status == 200 && r->body.find("\"status\":-1") != std::string::npos);
  return ms;
}

// Enough descriptors for a thousand connections at both ends, in this one process.
bool RoomForDescriptors(rlim_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  // The soft limit is raised only when it is too low, and no further than the hard limit, which an
  // unprivileged process cannot exceed. A thousand connections take about 2000 descriptors here,
  // within the 4096 asked for.
  if (limit.rlim_cur >= wanted) return true;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) return false;
  // Changes the soft limit alone and hands the hard one back as it was read. The new limit stays
  // for the rest of the process.
  limit.rlim_cur = wanted;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

TEST(Connections, ConnectionsThatSendNothingWholeNeverKeepANewClientWaiting) {
  struct Case {
    const char* what;
    int connections;
    std::string sent;  // what each connection sends before falling silent
  } cases[] = {
      {"a thousand idle connections", 1000, ""},
      {"64 half-sent requests", 64, "POST /api/user/getCurrentBalance HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
      {"64 bodies that never end", 64, Call("/api/session/getNewToken", "name=ab").substr(0, 140) + "Content-Length: 40\r\n\r\nab"},
  };
  ASSERT_TRUE(RoomForDescriptors(4096)) << "cannot raise the descriptor limit for this test";
  for (const auto& c : cases) {
    // Each case gets its own server, so connections from one case do not weigh on the next. It is
    // declared before the sockets and so is destroyed after they have closed.
    auto server = StartServer();
    std::vector<Socket> silent;
    for (int i = 0; i < c.connections; ++i) {
      silent.push_back(Socket::Dial(server->Port()));
      ASSERT_TRUE(silent.back().Ok()) << c.what << ": connection " << i;
      if (!c.sent.empty()) {
        ASSERT_TRUE(silent.back().Send(c.sent));
      }
    }
    // `silent` is still in scope, so the test's ends of these connections are all open while the
    // new client is timed.
    EXPECT_LT(MillisToAnswer(server->Port()), 1000.0) << c.what;
  }
}

TEST(Connections, ASlowDripIsClosedAtItsBound) {
  auto server = StartServer(300ms);
  Socket drip = Socket::Dial(server->Port());
  ASSERT_TRUE(drip.Ok());
  // The header line is left without its end, so each later "x" only makes the X-Drip value longer
  // and the request never becomes whole.
  ASSERT_TRUE(drip.Send("POST /api/user/getCurrentBalance HTTP/1.1\r\nX-Drip: "));
  const auto start = Clock::now();
  bool closed = false;
  std::string answer;
  // A byte every 50 ms: never long enough apart for a read to time out.
  while (!closed && Clock::now() - start < 5s) {
    answer += drip.Receive(50ms, &closed);
    // The result is ignored because the server may close just before this send. The next Receive
    // then reports it.
    if (!closed) drip.Send("x");
  }
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EXPECT_TRUE(closed) << "still open after " << ms << " ms";
  // The clock starts after the first bytes were sent, so the measured time can fall a little short
  // of the 300 ms deadline; 250 leaves room for that.
  EXPECT_GE(ms, 250.0);
  EXPECT_LT(ms, 3000.0);
  // rfind with position 0 is a prefix test: the answer must start with the 408 status line.
  EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
  EXPECT_LT(MillisToAnswer(server->Port()), 1000.0);
}

TEST(Connections, A65thClientIsAnsweredAtOnceWhile64HoldKeptAliveConnections) {
  auto server = StartServer();
  std::vector<std::unique_ptr<httplib::Client>> kept;
  for (int i = 0; i < 64; ++i) {
    kept.push_back(std::make_unique<httplib::Client>("127.0.0.1", server->Port()));
    // Keeps each client's connection open after its answer, so 64 of them are held when the next
    // client arrives.
    kept.back()->set_keep_alive(true);
    auto r = kept.back()->Post("/api/user/getCurrentBalance", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(r && r->status == 200) << i;
  }
  EXPECT_LT(MillisToAnswer(server->Port()), 100.0);
  // The kept connections still serve their own clients.
  for (auto& c : kept) {
    auto r = c->Post("/api/user/getCurrentBalance", "", "application/x-www-form-urlencoded");
    EXPECT_TRUE(r && r->status == 200);
  }
}

TEST(Connections, PipelinedRequestsAndAnExpectedContinueAreAnswered) {
  auto server = StartServer();
  {
    Socket s = Socket::Dial(server->Port());
    // All three requests go out in one send, before any answer is read.
    ASSERT_TRUE(s.Send(Call("/api/user/getCurrentBalance") + Call("/api/no/such") + Call("/api/news/checkNews")));
    // Stops at the third status line, so the test need not sit out the full two seconds.
    std::string got = s.Receive(2000ms, nullptr, "HTTP/1.1 ", 3);
    // The 404 must lie between the first 200 and the last. If the third answer were missing, rfind
    // would find the first 200 at 0 and the order check below would fail.
    size_t first = got.find("HTTP/1.1 200"), second = got.find("HTTP/1.1 404"), third = got.rfind("HTTP/1.1 200");
    EXPECT_EQ(first, 0u) << got;
    EXPECT_NE(second, std::string::npos) << got;
    EXPECT_GT(third, second) << got;
  }
  {
    Socket s = Socket::Dial(server->Port());
    std::string body = "name=Continued+Roster&appVersion=1&platform=android";
    std::string head = Call("/api/session/getNewToken", body, "Expect: 100-continue\r\n");
    // Sends the headers alone, holding back the 51 bytes of body that Content-Length has already
    // announced.
    ASSERT_TRUE(s.Send(head.substr(0, head.size() - body.size())));
    // Exact equality: before the body is sent, nothing but the interim reply may arrive.
    EXPECT_EQ(s.Receive(2000ms, nullptr, "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(s.Send(body));
    // Waits for a marker inside the reply's body, since the end of the headers could come before
    // the status field checked below.
    std::string reply = s.Receive(2000ms, nullptr, "\"successStatus\"");
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_NE(reply.find("\"status\":0"), std::string::npos) << reply;
  }
}

TEST(Connections, TheFrontClosesIdleConnectionsAndTheLongestIdleFirstAtItsCap) {
  GameServer::FrontOptions options;
  options.workers = 1;
  options.keepAlive = 400ms;
  options.maxConnections = 3;
  GameServer::ConnectionFront front(options, [](GameServer::Connection&, bool) { return true; });
  // Makes a connected pair without a port. The front is handed one end, which the test never
  // closes itself, and the test keeps the other to see when the front closes.
  auto pair = [&] {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    front.Adopt(fds[0]);
    return Socket(fds[1]);
  };
  Socket oldest = pair();
  // The short sleeps give the connections clearly different idle times, so which is the longest
  // idle is not left to chance.
  std::this_thread::sleep_for(20ms);
  Socket reading = pair();
  std::this_thread::sleep_for(20ms);
  Socket idle = pair();
  reading.Send("POST / HTTP/1.1\r\n");  // a request under way is never shed for room
  std::this_thread::sleep_for(20ms);
  // The fourth connection against a cap of 3, so one of the earlier ones has to go.
  Socket newest = pair();
  bool closed = false;
  oldest.Receive(200ms, &closed);
  EXPECT_TRUE(closed) << "the longest idle makes room";
  for (Socket* s : {&reading, &idle, &newest}) {
    // Receive sets `closed` back to false at its start, so the true left by `oldest` does not
    // carry over.
    s->Receive(10ms, &closed);
    EXPECT_FALSE(closed);
  }
  EXPECT_EQ(front.OpenConnections(), 3u);
  // Waiting up to 1000 ms leaves ample time for the 400 ms keep-alive to run out.
  idle.Receive(1000ms, &closed);
  EXPECT_TRUE(closed) << "idle past its keep-alive";
}

TEST(Connections, ARequestIsWholeOnlyWithItsWholeBody) {
  using GameServer::Framing;
  // The limit for a body: a declared length of 101 is refused from the headers alone, before a
  // byte of the body has come.
  const size_t max = 100;
  // `length` is the offset just past the request, where a pipelined one would start. For the
  // 4-byte body it is 18 for the request line, 19 for Content-Length, 2 for the blank line and 4
  // for the body: 43, with or without "POST" behind it. A blank line before the request counts
  // too, giving 22.
  struct Case {
    std::string bytes;
    Framing expected;
    size_t length = 0;  // of a whole request
  } cases[] = {
      {"", Framing::Incomplete},
      {"POST /a HTTP/1.1\r\nHost: x\r\n", Framing::Incomplete},
      {"POST /a HTTP/1.1\r\nHost: x\r\n\r\nPOST /b HTTP/1.1\r\n\r\n", Framing::Whole, 29},
      {"POST /a HTTP/1.1\r\nHost: x\r\n\r\n", Framing::Whole, 29},
      {"\r\nPOST /a HTTP/1.1\r\n\r\n", Framing::Whole, 22},
      {"POST /a HTTP/1.1\r\ncontent-LENGTH: 4\r\n\r\nab", Framing::Incomplete},
      {"POST /a HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd", Framing::Whole, 43},
      {"POST /a HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcdPOST", Framing::Whole, 43},
      {"POST /a HTTP/1.1\r\nContent-Length: 101\r\n\r\n", Framing::TooLarge},
      {"POST /a HTTP/1.1\r\nContent-Length: 4x\r\n\r\n", Framing::Malformed},
      {"POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n", Framing::ExpectsContinue},
      {"POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\nab", Framing::Incomplete},
      {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n", Framing::Incomplete},
      {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n", Framing::Whole, 60},
      {"POST /a HTTP/1.1\r\n" + std::string(20000, 'h'), Framing::Malformed},
  };
  for (const auto& c : cases) {
    GameServer::Frame frame = GameServer::FrameRequest(c.bytes, max);
    EXPECT_EQ(frame.kind, c.expected) << c.bytes.substr(0, 80);
    // For the other kinds only the verdict is checked, not the length.
    if (c.expected == Framing::Whole) {
      EXPECT_EQ(frame.length, c.length) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace ServerTest
