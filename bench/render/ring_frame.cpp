// CPU time per frame of the ring while a six-wrestler match plays, on the
// software renderer at 540 x 960, beside the busy screen's figure.
//
// The match is one the local server fought: a world plays a game week, and
// the first six-entrant match's replay reply is read through the client's
// models, then played on the ring the viewer shows, frame by frame at 60
// frames a second, up to its winner screen. Each frame goes through Renderer::DrawIfChanged as the
// window's loop does: frames that changed are painted, the rest cost only the
// walk that hashes them. Median and p99 of each, and the busy screen's median
// painted frame for comparison. Prints; asserts nothing.
//
//   bench_ring_frame [most seconds of match to play, default: all of it]
#include <stdlib.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "busy_screen.h"
#include "gameserver/clock.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/store/db.h"
#include "gameserver/views/show_view.h"
#include "gameserver/world.h"
#include "models/build.h"
#include "models/match.h"
#include "platform/app.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/view.h"
#include "replay/render_match.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/renderer_look.h"
#include "scenes/kit/theme.h"
#include "scenes/replay/match_ring.h"

namespace {
using Steady = std::chrono::steady_clock;
constexpr int kWidth = 540, kHeight = 960;

double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
// The CPU time this thread has used, in milliseconds: drawing is all on it.
double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Figures {
  size_t count = 0;
  double median = 0, p99 = 0;
};
Figures Of(std::vector<double> times) {
  Figures f;
  f.count = times.size();
  if (times.empty()) return f;
  std::sort(times.begin(), times.end());
  f.median = times[times.size() / 2];
  f.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  return f;
}

// The replay reply of the first six-entrant match a fresh world fights in a
// game week; empty if there is none.
std::string SixWrestlerReplay() {
  char pattern[] = "/tmp/rv-ring-XXXXXX";
  if (!mkdtemp(pattern)) return {};
  const std::string dir = pattern;
  const int64_t start = 1898848800;  // 2030-03-04 10:00:00 UTC
  auto clock = std::make_shared<GameServer::ManualClock>(start);
  std::string reply;
  {
    GameServer::World world(GameServer::WorldOptions{dir + "/world.db", clock, 1});
    std::lock_guard<std::mutex> lock(world.Lock());
    for (int64_t t = start; t <= start + 12 * 3600; t += 60) GameServer::CatchUpCalendar(world, t);
    int64_t match = world.db().ScalarInt(0,
                                         "SELECT m.id FROM matches m WHERE m.completed = 1 AND (SELECT COUNT(*) FROM "
                                         "match_entries e WHERE e.match_id = m.id) = 6 ORDER BY m.id LIMIT 1");
    if (match) reply = GameServer::MatchReplayJson(world.db(), match, 1).Dump();
  }
  std::filesystem::remove_all(dir);
  return reply;
}

// Times DrawIfChanged for every frame until the winner screen comes up (or
// `seconds` of game have passed), split into the frames it painted and those
// it skipped. Returns the seconds of game played.
double Play(App& app, Renderer& renderer, const RenderMatch& ring, double seconds, std::vector<double>& painted,
            std::vector<double>& skipped) {
  const Ticks start = app.Now(), end = start + SecondsToTicks(seconds);
  while (app.Now() < end && !(ring.winnerScreen && ring.winnerScreen->ActiveSelf())) {
    app.RunFrame(std::min(end, app.Now() + app.FrameStep()));
    const double t = CpuMs();
    bool drew = renderer.DrawIfChanged(app, kWidth, kHeight, false);
    (drew ? painted : skipped).push_back(CpuMs() - t);
  }
  return TicksToSeconds(app.Now() - start);
}
}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::max(5.0, std::atof(argv[1])) : 1800;
  Log::SetEchoToStderr(false);

  const std::string text = SixWrestlerReplay();
  if (text.empty()) {
    std::fprintf(stderr, "no six-wrestler match was fought\n");
    return 1;
  }
  JsonDocument document;
  auto replay = MakePtr<Models::MatchReplay>();
  if (!document.Parse(text) || !Models::Fill(*replay, document.Root()) || !replay->match ||
      !replay->match->script) {
    std::fprintf(stderr, "the replay could not be read\n");
    return 1;
  }

  Offscreen target(kWidth, kHeight);
  {
    // The ring as the viewer shows it: over the viewer's backdrop, its
    // message timer beside it.
    App app;
    app.targetFrameRate = 60;
    View& root = app.SceneRoot();
    Kit::Panel(root, "Backdrop", RectTransform::Fill(), Theme::kArena);
    RenderMatch& ring = MatchRing::Build(root, root);
    Renderer renderer(target.Renderer(), RINGVALE_ASSET_DIR, Theme::Look());
    ring.matchReplay = replay;
    ring.Render();
    auto t0 = Steady::now();
    renderer.DrawIfChanged(app, kWidth, kHeight, true);
    const double cold = Ms(Steady::now() - t0);
    std::vector<double> painted, skipped;
    const double played = Play(app, renderer, ring, seconds, painted, skipped);
    Figures p = Of(painted), s = Of(skipped);
    std::printf("ring, six wrestlers (%zu steps), software renderer at %dx%d, %.0f s of match at 60 fps\n",
                replay->match->script->size(), kWidth, kHeight, played);
    std::printf("  first frame (caches cold) %.2f ms\n", cold);
    std::printf("  painted frames: %zu, median %.2f ms, p99 %.2f ms (60 fps needs 16.7 ms)\n", p.count, p.median,
                p.p99);
    std::printf("  unchanged frames (hash only): %zu, median %.3f ms, p99 %.3f ms\n", s.count, s.median, s.p99);
  }
  {
    App app;
    BusyScreen::Build(app.SceneRoot());
    Renderer renderer(target.Renderer(), RINGVALE_ASSET_DIR);
    renderer.Draw(app, kWidth, kHeight);
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
      const double t = CpuMs();
      renderer.Draw(app, kWidth, kHeight);
      times.push_back(CpuMs() - t);
    }
    Figures b = Of(times);
    std::printf("busy screen, 300 images + 50 texts, same renderer: median %.2f ms, p99 %.2f ms\n", b.median, b.p99);
  }
  return 0;
}
