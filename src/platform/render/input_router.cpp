/*
 * Turns pointer, wheel, text and key input into clicks, scrolling and text field edits. A press
 * remembers its tap handler and scroll view, a move may turn it into a drag, and the release
 * clicks only if no drag began and the same handler is hit again. Hit tests lay out both roots
 * afresh into items_. Typing goes to the view in focus_, while hadFocus_ holds what onFocusChanged
 * was last told.
 */
#include "platform/render/input_router.h"

#include <cmath>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/scroll_view.h"
#include "platform/text_input.h"
#include "platform/view.h"

namespace {
constexpr Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

// A view that fails this test lets the pointer through to whatever is drawn beneath it.
bool TakesPointer(const View& v) {
  if (v.GetComponent<Button>() || v.GetComponent<TextInput>() || v.GetComponent<ScrollView>()) return true;
  for (auto* image : v.GetComponents<Image>())
    if (image->raycastTarget) return true;
  return false;
}

}  // namespace

// Climbs from the hit view to the nearest button or text field, so a tap on a picture inside a
// button counts as the button's.
View* InputRouter::TapHandler(View* v) {
  for (; v; v = v->Parent())
    if (v->GetComponent<Button>() || v->GetComponent<TextInput>()) return v;
  return nullptr;
}

Rect InputRouter::TouchArea(const View& view) {
  Layout();
  if (!view.ActiveInHierarchy()) return {};
  for (const DrawItem& item : items_)
    if (item.view == &view) return item.rect.Intersect(item.clip);
  return {};
}

void InputRouter::Layout() {
  items_.clear();
  // The kept root is listed last, so the backward walk in HitTest reaches its views before those
  // of the scene.
  for (View* root : {&app_.SceneRoot(), &app_.KeptRoot()})
    ListRootChildren(*root, kCanvas, {app_.Now(), false}, items_);
}

View* InputRouter::HitTest(Vec2 p) {
  Layout();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    View& v = *it->view;
    if (!v.ActiveInHierarchy()) continue;
    if (it->rect.Contains(p) && it->clip.Contains(p) && TakesPointer(v)) return &v;
  }
  return nullptr;
}

ScrollView* InputRouter::ScrollViewAt(View* v) {
  for (; v; v = v->Parent())
    if (auto* s = v->GetComponent<ScrollView>(); s && s->IsActive()) return s;
  return nullptr;
}

void InputRouter::PointerDown(Vec2 p) {
  DropLostFocus();
  View* hit = HitTest(p);
  down_ = true;
  dragging_ = false;
  pressAt_ = last_ = p;
  pressed_ = TapHandler(hit);
  if (Button* b = pressed_ ? pressed_->GetComponent<Button>() : nullptr; b && b->CanClick()) b->held = true;
  ScrollView* scroll = ScrollViewAt(hit);
  dragView_ = scroll ? scroll->view() : nullptr;
}

void InputRouter::PointerMove(Vec2 p) {
  if (!down_) return;
  // The distance is measured from the press point, so many small moves add up: 6 across and 8 down
  // make 10 units. With no scroll view under the press, no drag starts and the tap survives long
  // moves.
  if (!dragging_ && std::hypot(p.x - pressAt_.x, p.y - pressAt_.y) > dragThreshold && dragView_) {
    dragging_ = true;
    if (Button* b = pressed_ ? pressed_->GetComponent<Button>() : nullptr) b->held = false;
    pressed_.Reset();  // a drag is not a tap
  }
  if (dragging_ && dragView_) {
    if (auto* scroll = dragView_->GetComponent<ScrollView>()) {
      // Content follows the finger: moving up scrolls on.
      float delta = scroll->axis == Axis::Vertical ? last_.y - p.y : last_.x - p.x;
      scroll->ScrollBy(delta);
    }
  }
  // Updated before a drag starts too, so the first scroll covers only the latest move, not the
  // whole way from the press.
  last_ = p;
}

void InputRouter::PointerUp(Vec2 p) {
  if (!down_) return;
  down_ = false;
  // The press is taken out of the member before any click code runs, so that code finds no press
  // pending.
  Ref<View> pressed = pressed_;
  pressed_.Reset();
  if (Button* b = pressed ? pressed->GetComponent<Button>() : nullptr; b && b->held) {
    b->held = false;
    b->pressedUntil = app_.Now() + SecondsToTicks(Button::kPressSeconds);
  }
  dragView_.Reset();
  if (dragging_) return;
  // A screen that an earlier tap of this frame opened starts before this tap
  // can reach it.
  app_.RunPendingStarts();
  // Hit again after the pending starts, as these may have changed what lies under the pointer.
  View* handler = TapHandler(HitTest(p));
  if (!handler || !pressed.Is(handler)) {
    // A tap that lands on nothing that takes it still leaves the focused field.
    if (!handler) Focus(nullptr);
    return;
  }
  if (auto* input = handler->GetComponent<TextInput>()) {
    if (input->interactable) Focus(input);
    return;
  }
  // The focused field ends its edit before the click code runs.
  Focus(nullptr);
  if (auto* button = handler->GetComponent<Button>()) button->Click();
}

void InputRouter::Wheel(Vec2 p, float units) {
  if (ScrollView* scroll = ScrollViewAt(HitTest(p))) scroll->ScrollBy(units * wheelStep);
}

TextInput* InputRouter::Focused() const {
  TextInput* f = focus_.Get();
  return f && f->IsActive() && f->focused ? f : nullptr;
}

void InputRouter::Focus(TextInput* input) {
  TextInput* old = focus_.Get();
  // Nothing to do only if hadFocus_ agrees as well: when the old field is gone and input is null,
  // the loss must still be reported below.
  if (old == input && (input == nullptr) == !hadFocus_) return;
  if (old && old->focused) old->EndEdit();
  focus_ = input;
  if (input) input->focused = true;
  // Told only when focus appears or vanishes; moving from one field to another makes no call.
  if (hadFocus_ != (input != nullptr) && onFocusChanged) onFocusChanged(input != nullptr);
  hadFocus_ = input != nullptr;
}

void InputRouter::DropLostFocus() {
  // A field hidden, destroyed or left by code while focused no longer has the keyboard.
  if (TextInput* f = focus_.Get(); f && f->IsActive() && f->focused) return;
  focus_.Reset();
  if (hadFocus_) {
    hadFocus_ = false;
    if (onFocusChanged) onFocusChanged(false);
  }
}

void InputRouter::TypeText(std::string_view utf8) {
  DropLostFocus();
  if (TextInput* f = Focused(); f && f->interactable) f->Insert(utf8);
}

void InputRouter::Key(InputKey key) {
  DropLostFocus();
  TextInput* f = Focused();
  if (!f) return;
  switch (key) {
    case InputKey::Backspace:
      if (f->interactable) f->Backspace();
      break;
    case InputKey::Return: {
      // Submit may run code that destroys the field, so focus is cleared here only if it still
      // exists; otherwise the next DropLostFocus reports the loss.
      Ref<TextInput> keep(f);
      f->Submit();
      if (keep) Focus(nullptr);
      break;
    }
    case InputKey::Escape:
      Focus(nullptr);
      break;
  }
}
