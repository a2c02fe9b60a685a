#include "platform/render/game_window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/render/input_router.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_input.h"

struct GameWindow::Impl {
  App& app;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<InputRouter> input;
  bool open = true;
  int inputHook = 0, drawHook = 0;
  long frames = 0;
  // The window's contents must be painted again whatever the views say: it was
  // shown, uncovered or resized. Also every so often, in case a system
  // dropped them without telling.
  bool repaint = true;
  Ticks lastPaint = 0;
  explicit Impl(App& a) : app(a) {}
};

GameWindow::GameWindow(App& app, WindowOptions options) : impl_(std::make_unique<Impl>(app)) {
  auto& m = *impl_;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return;
  }
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    w = 540;
    h = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h - 80 < h) {
      h = std::max(320, usable.h - 80);
      w = h * 9 / 16;
    }
  }
  m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m.window) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return;
  }
  m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!m.sdl) m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  if (!m.sdl) {
    Log::Error(std::string("No renderer: ") + SDL_GetError());
    return;
  }
  m.renderer = std::make_unique<Renderer>(m.sdl, options.assetDir, options.look);
  m.input = std::make_unique<InputRouter>(app);
  m.input->onFocusChanged = [](bool on) {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  };
  SDL_StopTextInput();
  m.inputHook = app.AddHook(FramePhase::Input, [this] {
    auto& m = *impl_;
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(m.window, &ww, &wh);
    SDL_GetRendererOutputSize(m.sdl, &ow, &oh);
    float ppp = ww > 0 ? static_cast<float>(ow) / ww : 1.f;
    CanvasMap map = CanvasMap::Fit(ow, oh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
        m.repaint = true;
      if (!FeedSdlEvent(e, *m.input, map, ppp)) m.open = false;
    }
  });
  m.drawHook = app.AddHook(FramePhase::Draw, [this] {
    auto& m = *impl_;
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(m.sdl, &ow, &oh);
    Ticks now = MonotonicTicks();
    bool force = m.repaint || now - m.lastPaint >= kTicksPerSecond;
    if (!m.renderer->DrawIfChanged(m.app, ow, oh, force)) return;
    SDL_RenderPresent(m.sdl);
    m.repaint = false;
    m.lastPaint = now;
    ++m.frames;
  });
}

GameWindow::~GameWindow() {
  auto& m = *impl_;
  if (m.inputHook) m.app.RemoveHook(m.inputHook);
  if (m.drawHook) m.app.RemoveHook(m.drawHook);
  m.renderer.reset();
  if (m.sdl) SDL_DestroyRenderer(m.sdl);
  if (m.window) SDL_DestroyWindow(m.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::Ok() const { return impl_->renderer != nullptr; }

long GameWindow::Run() {
  auto& m = *impl_;
  if (!Ok()) return 0;
  Ticks next = MonotonicTicks();
  while (m.open && !m.app.QuitRequested()) {
    m.app.RunFrame(MonotonicTicks());
    Ticks step = m.app.FrameStep();
    next += step;
    Ticks now = MonotonicTicks();
    if (next < now - step) next = now;  // fell behind: do not try to catch up
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) / 1000));
  }
  return m.frames;
}
