#include "platform/render/game_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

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
  // Where queued pointer events last left the pointer, and whether its
  // button is held (automation in the window).
  SDL_Point pointer{0, 0};
  bool buttonHeld = false;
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
  // Making the renderer takes a while (a graphics driver to load and start).
  // Meanwhile another thread lays out the first frame and rasterises its
  // text and pictures at the size the window's output should have, so the
  // first frame only has to upload and draw them. Nothing else touches the
  // views or the painter until that thread is done.
  m.renderer = std::make_unique<Renderer>(nullptr, options.assetDir, options.look);
  m.renderer->GetPainter().SetArtCache(options.artCacheDir);
  int pw = w, ph = h;
#if SDL_VERSION_ATLEAST(2, 26, 0)
  SDL_GetWindowSizeInPixels(m.window, &pw, &ph);
#else
  SDL_GetWindowSize(m.window, &pw, &ph);
#endif
  std::thread prepare([&m, pw, ph] { m.renderer->Prepare(m.app, pw, ph); });
  m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!m.sdl) m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  prepare.join();
  if (!m.sdl) {
    Log::Error(std::string("No renderer: ") + SDL_GetError());
    m.renderer.reset();
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m.sdl, &info) == 0) Log::Info(std::string("Window renderer: ") + info.name);
  m.renderer->SetTarget(m.sdl);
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
    // How long a start took shows in the log beside the lines before it.
    if (m.frames == 0) Log::Info("First frame presented");
    m.repaint = false;
    m.lastPaint = now;
    if (++m.frames == 1) m.renderer->GetPainter().KeepFirstFrame();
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

std::string GameWindow::RendererName() const {
  SDL_RendererInfo info;
  if (!impl_->sdl || SDL_GetRendererInfo(impl_->sdl, &info) != 0) return {};
  return info.name;
}

namespace {
// Window coordinates of a canvas point, as a mouse there would report them.
SDL_Point WindowPoint(SDL_Window* window, SDL_Renderer* sdl, Vec2 p) {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetRendererOutputSize(sdl, &ow, &oh);
  float ppp = ww > 0 ? static_cast<float>(ow) / ww : 1.f;
  CanvasMap map = CanvasMap::Fit(ow, oh);
  float px = map.originX + p.x * map.scale, py = map.originY + p.y * map.scale;
  return {static_cast<int>(std::lround(px / ppp)), static_cast<int>(std::lround(py / ppp))};
}

void QueueButton(SDL_Window* window, SDL_Renderer* sdl, Vec2 p, bool down) {
  SDL_Point at = WindowPoint(window, sdl, p);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(window);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = at.x;
  e.button.y = at.y;
  SDL_PushEvent(&e);
}
}  // namespace

void GameWindow::QueuePress(Vec2 p) {
  QueueMove(p);  // a mouse gets there before it presses
  QueueButton(impl_->window, impl_->sdl, p, true);
  impl_->buttonHeld = true;
}

void GameWindow::QueueRelease(Vec2 p) {
  QueueButton(impl_->window, impl_->sdl, p, false);
  impl_->buttonHeld = false;
}

void GameWindow::QueueMove(Vec2 p) {
  auto& m = *impl_;
  SDL_Point at = WindowPoint(m.window, m.sdl, p);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(m.window);
  e.motion.state = m.buttonHeld ? SDL_BUTTON_LMASK : 0;
  e.motion.x = at.x;
  e.motion.y = at.y;
  e.motion.xrel = at.x - m.pointer.x;
  e.motion.yrel = at.y - m.pointer.y;
  m.pointer = at;
  SDL_PushEvent(&e);
}

void GameWindow::QueueText(std::string_view utf8) {
  // A text event holds up to 31 bytes; longer text comes in pieces cut at
  // character boundaries, as an input method sends it.
  SDL_Event e{};
  constexpr size_t kMax = sizeof(e.text.text) - 1;
  while (!utf8.empty()) {
    size_t n = std::min(kMax, utf8.size());
    while (n < utf8.size() && n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    e = {};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(impl_->window);
    std::memcpy(e.text.text, utf8.data(), n);
    SDL_PushEvent(&e);
    utf8.remove_prefix(n);
  }
}

void GameWindow::QueueKey(InputKey key) {
  SDL_Keycode code = key == InputKey::Backspace ? SDLK_BACKSPACE : key == InputKey::Return ? SDLK_RETURN : SDLK_ESCAPE;
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(impl_->window);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    SDL_PushEvent(&e);
  }
}

bool GameWindow::SaveScreenshot(const std::string& path) {
  auto& m = *impl_;
  if (!Ok()) return false;
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(m.sdl, &ow, &oh);
  // Read back what was drawn before it is presented: afterwards the back
  // buffer's contents are undefined.
  m.renderer->Draw(m.app, ow, oh);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && SDL_RenderReadPixels(m.sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (!ok) Log::Error(std::string("Could not read the window back: ") + SDL_GetError());
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    Log::Error("Could not write the screenshot " + path + ": " + IMG_GetError());
    ok = false;
  }
  if (shot) SDL_FreeSurface(shot);
  SDL_RenderPresent(m.sdl);
  m.lastPaint = MonotonicTicks();
  return ok;
}
