#pragma once
// InputRouter: delivers pointer, wheel and keyboard input, in canvas units, to
// the view tree of an App. Knows nothing of SDL (sdl_input.h feeds it), so
// tests drive it directly.
//   - A tap (press and release without dragging) goes to the topmost view
//     under the pointer that takes pointer input: a Button, a TextInput, a
//     raycast-target Image or a ScrollView. The nearest Button or TextInput
//     at or above that view handles it; a blocking view without one (a
//     modal's dim) swallows it. Hidden views and views outside the scroll
//     view that clips them are never hit. Inside a frame, the Starts still
//     pending run before a tap is handed out, so no tap reaches a component
//     that has not started.
//   - Dragging from inside a scroll view scrolls it; the wheel scrolls the
//     scroll view under the pointer. Both clamp to the content.
//   - A tapped TextInput takes the keyboard focus: typed UTF-8 is appended,
//     Backspace removes one character, Return submits and leaves, Escape
//     leaves. Tapping anywhere else leaves too.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/rect.h"
#include "platform/ref.h"
#include "platform/render/draw_list.h"

class App;
class View;
class Button;
class ScrollView;
class TextInput;

enum class InputKey { Backspace, Return, Escape };

class InputRouter {
 public:
  explicit InputRouter(App& app) : app_(app) {}

  void PointerDown(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p);
  // Positive `units` scroll the content on (down a list), as a wheel turned
  // toward the user does.
  void Wheel(Vec2 p, float units);
  void TypeText(std::string_view utf8);
  void Key(InputKey key);

  // The topmost view under `p` that takes pointer input (null: none).
  View* HitTest(Vec2 p);
  // The view that handles a tap on `hit`: the nearest one at or above it
  // with a Button or a TextInput (null: the tap is swallowed).
  static View* TapHandler(View* hit);
  // Where `view` can be touched, in canvas units: the part of its laid-out
  // rect that is on the canvas and inside the scroll views around it. Empty
  // when none of it is, or when it is hidden.
  Rect TouchArea(const View& view);
  TextInput* Focused() const;
  // Called with true when a field takes the focus and false when it leaves,
  // so the window can start and stop text input (and an on-screen keyboard).
  std::function<void(bool)> onFocusChanged;

  // Movement beyond this, in view units, turns a press into a drag.
  float dragThreshold = 24;
  // View units scrolled per wheel step.
  float wheelStep = 120;

 private:
  void Layout();
  void Focus(TextInput* input);
  void DropLostFocus();
  static ScrollView* ScrollViewAt(View* v);

  App& app_;
  std::vector<DrawItem> items_;
  Ref<View> pressed_;  // the view whose Button / TextInput the press began on
  Ref<View> dragView_;  // the scroll view a drag moves
  Vec2 pressAt_{}, last_{};
  bool down_ = false, dragging_ = false;
  Ref<TextInput> focus_;
  bool hadFocus_ = false;  // onFocusChanged last said true
};
