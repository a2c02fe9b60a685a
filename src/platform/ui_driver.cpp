/*
 * Finds views by path, checks that a player could use them, and feeds presses to an InputRouter or
 * text to a field. Tap, Type and Scroll run their steps through InFrame, which uses the running
 * frame or makes one; lookup and checks happen inside that step, so they see the tree as it is
 * when the input lands. Usable checks the component and Reach the hit test. Failures come back as
 * a UiResult with a message, and DumpTree reads the wording of one of them.
 */
#include "platform/ui_driver.h"

#include <cmath>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/render/input_router.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"

UiDriver::UiDriver(App& app) : app_(app), input_(std::make_unique<InputRouter>(app)) {}
// Defined here because destroying the unique_ptr needs the complete InputRouter, which the header
// only declares.
UiDriver::~UiDriver() = default;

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
// Whether `v` or a view below it shows a text holding `word`.
bool ShowsWord(const View& v, std::string_view word) {
  if (const std::string* t = OwnText(v); t && t->find(word) != std::string::npos) return true;
  for (View* c : v.Children())
    if (c->IsAlive() && ShowsWord(*c, word)) return true;
  return false;
}
// The n of "#n" (n from 1); 0 for anything else.
size_t Ordinal(std::string_view word) {
  // At most six digits pass, so n cannot overflow. "#12" gives 1, then 12; "#0" gives 0 and is
  // therefore treated as an ordinary word.
  if (word.size() < 2 || word.size() > 7 || word.front() != '#') return 0;
  size_t n = 0;
  for (char c : word.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + static_cast<size_t>(c - '0');
  }
  return n;
}
// Walks `path` down from `at`; a part "Name[word]" takes the first child
// called Name that shows `word`, "Name[!word]" the first that does not, and
// "Name[#n]" the n-th child called Name (from 1), whatever it shows.
View* Walk(View* at, std::string_view path) {
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Doubled, leading or trailing slashes are ignored: "A//B" is "A/B".
    if (part.empty()) continue;
    std::string_view word;
    bool without = false;
    if (size_t open = part.find('['); open != std::string_view::npos && part.back() == ']') {
      // The 2 drops both brackets: in "Row[ab]" open is 3 and the size 7, which leaves the 2
      // characters "ab".
      word = part.substr(open + 1, part.size() - open - 2);
      part = part.substr(0, open);
      without = !word.empty() && word.front() == '!';
      if (without) word.remove_prefix(1);
    }
    // After "!" the rest is taken as a word, so "[!#2]" looks for a row without the text "#2".
    size_t nth = without ? 0 : Ordinal(word);
    View* next = nullptr;
    for (View* c : at->Children()) {
      if (!c->IsAlive() || c->Name() != part) continue;
      // With an ordinal, each child of that name counts nth down: for "#2" the first takes it to
      // 1, the second to 0 and is chosen. Otherwise an empty word accepts the first child, and
      // comparing with `without` turns the test round for "[!word]".
      if (nth ? --nth == 0 : (word.empty() || ShowsWord(*c, word) != without)) {
        next = c;
        break;
      }
    }
    at = next;
  }
  return at;
}
}  // namespace

View* UiDriver::Find(std::string_view path) const {
  // Only paths with a bracket need Walk; plain ones use the app's own lookup. For bracketed paths
  // the scene root wins over the kept root.
  if (path.find('[') == std::string_view::npos) return app_.FindView(path);
  if (View* v = Walk(&app_.SceneRoot(), path)) return v;
  return Walk(&app_.KeptRoot(), path);
}

UiResult UiDriver::InFrame(const std::function<UiResult()>& step) {
  if (app_.InFrame()) return step();
  // This failure stands if the frame ends without calling the hook.
  UiResult result = UiResult::Fail("the frame ran no input");
  int hook = app_.AddHook(FramePhase::Input, [&] { result = step(); });
  app_.RunFrame(app_.Now());
  // The hook refers to this call's locals, so it must be gone before the function returns.
  app_.RemoveHook(hook);
  return result;
}

UiResult UiDriver::Reach(std::string_view path, const View& view, float& x, float& y) const {
  Rect area = input_->TouchArea(view);
  if (area.w <= 0 || area.h <= 0) return UiResult::Fail(std::string(path) + " is not on screen");
  x = area.x + area.w / 2;
  y = area.y + area.h / 2;
  View* hit = input_->HitTest({x, y});
  // Compares the view that handles the tap, not the one that was hit, so landing on a different
  // view still counts when its tap is handed to `view`.
  if (InputRouter::TapHandler(hit) == &view) return {};
  if (!hit) return UiResult::Fail(std::string(path) + " takes no tap where it is drawn");
  return UiResult::Fail(std::string(path) + " is covered by " + hit->Path());
}

namespace {
// The component of type C at `path`, if a player could use it; else why not.
template <class C>
UiResult Usable(View* v, std::string_view path, const char* kind, C*& out) {
  // The order matters: `v` is tested before it is used, and `out` is set only for an active view.
  // On success `out` is non-null and interactable.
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
    // SetText applies the field's character limit and runs the change handlers before any submit.
    // Text cut by the limit is not reported as a failure.
    input->SetText(text);
    if (submit) input->Submit();
    return {};
  });
}

