// Load check of the local game server, run as its own process (ringvale-server), one or
// several builds of it side by side. Many loopback clients at once, each playing scripted
// sessions of a fresh roster across the whole API: log-in, roster, offers, a hire and a
// name, training, move cards and a pack, the store, shows, standings, community, news.
// Each run is repeated beside a thousand idle connections and 64 slow-drip ones. Prints
// requests per second and p50 / p99 / worst latency per call group, and errors (a failed
// request, or a status other than success or the rule refusal a step allows); after each
// run the world's invariants are checked on its database (balances, rosters, decks and
// gear, offers hired once, every fought match's script). Asserts nothing about time.
//
//   bench_server_load [--server EXE]... [--clients 50,500] [--seconds 6] [--idle 1000] [--drips 64]
//                     [--runs plain|rude|both]
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/game/world_invariants.h"
#include "gameserver/store/db.h"
#include "gameserver/views/show_view.h"
#include "models/match.h"
#include "script_check.h"

// Starts each given server on a throwaway database, drives it with scripted clients for a set time
// and prints latency and error figures. main turns the arguments into runs, and RunOnce does one:
// server, optional rude connections, then a thread per client. Each client gathers samples in a
// map of its own and merges it into the shared total under a mutex once it has finished, so timed
// calls don't wait on one another's bookkeeping. The server must have exited before WorldProblems
// opens the same database file, and the scopes in RunOnce keep that order.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Args {
  std::vector<std::string> servers;
  std::vector<int> clients = {50, 500};
  int seconds = 6;
  int idle = 1000;
  int drips = 64;
  bool plainToo = true, rudeToo = true;  // --runs plain|rude|both
};

// Reads arguments strictly in pairs, a key then its value. An unknown key is skipped together with
// its value, and a last key with no value is ignored.
Args Parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--server") a.servers.push_back(v);
    // atoi gives 0 for text that is no number, so the lower bound turns a bad value into one
    // second here, and into no connections for the idle and drip counts.
    if (k == "--seconds") a.seconds = std::max(1, std::atoi(v.c_str()));
    if (k == "--idle") a.idle = std::max(0, std::atoi(v.c_str()));
    if (k == "--drips") a.drips = std::max(0, std::atoi(v.c_str()));
    // Each flag is cleared only by the other mode's name: "plain" leaves plainToo alone true,
    // "rude" leaves rudeToo alone true, and "both" leaves the two set.
    if (k == "--runs") {
      a.plainToo = v != "rude";
      a.rudeToo = v != "plain";
    }
    if (k == "--clients") {
      // The defaults go first, so the list replaces them instead of adding to them: "50,500" gives
      // two runs per mode, "20" just one.
      a.clients.clear();
      std::stringstream list(v);
      for (std::string n; std::getline(list, n, ',');) a.clients.push_back(std::max(1, std::atoi(n.c_str())));
    }
  }
  if (a.servers.empty()) a.servers.push_back(RINGVALE_SERVER_EXE);
  return a;
}

