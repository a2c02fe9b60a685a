// Median frame time of a busy screen on the software renderer at 540 x 960:
// 300 images (SVG artwork and rounded panels, some partly filled) and 50
// wrapped texts, drawn again and again into an offscreen surface. The first
// frame (every cache cold) is printed apart.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/text.h"
#include "platform/view.h"
#include "busy_screen.h"

namespace {
double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
  Log::SetEchoToStderr(false);
  App app;
  BusyScreen::Build(app.SceneRoot());
  Offscreen target(540, 960);
  Renderer renderer(target.Renderer(), RINGVALE_ASSET_DIR);
  auto t0 = std::chrono::steady_clock::now();
  renderer.Draw(app, 540, 960);
  double cold = Ms(std::chrono::steady_clock::now() - t0);
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    auto t = std::chrono::steady_clock::now();
    renderer.Draw(app, 540, 960);
    times.push_back(Ms(std::chrono::steady_clock::now() - t));
  }
  std::sort(times.begin(), times.end());
  std::printf("busy screen, 300 images + 50 texts, software renderer at 540x960, %d frames\n", frames);
  std::printf("  first frame (caches cold) %.2f ms\n", cold);
  std::printf("  median frame %.2f ms   p90 %.2f ms   (%.0f frames per second; 60 needs 16.7 ms)\n",
              times[times.size() / 2], times[times.size() * 9 / 10], 1000.0 / times[times.size() / 2]);
  std::printf("  cached textures %zu\n", renderer.GetPainter().CachedTextureCount());
  return 0;
}
