#pragma once
// GameWindow: the player's portrait window. Opens at a size that fits the
// screen (540 x 960 unless told), resizable, keeping the canvas aspect with
// letterboxing; feeds SDL input to an InputRouter and draws the App through a
// Renderer once per frame. Run() is the main loop: it runs App frames on the
// real clock at the App's target frame rate, sleeping until the next frame,
// until the window is closed or the App asks to quit.
#include <memory>
#include <string>

#include "platform/render/renderer.h"

class App;

struct WindowOptions {
  int width = 0, height = 0;  // 0: 540 x 960 scaled down to fit the screen
  std::string title = "Ringvale";
  std::string assetDir;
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

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