// A server process on a fresh world; stopped (SIGTERM, by its pid) when destroyed.
class ServerProcess {
 public:
  // Port 0 lets the system pick a free port, so the real one is learnt from the first line the
  // server prints. The constructor blocks until that line ends or the pipe closes. On failure
  // Port() stays 0, which RunOnce takes as not started.
  ServerProcess(const std::string& exe, const std::string& db) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    std::vector<std::string> args = {exe, "--port", "0", "--db", db};
    std::vector<char*> argv;
    // argv borrows the buffers of the strings in args, so args must stay alive and unchanged until
    // posix_spawn returns.
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    // The path is used as given, with no PATH search. Resetting pid_ to -1 on failure keeps the
    // read loop and the destructor from acting on a process that does not exist.
    if (posix_spawn(&pid_, exe.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
    // The parent has to drop its own copy of the write end. While it stayed open, the read below
    // would never see end of file if the server died before printing a line.
    close(out[1]);
    std::string line;
    char c;
    while (pid_ > 0 && read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    close(out[0]);
    auto at = line.find("127.0.0.1:");
    if (at != std::string::npos) port_ = std::atoi(line.c_str() + at + 10);
  }
  ~ServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting reaps the child and also guarantees it has exited before the caller goes on to open
    // its database.
    waitpid(pid_, &status, 0);
  }
  int Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// Opens a blocking loopback connection and returns its descriptor, which the caller must close, or
// -1 on failure.
int Dial(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The idle connections (reopened when the server closes them) and the slow drips (a
// header byte every 3 s, a new request started when one is closed).
class RudeConnections {
 public:
  // One thread owns all these descriptors, so they need no lock; stop_ is the only state shared
  // with the destructor.
  RudeConnections(int port, int idle, int drips) {
    thread_ = std::thread([=, this] {
      std::vector<int> idleFds, dripFds;
      // Dials every slot that is empty or closed. A dial that fails leaves -1 in the slot and is
      // tried again on the next pass, about 100 ms later.
      auto fill = [&] {
        for (auto& fd : idleFds)
          if (fd < 0 || Closed(fd)) {
            if (fd >= 0) close(fd);
            fd = Dial(port);
          }
        for (auto& fd : dripFds)
          if (fd < 0 || Closed(fd)) {
            if (fd >= 0) close(fd);
            fd = Dial(port);
            // The request stops inside a header value with no line end, so each later "x" only
            // lengthens that value and the headers never finish.
            if (fd >= 0) Send(fd, "POST /api/news/checkNews HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
          }
      };
      // Starting every slot at -1 lets the first fill open all the connections through the same
      // path that later reopens them.
      idleFds.assign(static_cast<size_t>(idle), -1);
      dripFds.assign(static_cast<size_t>(drips), -1);
      fill();
      auto nextDrip = Clock::now() + std::chrono::seconds(3);
      while (!stop_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fill();
        if (Clock::now() >= nextDrip) {
          for (int fd : dripFds)
            if (fd >= 0) Send(fd, "x");
          nextDrip = Clock::now() + std::chrono::seconds(3);
        }
      }
      for (int fd : idleFds)
        if (fd >= 0) close(fd);
      for (int fd : dripFds)
        if (fd >= 0) close(fd);
    });
  }
  ~RudeConnections() {
    // The thread looks at stop_ once per pass, so the join waits for the current sleep and fill,
    // and the thread then closes its sockets itself.
    stop_ = true;
    thread_.join();
  }

 private:
  // Readable means closed by the server (or answered, 408, before it closes): reopen.
  static bool Closed(int fd) {
    pollfd p{fd, POLLIN, 0};
    // A zero timeout makes this a check that does not wait. poll reports hang-ups and errors even
    // though only POLLIN is asked for, so those count as closed too.
    return poll(&p, 1, 0) > 0;
  }
  // The result is dropped because a dead connection is noticed by the next fill. MSG_NOSIGNAL
  // turns a write to a closed socket into an error instead of a signal.
  static void Send(int fd, const char* s) { [[maybe_unused]] auto n = send(fd, s, std::strlen(s), MSG_NOSIGNAL); }
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Returns the text between the marker and the next comma, closing brace or quote, or "" when the
// marker is missing. In {"status":0,"message":""} the marker "status": gives 0. It matches raw
// text, so a marker such as "offers":[{"id": needs id to be the first key and no spaces between
// tokens.
std::string Find(const std::string& body, const std::string& after) {
  auto at = body.find(after);
  if (at == std::string::npos) return "";
  at += after.size();
  auto end = body.find_first_of(",}\"", at);
  return body.substr(at, end - at);
}

// ms holds one sample per call, failed ones included. A refusal the step allows is counted apart
// from errors.
struct Figures {
  std::vector<double> ms;
  long errors = 0;
  long refusals = 0;
};

// One client: sessions of fresh rosters until the time is up.
class Client {
 public:
  Client(int port, std::string name) : http_("127.0.0.1", port), name_(std::move(name)) {
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
    // A call that gets no answer fails after the timeout and is counted as an error, so a stalled
    // server cannot hold a client forever.
    http_.set_read_timeout(30, 0);
    http_.set_connection_timeout(30, 0);
  }

  // The deadline is checked between sessions only; one begun just before it still plays to its
  // end. The session number keeps roster names distinct within a client.
  void Play(Clock::time_point until, std::map<std::string, Figures>& figures) {
    for (int session = 0; Clock::now() < until; ++session) Session(name_ + "s" + std::to_string(session), figures);
  }

 private:
  // Returns the body; counts a failure or a status the step does not allow as an error.
  std::string Call(std::map<std::string, Figures>& figures, const char* group, const std::string& path,
                   const std::string& form, bool mayRefuse = false) {
    httplib::Headers headers;
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    auto t0 = Clock::now();
    auto r = http_.Post(path, headers, form, "application/x-www-form-urlencoded");
    Figures& f = figures[group];
    // The sample is stored before the reply is judged, so every group in the map has at least one.
    // RunOnce relies on that when it takes the last element of a group's samples.
    f.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (!r || r->status != 200) {
      ++f.errors;
      return "";
    }
    // Only the name=value part goes back to the server: "sid=abc; Path=/" is kept as "sid=abc".
    if (auto c = r->get_header_value("Set-Cookie"); !c.empty()) cookie_ = c.substr(0, c.find(';'));
    std::string status = Find(r->body, "\"status\":");
    // A reply with no status field gives "" here and so counts as an error.
    if (status != "0") {
      if (mayRefuse && status == "1")
        ++f.refusals;
      else
        ++f.errors;
    }
    return r->body;
  }

  // Later steps use ids cut from earlier replies, so the order matters: offer, hire, then the
  // calls on the hired wrestler. A full session makes 25 calls.
  void Session(const std::string& roster, std::map<std::string, Figures>& f) {
    cookie_.clear();
    std::string reg = Call(f, "log-in", "/api/session/getNewToken", "name=" + roster + "&appVersion=1&platform=bench");
    std::string token = Find(reg, "\"token\":\"");
    // Without a token the rest of the session has nothing to log in with, so it ends here and Play
    // starts the next roster.
    if (token.empty()) return;
    Call(f, "log-in", "/api/session/loginWithToken", "token=" + token + "&appVersion=1&platform=bench");
    Call(f, "roster", "/api/user/getCurrentBalance", "");
    Call(f, "roster", "/api/wrestler/getMyWrestlers", "retired=0&keyword=");
    std::string offers = Call(f, "offers", "/api/wrestler/getWrestlerOffers", "");
    std::string offer = Find(offers, "\"offers\":[{\"id\":");
    std::string hired = Call(f, "hire", "/api/wrestler/hireWrestler", "wrestler_offer_id=" + offer);
    std::string wrestler = Find(hired, "\"userWrestler\":{\"id\":");
    Call(f, "hire", "/api/wrestler/nameWrestler", "wrestler_id=" + wrestler + "&name=W" + roster);
    std::string trainers = Call(f, "training", "/api/wrestler/getTrainers", "");
    std::string trainer = Find(trainers, "\"all_trainers\":[{\"id\":");
    // The one step that may answer status 1 without it counting as an error.
    Call(f, "training", "/api/wrestler/trainWrestler", "wrestler_id=" + wrestler + "&trainer_id=" + trainer, true);
    Call(f, "cards", "/api/movecard/buyMoveCardPack", "");
    Call(f, "cards", "/api/movecard/getUserMoveCards", "");
    Call(f, "cards", "/api/movecard/getWrestlerMoveCards", "wrestler_id=" + wrestler);
    Call(f, "store", "/api/gear/getGearPacks", "");
    Call(f, "store", "/api/gear/getMyGear", "wrestler_id=" + wrestler);
    Call(f, "shows", "/api/show/getShowsToEnter", "");
    Call(f, "shows", "/api/show/getRecentShows", "");
    Call(f, "standings", "/api/standings/getTopUsers", "filter=wins");
    Call(f, "standings", "/api/standings/getTopWrestlers", "filter=earnings");
    Call(f, "community", "/api/community/getCommunityOverview", "");
    Call(f, "news", "/api/news/checkNews", "");
    Call(f, "news", "/api/news/getMyNews", "");
    for (int i = 0; i < 4; ++i) Call(f, "roster", "/api/wrestler/getMyWrestlers", "retired=0&keyword=");
  }

  httplib::Client http_;
  std::string name_;
  std::string cookie_;
};

// v must already be sorted ascending. The index is p times the size, rounded down: 200 samples at
// 0.99 give index 198. The bound keeps p = 1 on the last sample.
double Pct(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

std::vector<std::string> WorldProblems(const std::string& dbPath, size_t& fought) {
  GameServer::Db db(dbPath);
  std::vector<std::string> problems = GameServer::BrokenInvariants(db);
  auto q = db.Run(
      "SELECT wrestler_id, COUNT(*) FROM wrestler_offers WHERE taken = 1 GROUP BY wrestler_id HAVING COUNT(*) > 1");
  while (q.Next()) problems.push_back("offer of wrestler " + std::to_string(q.Int(0)) + " hired " + std::to_string(q.Int(1)) + " times");
  std::vector<int64_t> matches;
  // The ids are collected first, so this query is finished before the replays are built from the
  // same database.
  for (auto m = db.Run("SELECT id FROM matches WHERE completed = 1"); m.Next();) matches.push_back(m.Int(0));
  fought = matches.size();
  for (int64_t id : matches) {
    std::string why;
    auto replay = SimCheck::ReadReplay(GameServer::MatchReplayJson(db, id, 1).Dump(), why);
    // For a replay that could be read, why becomes the first broken rule; an empty why means the
    // match holds.
    if (replay) why = SimCheck::FirstBrokenRule(*replay);
    if (!why.empty()) problems.push_back("match " + std::to_string(id) + ": " + why);
  }
  return problems;
}

void RunOnce(const std::string& exe, int clients, bool rude, const Args& args, int runId) {
  char pattern[] = "/tmp/rv-load-XXXXXX";
  if (!mkdtemp(pattern)) return;
  std::string dir = pattern, db = dir + "/world.db";
  std::map<std::string, Figures> total;
  double wall = 0;
  {
    // Declared before rudeOnes so that it is destroyed after it: the rude connections close first,
    // then the server is stopped.
    ServerProcess server(exe, db);
    if (!server.Port()) {
      std::printf("  %s did not start\n", exe.c_str());
      return;
    }
    std::unique_ptr<RudeConnections> rudeOnes;
    if (rude) rudeOnes = std::make_unique<RudeConnections>(server.Port(), args.idle, args.drips);
    // Gives the idle and slow connections a head start before the clock starts.
    if (rude) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::mutex merge;
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const auto until = start + std::chrono::seconds(args.seconds);
    for (int i = 0; i < clients; ++i)
      threads.emplace_back([&, i] {
        std::map<std::string, Figures> mine;
        Client c(server.Port(), "L" + std::to_string(runId) + "c" + std::to_string(i));
        c.Play(until, mine);
        std::lock_guard<std::mutex> g(merge);
        for (auto& [group, f] : mine) {
          auto& t = total[group];
          t.ms.insert(t.ms.end(), f.ms.begin(), f.ms.end());
          t.errors += f.errors;
          t.refusals += f.refusals;
        }
      });
    for (auto& t : threads) t.join();
    // Measured rather than taken from args.seconds, since sessions run past the deadline: 30000
    // requests in 6.2 s are 4839 a second, not 5000.
    wall = std::chrono::duration<double>(Clock::now() - start).count();
  }
  std::vector<double> all;
  long errors = 0;
  for (auto& [g, f] : total) {
    // Percentiles of groups cannot be combined, so the overall ones are taken from all samples
    // pooled and sorted again.
    all.insert(all.end(), f.ms.begin(), f.ms.end());
    errors += f.errors;
  }
  std::sort(all.begin(), all.end());
  std::printf("  %d clients%s: %.0f requests/s, p50 %.2f ms, p99 %.2f ms, worst %.1f ms, %zu requests, %ld errors\n",
              clients, rude ? " beside idle and slow connections" : "", static_cast<double>(all.size()) / wall,
              Pct(all, 0.5), Pct(all, 0.99), all.empty() ? 0.0 : all.back(), all.size(), errors);
  for (auto& [group, f] : total) {
    std::sort(f.ms.begin(), f.ms.end());
    std::printf("    %-10s %7zu calls  p50 %7.2f  p99 %7.2f  worst %8.1f ms  errors %ld  refusals %ld\n", group.c_str(),
                f.ms.size(), Pct(f.ms, 0.5), Pct(f.ms, 0.99), f.ms.back(), f.errors, f.refusals);
  }
  size_t fought = 0;
  auto problems = WorldProblems(db, fought);
  std::printf("    world invariants (balances, rosters, decks, gear, offers, the scripts of %zu fought matches): %s\n", fought,
              problems.empty() ? "hold" : "BROKEN");
  for (auto& p : problems) std::printf("      %s\n", p.c_str());
  std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  Args args = Parse(argc, argv);
  // A thousand idle connections and 500 clients need more descriptors than the usual limit.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 8192) {
    // The soft limit may not exceed the hard one: with a hard limit of 4096 it becomes 4096.
    // Servers spawned later inherit it.
    limit.rlim_cur = std::min<rlim_t>(8192, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  // Set before any server is spawned: an ignored signal stays ignored in the child, whose output
  // pipe loses its reader after the first line.
  signal(SIGPIPE, SIG_IGN);
  // The process id, raised by one for each run, goes into the roster names, as in L4242c0s0.
  int runId = static_cast<int>(getpid());
  for (const auto& exe : args.servers) {
    std::printf("%s\n", exe.c_str());
    for (int clients : args.clients)
      for (bool rude : {false, true})
        if (rude ? args.rudeToo : args.plainToo) RunOnce(exe, clients, rude, args, runId++);
  }
  return 0;
}
