#include "app/window_hands.h"

#include <string>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/ref.h"
#include "platform/render/input_router.h"
#include "platform/render/game_window.h"
#include "platform/text_input.h"
#include "platform/view.h"

void WindowHands::Frame() { app_.RunFrame(app_.Now()); }

UiResult WindowHands::Aim(std::string_view path, Vec2& at) {
  View* v = driver_.Find(path);
  if (!v) return UiResult::Fail("no view at " + std::string(path));
  if (!v->ActiveInHierarchy()) return UiResult::Fail(std::string(path) + " is hidden");
  auto* button = v->GetComponent<Button>();
  auto* input = v->GetComponent<TextInput>();
  if (!button && !input) return UiResult::Fail(std::string(path) + " is not a button or a text input");
  if ((button && !button->interactable) || (input && !input->interactable))
    return UiResult::Fail(std::string(path) + " is not interactable");
  // The middle of where it is drawn, if nothing else would take a tap there.
  InputRouter router(app_);
  router.HitTest({0, 0});  // lays the views out
  at = {v->worldRect.x + v->worldRect.w / 2, v->worldRect.y + v->worldRect.h / 2};
  View* hit = router.HitTest(at);
  View* handler = hit;
  while (handler && !handler->GetComponent<Button>() && !handler->GetComponent<TextInput>())
    handler = handler->Parent();
  if (handler == v) return {};
  if (!hit) return UiResult::Fail(std::string(path) + " takes no tap where it is drawn");
  return UiResult::Fail(std::string(path) + " is covered by " + hit->Path());
}

UiResult WindowHands::Tap(std::string_view path) {
  Vec2 at;
  if (UiResult r = Aim(path, at); !r) return r;
  window_.QueuePress(at);
  window_.QueueRelease(at);
  Frame();
  return {};
}

UiResult WindowHands::Type(std::string_view path, std::string_view text) {
  Vec2 at;
  if (UiResult r = Aim(path, at); !r) return r;
  View* view = driver_.Find(path);
  Ref<TextInput> field = view->GetComponent<TextInput>();
  if (!field) return UiResult::Fail(std::string(path) + " is not a text input");
  window_.QueuePress(at);
  window_.QueueRelease(at);
  Frame();
  if (!field || !field->focused) return UiResult::Fail(std::string(path) + " did not take the keyboard");
  for (size_t n = TextInput::CodePointCount(field->text); n > 0; --n) window_.QueueKey(InputKey::Backspace);
  window_.QueueText(text);
  Frame();
  if (!field) return UiResult::Fail(std::string(path) + " went away while typing");
  if (field->text != text) return UiResult::Fail(std::string(path) + " shows \"" + field->text + "\"");
  return {};
}
