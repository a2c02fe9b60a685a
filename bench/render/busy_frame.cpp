// Median frame time of a busy screen at 540 x 960: 300 images (SVG artwork
// and rounded panels, some partly filled) and 50 wrapped texts, drawn again
// and again, on the software renderer into an offscreen surface, or with
// --window on the window's own renderer (each frame presented, and read back
// so the time includes the drawing the renderer may do after the calls
// return). The first frame (every cache cold) is printed apart.
//
//   bench_busy_frame [frames, default 200] [--window]
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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
constexpr int kW = 540, kH = 960;
double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int Measure(App& app, Renderer& renderer, int frames, const char* target, const std::function<void()>& present) {
  auto frame = [&] {
    renderer.Draw(app, kW, kH);
    present();
  };
  auto t0 = std::chrono::steady_clock::now();
  frame();
  double cold = Ms(std::chrono::steady_clock::now() - t0);
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    auto t = std::chrono::steady_clock::now();
    frame();
    times.push_back(Ms(std::chrono::steady_clock::now() - t));
  }
  std::sort(times.begin(), times.end());
  std::printf("busy screen, 300 images + 50 texts, %s at %dx%d, %d frames\n", target, kW, kH, frames);
  std::printf("  first frame (caches cold) %.2f ms\n", cold);
  std::printf("  median frame %.2f ms   p90 %.2f ms   (%.0f frames per second; 60 needs 16.7 ms)\n",
              times[times.size() / 2], times[times.size() * 9 / 10], 1000.0 / times[times.size() / 2]);
  std::printf("  cached textures %zu\n", renderer.GetPainter().CachedTextureCount());
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  int frames = 200;
  bool window = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0)
      window = true;
    else
      frames = std::max(10, std::atoi(argv[i]));
  }
  Log::SetEchoToStderr(false);
  App app;
  BusyScreen::Build(app.SceneRoot());
  if (!window) {
    Offscreen target(kW, kH);
    Renderer renderer(target.Renderer(), RINGVALE_ASSET_DIR);
    return Measure(app, renderer, frames, "software renderer", [] {});
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "no video: %s\n", SDL_GetError()), 1;
  SDL_Window* w = SDL_CreateWindow("busy frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH, 0);
  SDL_Renderer* sdl = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!sdl) return std::fprintf(stderr, "no renderer: %s\n", SDL_GetError()), 1;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(sdl, &info);
  const std::string name = std::string("window renderer ") + info.name;
  int status;
  {
    Renderer renderer(sdl, RINGVALE_ASSET_DIR);
    uint32_t pixel = 0;
    SDL_Rect one{kW / 2, kH / 2, 1, 1};
    status = Measure(app, renderer, frames, name.c_str(), [&] {
      SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
      SDL_RenderPresent(sdl);
    });
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return status;
}
