#pragma once
// UiDriver: plays a player's part in tests and automation. Views are named by
// path from the scene root (or from the views kept across scenes). It refuses
// what a player could not do: tapping a hidden, missing, non-interactable or
// covered button, typing into a hidden or covered field.
//
// A tap goes where a player's tap goes: inside a frame of the App, through
// the same layout and hit testing as the window's input, at the middle of the
// part of the button that is on screen. When something else would take the
// tap there (a pop-up's dim, a panel drawn on top), the tap fails and names
// the path of what covered the button. No display is needed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"

class App;
class InputRouter;
class View;

struct UiResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static UiResult Fail(std::string why) { return {false, std::move(why)}; }
};

class UiDriver {
 public:
  explicit UiDriver(App& app);
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // The view at `path` ("Panel/Screen(Clone)/Close"). Where rows share a
  // name, a part "Row(Clone)[word]" picks the first such row showing a text
  // that holds `word` (its own or a view's below it), "Row(Clone)[!word]"
  // the first showing none, and "Row(Clone)[#2]" the second of them; every
  // lookup below goes through here.
  View* Find(std::string_view path) const;
  // Taps the button at `path` in a frame of its own (run at the current time,
  // so no game time passes); inside a running frame, in that frame.
  UiResult Tap(std::string_view path);
  // Replaces the field's text as if typed, then optionally submits it.
  UiResult Type(std::string_view path, std::string_view text, bool submit = false);
  // Drags the scroll view at `path` as a finger would, by `amount` view units
  // along its axis: positive moves the content on (a list up, to show what
  // lies below), negative back; the content's ends stop it, as they stop a
  // player. A drag longer than the view is cut into strokes that fit, each a
  // frame of its own. Fails for a missing, hidden or covered scroll view, and
  // for an amount too short to be a drag at all.
  UiResult Scroll(std::string_view path, float amount);

  // For hands that deliver input another way (the real window's events):
  // where a player would touch the button or field at `path`, in canvas
  // units, and the finger strokes of a Scroll, with the same refusals.
  UiResult Aim(std::string_view path, Vec2& at);
  struct Stroke {
    Vec2 from, to;  // press, drag, release
  };
  UiResult PlanScroll(std::string_view path, float amount, std::vector<Stroke>& strokes);
  void Advance(double seconds);

  // The text shown at `path`: its Text, else its input's text, else the first
  // Text below it. Empty when there is none.
  std::string TextOf(std::string_view path) const;
  bool IsVisible(std::string_view path) const;
  // Every active view: path, text (if any), and for each button "[tap]" where
  // a tap would land or "[covered by PATH]" where something else would take it.
  std::string DumpTree() const;

  // The input router the driver's taps go through.
  InputRouter& Input() { return *input_; }

 private:
  // Runs `step` inside a frame: a frame of its own when none is running.
  UiResult InFrame(const std::function<UiResult()>& step);
  // Where a player would touch the view at `path` (which must carry a
  // component a tap is handed to), or why they could not.
  UiResult Reach(std::string_view path, const View& view, float& x, float& y) const;
  void Dump(const View& v, const std::string& prefix, std::string& out) const;

  App& app_;
  std::unique_ptr<InputRouter> input_;
};
