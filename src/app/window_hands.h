#pragma once
// WindowHands: the player's hands for automation in the real window. Each
// step becomes the mouse and keyboard events a player would cause, queued to
// the window's SDL event queue and read by the next frame's input phase, so
// the whole window path runs: SDL's video driver, the window's renderer, the
// event translation, the canvas mapping and the hit testing. Where a step
// aims comes from the UI driver, which refuses what a player could not reach.
#include <string_view>

#include "app/automation.h"
#include "platform/ui_driver.h"

class App;
class GameWindow;

class WindowHands : public PlayerHands {
 public:
  WindowHands(App& app, GameWindow& window) : app_(app), window_(window), driver_(app) {}

  // A press and a release at the middle of the button, in one frame.
  UiResult Tap(std::string_view path) override;
  // A click on the field, then (in the next frame, once it has the keyboard)
  // a Backspace for each character it holds and the text as typed.
  UiResult Type(std::string_view path, std::string_view text) override;
  // Each stroke of the drag a press, a move with the button held and a
  // release, in a frame of its own.
  UiResult Scroll(std::string_view path, float amount) override;

 private:
  // Runs one frame at the current game time, which reads the queued events.
  void Frame();
  App& app_;
  GameWindow& window_;
  UiDriver driver_;
};
