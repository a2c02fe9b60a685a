#include "platform/ui_driver.h"

#include "platform/app.h"
#include "platform/button.h"
#include "platform/render/input_router.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"

UiDriver::UiDriver(App& app) : app_(app), input_(std::make_unique<InputRouter>(app)) {}
UiDriver::~UiDriver() = default;

View* UiDriver::Find(std::string_view path) const { return app_.FindView(path); }

UiResult UiDriver::InFrame(const std::function<UiResult()>& step) {
  if (app_.InFrame()) return step();
  UiResult result = UiResult::Fail("the frame ran no input");
  int hook = app_.AddHook(FramePhase::Input, [&] { result = step(); });
  app_.RunFrame(app_.Now());
  app_.RemoveHook(hook);
  return result;
}

UiResult UiDriver::Reach(std::string_view path, const View& view, float& x, float& y) const {
  Rect area = input_->TouchArea(view);
  if (area.w <= 0 || area.h <= 0) return UiResult::Fail(std::string(path) + " is not on screen");
  x = area.x + area.w / 2;
  y = area.y + area.h / 2;
  View* hit = input_->HitTest({x, y});
  if (InputRouter::TapHandler(hit) == &view) return {};
  if (!hit) return UiResult::Fail(std::string(path) + " takes no tap where it is drawn");
  return UiResult::Fail(std::string(path) + " is covered by " + hit->Path());
}

namespace {
// The component of type C at `path`, if a player could use it; else why not.
template <class C>
UiResult Usable(View* v, std::string_view path, const char* kind, C*& out) {
  if (!v) return UiResult::Fail("no view at " + std::string(path));
  if (!v->ActiveInHierarchy()) return UiResult::Fail(std::string(path) + " is hidden");
  out = v->GetComponent<C>();
  if (!out) return UiResult::Fail(std::string(path) + " is not " + kind);
  if (!out->interactable) return UiResult::Fail(std::string(path) + " is not interactable");
  return {};
}
}  // namespace

UiResult UiDriver::Tap(std::string_view path) {
  return InFrame([&]() -> UiResult {
    View* v = Find(path);
    Button* button = nullptr;
    float x = 0, y = 0;
    if (UiResult r = Usable(v, path, "a button", button); !r) return r;
    if (UiResult r = Reach(path, *v, x, y); !r) return r;
    input_->PointerDown({x, y});
    input_->PointerUp({x, y});
    return {};
  });
}

UiResult UiDriver::Type(std::string_view path, std::string_view text, bool submit) {
  return InFrame([&]() -> UiResult {
    View* v = Find(path);
    TextInput* input = nullptr;
    float x = 0, y = 0;
    if (UiResult r = Usable(v, path, "a text input", input); !r) return r;
    if (UiResult r = Reach(path, *v, x, y); !r) return r;
    input->SetText(text);
    if (submit) input->Submit();
    return {};
  });
}

void UiDriver::Advance(double seconds) { app_.Advance(seconds); }

namespace {
const std::string* OwnText(const View& v) {
  if (auto* t = v.GetComponent<Text>()) return &t->text;
  if (auto* in = v.GetComponent<TextInput>()) return &in->text;
  return nullptr;
}
const std::string* FirstText(const View& v) {
  if (auto* t = OwnText(v)) return t;
  for (View* c : v.Children())
    if (auto* t = FirstText(*c)) return t;
  return nullptr;
}
}  // namespace

void UiDriver::Dump(const View& v, const std::string& prefix, std::string& out) const {
  for (View* c : v.Children()) {
    if (!c->ActiveSelf()) continue;
    std::string path = prefix.empty() ? c->Name() : prefix + "/" + c->Name();
    out += path;
    if (auto* t = OwnText(*c)) out += " \"" + *t + "\"";
    if (auto* b = c->GetComponent<Button>(); b && b->CanClick()) {
      float x = 0, y = 0;
      UiResult reach = Reach(path, *c, x, y);
      if (reach) {
        out += " [tap]";
      } else if (size_t at = reach.error.find(" is covered by "); at != std::string::npos) {
        out += " [covered by " + reach.error.substr(at + 15) + "]";
      }
    }
    out += '\n';
    Dump(*c, path, out);
  }
}

std::string UiDriver::TextOf(std::string_view path) const {
  View* v = Find(path);
  if (!v) return {};
  const std::string* t = FirstText(*v);
  return t ? *t : std::string{};
}

bool UiDriver::IsVisible(std::string_view path) const {
  View* v = Find(path);
  return v && v->ActiveInHierarchy();
}

std::string UiDriver::DumpTree() const {
  std::string out;
  Dump(app_.SceneRoot(), "", out);
  Dump(app_.KeptRoot(), "", out);
  return out;
}
