/*
 * Carries out each automation step by asking the driver for a target, queuing input there and
 * running a frame, so the input is consumed before the step returns. A step the driver refuses
 * returns its reason before anything is queued. Typing also reads the field back afterwards.
 */
#include "app/window_hands.h"

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/ref.h"
#include "platform/render/game_window.h"
#include "platform/text_input.h"
#include "platform/view.h"

void WindowHands::Frame() { app_.RunFrame(app_.Now()); }

UiResult WindowHands::Tap(std::string_view path) {
  Vec2 at;
  if (UiResult r = driver_.Aim(path, at); !r) return r;
  window_.QueuePress(at);
  window_.QueueRelease(at);
  Frame();
  return {};
}

UiResult WindowHands::Type(std::string_view path, std::string_view text) {
  Vec2 at;
  if (UiResult r = driver_.Aim(path, at); !r) return r;
  View* view = driver_.Find(path);
  // Held as a Ref and tested again after each frame, because a frame can run code that removes the
  // field.
  Ref<TextInput> field = view->GetComponent<TextInput>();
  if (!field) return UiResult::Fail(std::string(path) + " is not a text input");
  window_.QueuePress(at);
  window_.QueueRelease(at);
  Frame();
  if (!field || !field->focused) return UiResult::Fail(std::string(path) + " did not take the keyboard");
  // Counts code points rather than bytes, so a character stored in two bytes gets one Backspace,
  // not two.
  for (size_t n = TextInput::CodePointCount(field->text); n > 0; --n) window_.QueueKey(InputKey::Backspace);
  window_.QueueText(text);
  Frame();
  if (!field) return UiResult::Fail(std::string(path) + " went away while typing");
  // The field may end up with something other than what was typed, so only an exact match counts
  // as success.
  if (field->text != text) return UiResult::Fail(std::string(path) + " shows \"" + field->text + "\"");
  return {};
}

UiResult WindowHands::Scroll(std::string_view path, float amount) {
  std::vector<UiDriver::Stroke> strokes;
  if (UiResult r = driver_.PlanScroll(path, amount, strokes); !r) return r;
  for (const UiDriver::Stroke& s : strokes) {
    window_.QueuePress(s.from);
    window_.QueueMove(s.to);
    window_.QueueRelease(s.to);
    Frame();
  }
  return {};
}
