#pragma once
// GameWindow: the player's portrait window. Opens at a size that fits the
// screen (540 x 960 unless told), resizable, keeping the canvas aspect with
// letterboxing; feeds SDL input to an InputRouter and draws the App through a
// Renderer once per frame. Run() is the main loop: it runs App frames on the
// real clock at the App's target frame rate, sleeping until the next frame,
// until the window is closed or the App asks to quit.
#include <memory>
#include <string>
#include <string_view>

#include "platform/rect.h"
#include "platform/render/input_router.h"
#include "platform/render/renderer.h"

class App;

struct WindowOptions {
  int width = 0, height = 0;  // 0: 540 x 960 scaled down to fit the screen
  std::string title = "Ringvale";
  std::string assetDir;
  std::string artCacheDir;  // where the first frame's rasterised pictures are kept; empty: nowhere
  RendererLook look;
};

class GameWindow {
 public:
  GameWindow(App& app, WindowOptions options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // False (with the reason logged) when no window could be opened.
  bool Ok() const;
  // Runs until closed; returns how many frames were drawn.
  long Run();

  // The SDL renderer drawing the window ("opengl", "software", ...).
  std::string RendererName() const;

  // Input as a player gives it, for automation in the real window: each call
  // queues the SDL events that a mouse or keyboard would raise, in window
  // coordinates (turned from canvas units through the window's size and
  // pixel density as they are now). The next frame's input phase reads them
  // like any other events.
  void QueuePress(Vec2 canvasPoint);
  void QueueMove(Vec2 canvasPoint);  // with the button held
  void QueueRelease(Vec2 canvasPoint);
  void QueueText(std::string_view utf8);
  void QueueKey(InputKey key);

  // Draws the App's current frame in the window and writes what the window
  // shows as PNG; false, with the reason logged, when it could not.
  bool SaveScreenshot(const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
