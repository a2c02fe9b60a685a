#pragma once
// UiDriver: plays a player's part in tests and automation. Views are named by
// path from the scene root (or from the views kept across scenes). It refuses
// what a player could not do: tapping a hidden, missing or non-interactable
// button, typing into a hidden field.
#include <string>
#include <string_view>

class App;
class View;

struct UiResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static UiResult Fail(std::string why) { return {false, std::move(why)}; }
};

class UiDriver {
 public:
  explicit UiDriver(App& app) : app_(app) {}

  View* Find(std::string_view path) const;
  UiResult Tap(std::string_view path);
  // Replaces the field's text as if typed, then optionally submits it.
  UiResult Type(std::string_view path, std::string_view text, bool submit = false);
  void Advance(double seconds);

  // The text shown at `path`: its Text, else its input's text, else the first
  // Text below it. Empty when there is none.
  std::string TextOf(std::string_view path) const;
  bool IsVisible(std::string_view path) const;
  // Every active view: path, text (if any) and "[tap]" where a tap would land.
  std::string DumpTree() const;

 private:
  App& app_;
};
