// Load check of the local game server: many loopback clients at once, each logging in
// and listing its wrestlers over and over. Prints requests per second and the p50 / p99
// / max latency. Bounded: a fixed number of rounds, and a wall-clock cap.
//
//   bench_server_load [--clients 50] [--rounds 40] [--seconds 30]
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/embedded_server.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Field(const std::string& body, const std::string& key) {
  auto at = body.find("\"" + key + "\":\"");
  if (at == std::string::npos) return "";
  at += key.size() + 4;
  return body.substr(at, body.find('"', at) - at);
}

std::string Cookie(const httplib::Result& r) {
  std::string c = r->get_header_value("Set-Cookie");
  return c.substr(0, c.find(';'));
}

struct Args {
  int clients = 50;
  int rounds = 40;
  int seconds = 30;
};

Args Parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--clients")) a.clients = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--rounds")) a.rounds = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--seconds")) a.seconds = std::max(1, std::atoi(argv[i + 1]));
  }
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  Args args = Parse(argc, argv);
  char pattern[] = "/tmp/rv-load-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  std::string dir = pattern;
  GameServer::EmbeddedServerOptions options;
  options.dbPath = dir + "/world.db";
  auto server = GameServer::EmbeddedServer::Start(options);
  const int port = server->Port();

  // Each client owns a roster with a few wrestlers, so every listing has something in it.
  std::vector<std::string> tokens(static_cast<size_t>(args.clients));
  for (int i = 0; i < args.clients; ++i) {
    httplib::Client c("127.0.0.1", port);
    c.set_tcp_nodelay(true);
    auto reg = c.Post("/api/session/getNewToken",
                      "name=Load+" + std::to_string(i) + "&appVersion=1&platform=bench",
                      "application/x-www-form-urlencoded");
    if (!reg || reg->status != 200) return std::fprintf(stderr, "register failed\n"), 1;
    tokens[static_cast<size_t>(i)] = Field(reg->body, "token");
    httplib::Headers h = {{"Cookie", Cookie(reg)}};
    auto offers = c.Post("/api/wrestler/getWrestlerOffers", h, "", "application/x-www-form-urlencoded");
    for (int k = 0; k < 3 && offers; ++k) {
      auto at = offers->body.find("\"offers\":[{\"id\":");
      if (at == std::string::npos) break;
      int offer = std::atoi(offers->body.c_str() + at + 16) + k;
      c.Post("/api/wrestler/hireWrestler", h, "wrestler_offer_id=" + std::to_string(offer),
             "application/x-www-form-urlencoded");
    }
  }

  std::mutex lock;
  std::vector<double> latencies;
  std::atomic<int> errors{0};
  const auto deadline = Clock::now() + std::chrono::seconds(args.seconds);
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int i = 0; i < args.clients; ++i)
    threads.emplace_back([&, i] {
      httplib::Client c("127.0.0.1", port);
      c.set_tcp_nodelay(true);
      c.set_keep_alive(true);
      std::vector<double> mine;
      const std::string login = "token=" + tokens[static_cast<size_t>(i)] + "&appVersion=1&platform=bench";
      for (int round = 0; round < args.rounds && Clock::now() < deadline; ++round) {
        auto t0 = Clock::now();
        auto r = c.Post("/api/session/loginWithToken", login, "application/x-www-form-urlencoded");
        auto t1 = Clock::now();
        if (!r || r->status != 200 || r->body.find("\"status\":0") == std::string::npos) {
          ++errors;
          continue;
        }
        httplib::Headers h = {{"Cookie", Cookie(r)}};
        auto l = c.Post("/api/wrestler/getMyWrestlers", h, "retired=0&keyword=", "application/x-www-form-urlencoded");
        auto t2 = Clock::now();
        if (!l || l->status != 200 || l->body.find("\"status\":0") == std::string::npos) ++errors;
        mine.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        mine.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
      }
      std::lock_guard<std::mutex> g(lock);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  for (auto& t : threads) t.join();
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  server->Stop();
  std::filesystem::remove_all(dir);

  std::sort(latencies.begin(), latencies.end());
  auto pct = [&](double p) {
    if (latencies.empty()) return 0.0;
    size_t at = std::min(latencies.size() - 1, static_cast<size_t>(p * static_cast<double>(latencies.size())));
    return latencies[at];
  };
  std::printf("clients %d, requests %zu (login + list wrestlers), errors %d, wall %.2f s\n", args.clients,
              latencies.size(), errors.load(), wall);
  std::printf("throughput %.0f requests/s\n", static_cast<double>(latencies.size()) / wall);
  std::printf("latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", pct(0.50), pct(0.99),
              latencies.empty() ? 0.0 : latencies.back());
  return errors.load() == 0 ? 0 : 1;
}