UiResult UiDriver::Aim(std::string_view path, Vec2& at) {
  View* v = Find(path);
  UiResult usable;
  // A text input takes precedence when the view also has a button. A missing view goes through the
  // button branch, where Usable reports it.
  if (v && v->GetComponent<TextInput>()) {
    TextInput* input = nullptr;
    usable = Usable(v, path, "a text input", input);
  } else {
    Button* button = nullptr;
    usable = Usable(v, path, "a button", button);
  }
  if (!usable) return usable;
  return Reach(path, *v, at.x, at.y);
}

UiResult UiDriver::PlanScroll(std::string_view path, float amount, std::vector<Stroke>& strokes) {
  strokes.clear();
  const std::string where(path);
  View* v = Find(path);
  if (!v) return UiResult::Fail("no view at " + where);
  if (!v->ActiveInHierarchy()) return UiResult::Fail(where + " is hidden");
  auto* scroll = v->GetComponent<ScrollView>();
  if (!scroll) return UiResult::Fail(where + " is not a scroll view");
  const float threshold = input_->dragThreshold;
  // Written as a negated comparison so that a NaN amount is refused too.
  if (!(std::fabs(amount) > threshold))
    return UiResult::Fail("a finger moved " + std::to_string(static_cast<int>(std::fabs(amount))) +
                          " units does not drag; a drag is longer than " +
                          std::to_string(static_cast<int>(threshold)));
  Rect area = input_->TouchArea(*v);
  if (area.w <= 0 || area.h <= 0) return UiResult::Fail(where + " is not on screen");
  Vec2 middle{area.x + area.w / 2, area.y + area.h / 2};
  // The finger goes down at the middle; the drag moves the scroll view
  // nearest to what it lands on, which must be this one.
  View* hit = input_->HitTest(middle);
  // Climbs from the hit view to the nearest active ScrollView. An inner scroll view at that point
  // would take the drag instead of `v`, which the checks below report.
  View* moved = hit;
  while (moved && !(moved->GetComponent<ScrollView>() && moved->GetComponent<ScrollView>()->IsActive()))
    moved = moved->Parent();
  if (moved != v) {
    if (!hit) return UiResult::Fail(where + " takes no drag where it is drawn");
    if (moved) return UiResult::Fail("a drag at the middle of " + where + " moves " + moved->Path());
    return UiResult::Fail(where + " is covered by " + hit->Path());
  }
  const bool vertical = scroll->axis == Axis::Vertical;
  // Strokes that fit in the view, all alike, each long enough to be a drag.
  const float longest = 0.8f * (vertical ? area.h : area.w);
  // Cutting an amount into several strokes leaves each longer than half of `longest`, so this
  // bound keeps every stroke above the drag threshold.
  if (longest <= 2 * threshold) return UiResult::Fail(where + " is too small to drag");
  // For a view 500 high `longest` is 400, so an amount of 1000 takes 3 strokes of about 333 each.
  const int count = static_cast<int>(std::ceil(std::fabs(amount) / longest));
  const float each = amount / static_cast<float>(count);
  // Content follows the finger: moving it on takes the finger back.
  Vec2 half = vertical ? Vec2{0, each / 2} : Vec2{each / 2, 0};
  // Strokes are centred on the middle: with the middle at y 250 and 333 per stroke, the finger
  // goes from about 417 to 83. A negative amount swaps the ends.
  for (int i = 0; i < count; ++i) strokes.push_back({middle + half, middle - half});
  return {};
}

UiResult UiDriver::Scroll(std::string_view path, float amount) {
  std::vector<Stroke> strokes;
  size_t next = 0;
  // The list is empty until the first step plans it, so the body must run once before the size is
  // tested. Called inside a running frame, all strokes land in that frame.
  do {
    UiResult r = InFrame([&]() -> UiResult {
      // Planned in the first stroke's frame, once what that frame starts has started.
      if (next == 0)
        if (UiResult plan = PlanScroll(path, amount, strokes); !plan) return plan;
      const Stroke& s = strokes[next++];
      input_->PointerDown(s.from);
      input_->PointerMove(s.to);
      input_->PointerUp(s.to);
      return {};
    });
    if (!r) return r;
  } while (next < strokes.size());
  return {};
}

void UiDriver::Advance(double seconds) { app_.Advance(seconds); }

void UiDriver::Dump(const View& v, const std::string& prefix, std::string& out) const {
  for (View* c : v.Children()) {
    // Skipping a view skips its whole subtree, so the view's own flag is enough on the way down.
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
        // 15 is the length of " is covered by ", leaving only the path. This depends on the
        // wording in Reach; other failures there add no mark.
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
  // The roots themselves are not listed, so the printed paths start at their children, as the
  // paths given to Find do.
  Dump(app_.SceneRoot(), "", out);
  Dump(app_.KeptRoot(), "", out);
  return out;
}
