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

namespace {
RectTransform Box(float x, float y, float w, float h) {
  return RectTransform::At({0, 0}, {w, h}, {x, y}, {0, 0});
}

void BuildBusyScreen(View& root) {
  const std::vector<std::string> sprites = {
      "icons/coins", "icons/inbox", "icons/check", "icons/error", "icons/medal_1", "icons/style_brawler",
      "heads/1",     "heads/5",     "bodies/powera", "moves/3",   "moves/9",       "gimmicks/2",
      "cards/pin",   "shows/2",     "icons/trainer", "icons/world_title"};
  View& screen = root.CreateChild("Busy", RectTransform::Fill());
  for (int i = 0; i < 300; ++i) {
    float x = static_cast<float>((i % 15) * 72), y = static_cast<float>((i / 15) * 96);
    View& v = screen.CreateChild("Image" + std::to_string(i), Box(x, y, 68, 88));
    if (i % 3 == 0) {
      auto& panel = v.AddComponent<Image>(Color::Hex("#272B40"));
      panel.cornerRadius = 16;
      panel.outline = Color::Hex("#3A3F5C");
      panel.outlineWidth = 4;
      if (i % 6 == 0) {
        panel.fillMethod = FillMethod::Horizontal;
        panel.SetFill(0.3f + (i % 7) / 10.f);
      }
    } else {
      v.AddComponent<Image>(sprites[i % sprites.size()]);
    }
  }
  for (int i = 0; i < 50; ++i) {
    TextStyle style;
    style.size = i % 2 ? 28 : 40;
    style.bold = i % 3 == 0;
    View& v = screen.CreateChild("Text" + std::to_string(i), Box(static_cast<float>((i % 2) * 540), i * 38.f, 520, 80));
    v.AddComponent<Text>("Wrestler " + std::to_string(i) + " won 12,500 coins at Friday Night Brawl", style);
  }
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
  Log::SetEchoToStderr(false);
  App app;
  BuildBusyScreen(app.SceneRoot());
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
