// Figures of the show calendar (run by hand; prints, asserts nothing):
//   - the first start of a fresh world: seeding, computer decks and the world's history;
//   - a catch-up that finds nothing due, which every call pays before its handler;
//   - a game week of cards drawn and run slot by slot (per card, per match);
//   - the first catch-up after two closed days;
//   - building one match replay reply.
//
//   bench_calendar_figures
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "gameserver/clock.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/store/db.h"
#include "gameserver/views/show_view.h"
#include "gameserver/world.h"

namespace {

using Steady = std::chrono::steady_clock;

double MsSince(Steady::time_point t0) { return std::chrono::duration<double, std::milli>(Steady::now() - t0).count(); }

}  // namespace

int main() {
  char pattern[] = "/tmp/rv-calendar-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string dir = pattern;
  const int64_t start = 1898848800;  // 2030-03-04 10:00:00 UTC
  auto clock = std::make_shared<GameServer::ManualClock>(start);

  auto t0 = Steady::now();
  GameServer::World world(GameServer::WorldOptions{dir + "/world.db", clock, 1});
  std::printf("first start of a fresh world (seed, decks, history): %.1f ms\n", MsSince(t0));

  std::lock_guard<std::mutex> lock(world.Lock());
  GameServer::CatchUpCalendar(world, start);
  const int idle = 20000;
  t0 = Steady::now();
  for (int i = 0; i < idle; ++i) GameServer::CatchUpCalendar(world, start);
  std::printf("catch-up with nothing due: %.1f us per call\n", MsSince(t0) * 1000.0 / idle);

  int cards = 0, matches = 0;
  t0 = Steady::now();
  for (int64_t t = start; t <= start + 12 * 3600; t += 60) {
    GameServer::CatchUpReport r = GameServer::CatchUpCalendar(world, t);
    cards += r.run;
  }
  double week = MsSince(t0);
  matches = static_cast<int>(world.db().ScalarInt(0, "SELECT COUNT(*) FROM matches WHERE completed = 1 AND created_at >= ?",
                                                  start - 600));
  std::printf("a game week slot by slot: %d cards, %d matches in %.1f ms (%.2f ms per card, %.3f ms per match)\n",
              cards, matches, week, week / cards, week / matches);

  int64_t back = start + 12 * 3600 + 2 * 24 * 3600;
  t0 = Steady::now();
  GameServer::CatchUpReport gap = GameServer::CatchUpCalendar(world, back);
  std::printf("first catch-up after two closed days: %.2f ms (%d cancelled, %d run, %d scheduled)\n", MsSince(t0),
              gap.cancelled, gap.run, gap.scheduled);

  int64_t match = world.db().ScalarInt(0, "SELECT MAX(id) FROM matches WHERE completed = 1");
  const int replays = 2000;
  size_t bytes = 0;
  t0 = Steady::now();
  for (int i = 0; i < replays; ++i) bytes += GameServer::MatchReplayJson(world.db(), match, 1).Dump().size();
  std::printf("a match replay reply: %.1f us, %zu bytes\n", MsSince(t0) * 1000.0 / replays, bytes / replays);

  std::filesystem::remove_all(dir);
  return 0;
}
