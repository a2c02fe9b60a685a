// Figures of the match simulation: for each win condition and entrant count, how long the
// scripts are (steps, and seconds of replay at the client's step timings), how often the
// stronger wrestler wins, and how many matches a second one core simulates.
//
//   bench_sim_figures [--matches 400]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gameserver/game/catalogue.h"
#include "gameserver/sim/match_sim.h"
#include "gameserver/sim/sim_random.h"

namespace {

using namespace GameServer;

// A wrestler as the seeded world makes them: a style, statistics favouring it, and about
// half of them with a deck of their style's moves.
Sim::SimEntrant Veteran(Sim::SimRandom& rng, int64_t id) {
  Sim::SimEntrant e;
  e.wrestlerId = id;
  e.style = 1 + static_cast<int>(rng.Below(4));
  for (int s = 0; s < 4; ++s) e.stats[s] = 20 + static_cast<int>(rng.Below(s + 1 == e.style ? 80 : 50));
  if (rng.Chance(0.5)) {
    for (size_t m = 0; m < Catalogue::kMoves.size(); ++m) {
      const auto& move = Catalogue::kMoves[m];
      if (move.style != e.style) continue;
      Sim::SimCard card{static_cast<int64_t>(id * 100 + m), static_cast<int>(m) + 1, move.kind, move.maxDamage, move.maxDamage};
      if (move.kind == Catalogue::kFinisherMove)
        e.finisher = card;
      else
        e.deck.push_back(card);
    }
    e.signature = e.deck.front();
  }
  return e;
}

// Seconds the client takes to play a script: its step timings, without the winner screen.
double ReplaySeconds(const std::string& script) {
  auto count = [&](const char* what) {
    size_t n = 0;
    for (size_t at = script.find(what); at != std::string::npos; at = script.find(what, at + 1)) ++n;
    return static_cast<double>(n);
  };
  const double pins = count("\"type\":\"pin\""), pinned = count("\"pinned\":true");
  return 0.5 + 5.0 * (count("\"type\":\"move\"") + count("\"type\":\"gimmick_move\"")) + 5.0 * pinned +
         3.8 * (pins - pinned) + 3.5 * count("\"type\":\"escape\"") + 2.0 * count("\"type\":\"elimination\"");
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * (v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  int matches = 400;
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "--matches")) matches = std::max(1, std::atoi(argv[i + 1]));
  std::printf("wc  n   steps(mean p10 p90)   replay s(mean p90)   stronger wins\n");
  long total = 0;
  const auto began = std::chrono::steady_clock::now();
  for (int wc = 1; wc <= 5; ++wc) {
    for (int n = 2; n <= Sim::kMaxEntrants; ++n) {
      std::vector<double> steps, seconds;
      int strongerWins = 0;
      for (int m = 0; m < matches; ++m) {
        Sim::SimRandom rng(static_cast<uint64_t>(m) * 977 + wc * 31 + n);
        Sim::SimInput in;
        in.winCondition = wc;
        in.gimmick = wc == 5 ? 2 : (m % 5 == 0 ? 1 : 0);
        in.seed = static_cast<uint64_t>(m);
        for (int i = 0; i < n; ++i) in.entrants.push_back(Veteran(rng, i + 1));
        auto r = Sim::SimulateMatch(in);
        if (!r) return 1;
        ++total;
        steps.push_back(r->steps);
        seconds.push_back(ReplaySeconds(r->script));
        auto power = [](const Sim::SimEntrant& e) { return e.stats[0] + e.stats[1] + e.stats[2] + e.stats[3]; };
        const auto best = std::max_element(in.entrants.begin(), in.entrants.end(),
                                           [&](const auto& a, const auto& b) { return power(a) < power(b); });
        strongerWins += best->wrestlerId == r->winnerId;
      }
      double mean = 0, meanSeconds = 0;
      for (size_t i = 0; i < steps.size(); ++i) mean += steps[i] / steps.size(), meanSeconds += seconds[i] / steps.size();
      std::printf("%2d %2d   %5.1f %4.0f %4.0f        %6.1f %6.1f        %5.1f%%\n", wc, n, mean, Percentile(steps, 0.1),
                  Percentile(steps, 0.9), meanSeconds, Percentile(seconds, 0.9), 100.0 * strongerWins / matches);
    }
  }
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%ld matches in %.2f s: %.0f matches a second\n", total, elapsed, total / elapsed);
  return 0;
}
