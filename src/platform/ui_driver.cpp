#include "platform/ui_driver.h"

#include "platform/app.h"
#include "platform/button.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"

View* UiDriver::Find(std::string_view path) const { return app_.FindView(path); }

UiResult UiDriver::Tap(std::string_view path) {
  View* v = Find(path);
  if (!v) return UiResult::Fail("no view at " + std::string(path));
  if (!v->ActiveInHierarchy()) return UiResult::Fail(std::string(path) + " is hidden");
  auto* button = v->GetComponent<Button>();
  if (!button) return UiResult::Fail(std::string(path) + " is not a button");
  if (!button->interactable) return UiResult::Fail(std::string(path) + " is not interactable");
  button->Click();
  return {};
}

UiResult UiDriver::Type(std::string_view path, std::string_view text, bool submit) {
  View* v = Find(path);
  if (!v) return UiResult::Fail("no view at " + std::string(path));
  if (!v->ActiveInHierarchy()) return UiResult::Fail(std::string(path) + " is hidden");
  auto* input = v->GetComponent<TextInput>();
  if (!input) return UiResult::Fail(std::string(path) + " is not a text input");
  if (!input->interactable) return UiResult::Fail(std::string(path) + " is not interactable");
  input->SetText(text);
  if (submit) input->Submit();
  return {};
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
void Dump(const View& v, const std::string& prefix, std::string& out) {
  for (View* c : v.Children()) {
    if (!c->ActiveSelf()) continue;
    std::string path = prefix.empty() ? c->Name() : prefix + "/" + c->Name();
    out += path;
    if (auto* t = OwnText(*c)) out += " \"" + *t + "\"";
    if (auto* b = c->GetComponent<Button>(); b && b->CanClick()) out += " [tap]";
    out += '\n';
    Dump(*c, path, out);
  }
}
}  // namespace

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
