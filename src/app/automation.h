#pragma once
// Automation: a plain-text script of UI steps run against the live app, one
// step a line (blank lines and lines starting with # are skipped):
//   tap PATH                 tap the button at PATH
//   type PATH TEXT           put TEXT (the rest of the line) into the field at PATH
//   scroll PATH AMOUNT       drag the scroll view at PATH by AMOUNT view units
//                            (positive: on, down a list; negative: back)
//   wait SECONDS             let game time pass
//   expect-text PATH TEXT    the text shown at PATH is exactly TEXT
//   expect-visible PATH      the view at PATH is shown
//   expect-hidden PATH       the view at PATH is hidden or absent
//   screenshot FILE          draw the screen offscreen into FILE (PNG)
//   dump-tree FILE           write every active view: path, text, whether tappable
// A PATH names views from the scene root; among rows of one name,
// "Row(Clone)[word]" is the first showing `word`, "Row(Clone)[#2]" the second.
// Game time runs as fast as the machine allows, but holds still while a web
// request is in flight, so a wait takes no wall time and every reply arrives
// as it would on a fast network.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_driver.h"

class App;

// How the steps that act as a player reach the app. Without hands of its
// own, a run taps and types through the UI driver, offscreen.
class PlayerHands {
 public:
  virtual ~PlayerHands() = default;
  virtual UiResult Tap(std::string_view path) = 0;
  virtual UiResult Type(std::string_view path, std::string_view text) = 0;
  virtual UiResult Scroll(std::string_view path, float amount) = 0;
};

struct AutomationStep {
  int line = 0;
  std::string verb;
  std::string path;  // or FILE
  std::string arg;   // TEXT, SECONDS or AMOUNT as written
  double seconds = 0;
  double amount = 0;  // of a scroll
  std::string Describe() const;
};

std::optional<std::vector<AutomationStep>> ParseAutomation(std::string_view script, std::string& error);

struct AutomationHooks {
  // Writes a screenshot; false when it could not.
  std::function<bool(const std::string& file)> screenshot;
  // How many web requests are in flight.
  std::function<size_t()> requestsInFlight;
  // The player's hands; null: the UI driver's.
  PlayerHands* hands = nullptr;
  // Wall-clock seconds a single wait may spend holding for web replies.
  double maxHoldSeconds = 60;
};

class AutomationRunner {
 public:
  AutomationRunner(App& app, AutomationHooks hooks) : app_(app), hooks_(std::move(hooks)) {}
  // Runs the steps in order. Stops at the first failure, printing the step
  // and what was found to `err`; returns whether every step passed.
  bool Run(const std::vector<AutomationStep>& steps, std::ostream& err);

 private:
  bool Wait(double seconds, std::string& found);
  App& app_;
  AutomationHooks hooks_;
};
