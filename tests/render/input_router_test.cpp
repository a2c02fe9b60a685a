#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/render/input_router.h"
#include "platform/scroll_view.h"
#include "platform/text_input.h"
#include "platform/view.h"

namespace {
RectTransform Box(float x, float y, float w, float h) {
  RectTransform r;
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0, 0};
  r.offset = {x, y};
  r.size = {w, h};
  return r;
}

// A button that counts its clicks.
struct Counted {
  View* view;
  Button* button;
  int clicks = 0;
};

Counted& MakeButton(View& parent, const std::string& name, const RectTransform& rect, std::vector<Counted>& all) {
  View& v = parent.CreateChild(name, rect);
  v.AddComponent<Image>().raycastTarget = true;
  auto& b = v.AddComponent<Button>();
  all.push_back({&v, &b, 0});
  return all.back();
}

void Tap(InputRouter& in, Vec2 p) {
  in.PointerDown(p);
  in.PointerUp(p);
}
}  // namespace

TEST(InputRouter, TapsReachTheTopmostButtonAndStopAtABlockingModal) {
  App app;
  InputRouter input(app);
  std::vector<Counted> buttons;
  buttons.reserve(8);
  View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
  Counted& under = MakeButton(screen, "Under", Box(100, 100, 400, 200), buttons);
  under.button->onClick.AddListener([&] { ++under.clicks; });
  // A button child without a raycast image of its own: the tap on it goes to the button.
  under.view->CreateChild("Icon", Box(0, 0, 50, 50));

  Tap(input, {150, 150});
  EXPECT_EQ(under.clicks, 1);

  View& modal = screen.CreateChild("Modal", RectTransform::Fill());
  modal.CreateChild("Dim", RectTransform::Fill()).AddComponent<Image>().raycastTarget = true;
  Counted& close = MakeButton(modal, "Close", Box(600, 600, 100, 100), buttons);
  close.button->onClick.AddListener([&] { ++close.clicks; });

  Tap(input, {150, 150});  // on the dim, above the button
  Tap(input, {650, 650});  // the modal's own button
  EXPECT_EQ(under.clicks, 1);
  EXPECT_EQ(close.clicks, 1);
  EXPECT_EQ(input.HitTest({150, 150})->Name(), "Dim");

  // A dim that does not block (the loader's) lets taps through.
  modal.Find("Dim")->GetComponent<Image>()->raycastTarget = false;
  Tap(input, {150, 150});
  EXPECT_EQ(under.clicks, 2);

  modal.SetActive(false);
  Tap(input, {650, 650});
  EXPECT_EQ(close.clicks, 1);
}

TEST(InputRouter, HiddenAndDisabledButtonsTakeNoTap) {
  App app;
  InputRouter input(app);
  std::vector<Counted> buttons;
  buttons.reserve(8);
  View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
  Counted& below = MakeButton(screen, "Below", Box(0, 0, 500, 500), buttons);
  below.button->onClick.AddListener([&] { ++below.clicks; });
  View& group = screen.CreateChild("Group", RectTransform::Fill());
  Counted& top = MakeButton(group, "Top", Box(0, 0, 500, 500), buttons);
  top.button->onClick.AddListener([&] { ++top.clicks; });

  Tap(input, {10, 10});
  EXPECT_EQ(top.clicks, 1);

  top.view->SetActive(false);  // hidden itself: the tap falls to the button below
  Tap(input, {10, 10});
  EXPECT_EQ(top.clicks, 1);
  EXPECT_EQ(below.clicks, 1);

  top.view->SetActive(true);
  group.SetActive(false);  // hidden with its parent
  Tap(input, {10, 10});
  EXPECT_EQ(top.clicks, 1);
  EXPECT_EQ(below.clicks, 2);

  group.SetActive(true);
  top.button->interactable = false;  // shown but disabled: swallows the tap
  Tap(input, {10, 10});
  EXPECT_EQ(top.clicks, 1);
  EXPECT_EQ(below.clicks, 2);

  top.button->interactable = true;
  top.view->scale = {0, 0};  // scaled to nothing: not seen, not hit
  Tap(input, {10, 10});
  EXPECT_EQ(top.clicks, 1);
  EXPECT_EQ(below.clicks, 3);
}

TEST(InputRouter, PressAndReleaseMustBeOnTheSameButton) {
  App app;
  InputRouter input(app);
  std::vector<Counted> buttons;
  buttons.reserve(4);
  View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
  Counted& a = MakeButton(screen, "A", Box(0, 0, 100, 100), buttons);
  Counted& b = MakeButton(screen, "B", Box(200, 0, 100, 100), buttons);
  a.button->onClick.AddListener([&] { ++a.clicks; });
  b.button->onClick.AddListener([&] { ++b.clicks; });
  input.PointerDown({50, 50});
  input.PointerUp({250, 50});
  EXPECT_EQ(a.clicks + b.clicks, 0);
}

namespace {
// A vertical list of `rows` rows 100 high in a 500-high scroll view at the top.
struct ListFixture {
  App app;
  InputRouter input{app};
  ScrollView* scroll = nullptr;
  std::vector<Counted> rows;
  explicit ListFixture(int count) {
    rows.reserve(count);
    View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
    View& list = screen.CreateChild("List", Box(0, 200, 1080, 500));
    scroll = &list.AddComponent<ScrollView>();
    View& content = list.CreateChild("Content", RectTransform::Band(0, 0));
    auto& group = content.AddComponent<LayoutGroup>(LayoutKind::Vertical);
    group.fitContent = true;
    scroll->content = content;
    for (int i = 0; i < count; ++i) {
      Counted& row = MakeButton(content, "Row" + std::to_string(i), Box(0, 0, 0, 100), rows);
      row.button->onClick.AddListener([&row] { ++row.clicks; });
    }
    input.HitTest({0, 0});  // lays out once, so the extents are known
  }
};
}  // namespace

TEST(InputRouter, DragScrollsAndClampsToTheContent) {
  ListFixture f(20);  // 2000 of content in a 500 viewport: 1500 of travel
  ASSERT_FLOAT_EQ(f.scroll->MaxPosition(), 1500);

  struct Case {
    float fromY, toY, expected;
  } cases[] = {
      {600, 400, 200},    // drag up 200: scrolled on 200
      {300, 250, 250},    // small drags add up
      {650, -3000, 1500}, // far past the end: clamped at the end
      {250, 5000, 0},     // far past the start: clamped at the start
  };
  for (const Case& c : cases) {
    f.input.PointerDown({540, c.fromY});
    f.input.PointerMove({540, (c.fromY + c.toY) / 2});
    f.input.PointerMove({540, c.toY});
    f.input.PointerUp({540, c.toY});
    EXPECT_FLOAT_EQ(f.scroll->Position(), c.expected) << c.fromY << " -> " << c.toY;
  }
  // A drag is never a tap on the row it started on.
  for (auto& row : f.rows) EXPECT_EQ(row.clicks, 0) << row.view->Name();
}

TEST(InputRouter, WheelScrollsTheListUnderThePointerAndClamps) {
  ListFixture f(20);
  f.input.wheelStep = 120;
  f.input.Wheel({540, 400}, 3);
  EXPECT_FLOAT_EQ(f.scroll->Position(), 360);
  f.input.Wheel({540, 400}, 100);
  EXPECT_FLOAT_EQ(f.scroll->Position(), 1500);
  f.input.Wheel({540, 400}, -1000);
  EXPECT_FLOAT_EQ(f.scroll->Position(), 0);
  f.input.Wheel({540, 1500}, 3);  // outside the list: nothing scrolls
  EXPECT_FLOAT_EQ(f.scroll->Position(), 0);
}

TEST(InputRouter, RowsScrolledOutOfTheViewportTakeNoTap) {
  ListFixture f(20);
  f.scroll->SetPosition(300);  // rows 3.. are in view; row 0..2 are above it
  f.input.HitTest({0, 0});
  Tap(f.input, {540, 150});  // above the list, where row 1 would be drawn unclipped
  Tap(f.input, {540, 250});  // the top of the viewport: row 3
  EXPECT_EQ(f.rows[1].clicks, 0);
  EXPECT_EQ(f.rows[3].clicks, 1);
}

namespace {
struct FieldFixture {
  App app;
  InputRouter input{app};
  TextInput* field = nullptr;
  View* fieldView = nullptr;
  std::vector<std::string> submitted;
  int focusChanges = 0;
  FieldFixture() {
    View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
    fieldView = &screen.CreateChild("Name", Box(100, 100, 800, 120));
    field = &fieldView->AddComponent<TextInput>();
    field->onSubmit.AddListener([this](std::string s) { submitted.push_back(s); });
    input.onFocusChanged = [this](bool) { ++focusChanges; };
  }
};
}  // namespace

TEST(InputRouter, TypedUtf8ReachesTheFocusedField) {
  FieldFixture f;
  f.input.TypeText("ignored");  // nothing has the focus yet
  EXPECT_EQ(f.field->text, "");

  Tap(f.input, {200, 150});
  ASSERT_EQ(f.input.Focused(), f.field);
  EXPECT_TRUE(f.field->focused);
  f.input.TypeText("Zoë ");
  f.input.TypeText("東京");
  f.input.TypeText("🙂");
  EXPECT_EQ(f.field->text, "Zoë 東京🙂");
  f.input.Key(InputKey::Backspace);  // one whole code point, not one byte
  f.input.Key(InputKey::Backspace);
  EXPECT_EQ(f.field->text, "Zoë 東");

  f.input.Key(InputKey::Return);  // submits and leaves the field
  ASSERT_EQ(f.submitted.size(), 1u);
  EXPECT_EQ(f.submitted[0], "Zoë 東");
  EXPECT_EQ(f.input.Focused(), nullptr);
  EXPECT_FALSE(f.field->focused);
  f.input.TypeText("x");
  EXPECT_EQ(f.field->text, "Zoë 東");
}

TEST(InputRouter, EscapeTapsElsewhereAndHidingLeaveTheField) {
  FieldFixture f;
  Tap(f.input, {200, 150});
  f.input.Key(InputKey::Escape);
  EXPECT_EQ(f.input.Focused(), nullptr);
  EXPECT_TRUE(f.submitted.empty());

  Tap(f.input, {200, 150});
  Tap(f.input, {50, 1800});  // nothing there
  EXPECT_EQ(f.input.Focused(), nullptr);

  Tap(f.input, {200, 150});
  f.fieldView->SetActive(false);
  f.input.TypeText("lost");
  EXPECT_EQ(f.field->text, "");
  EXPECT_EQ(f.input.Focused(), nullptr);
  EXPECT_EQ(f.focusChanges, 6);  // on, off three times over

  f.fieldView->SetActive(true);
  f.field->interactable = false;
  Tap(f.input, {200, 150});
  EXPECT_EQ(f.input.Focused(), nullptr);
}

// A press shows on the button while the finger is down and for a moment
// after the tap; a press that turns into a drag, or a greyed-out button,
// never shows it. Drawn pressed, the button shrinks about its centre and its
// fill darkens; hit testing keeps its full size.
TEST(InputRouter, APressShowsOnTheButtonUntilShortlyAfterTheTap) {
  ListFixture f(3);
  Button& row = *f.rows[0].button;
  View& view = *f.rows[0].view;
  auto drawn = [&](Ticks now) {
    std::vector<DrawItem> items;
    BuildDrawList(f.app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight}, {now, true}, items);
    for (const DrawItem& item : items)
      if (item.view == &view) return item;
    return DrawItem{};
  };
  Ticks now = f.app.Now();
  EXPECT_FALSE(row.ShowsPressed(now));
  f.input.PointerDown({540, 250});
  EXPECT_TRUE(row.ShowsPressed(now));
  DrawItem pressed = drawn(now);
  EXPECT_FLOAT_EQ(pressed.rect.w, 1080 * 0.96f);
  EXPECT_FLOAT_EQ(pressed.rect.x + pressed.rect.w / 2, 540);  // about its centre
  EXPECT_FLOAT_EQ(pressed.rect.y + pressed.rect.h / 2, 250);
  EXPECT_LT(pressed.shade, 1);
  EXPECT_EQ(f.input.TouchArea(view).w, 1080);
  f.input.PointerUp({540, 250});
  EXPECT_EQ(f.rows[0].clicks, 1);
  EXPECT_TRUE(row.ShowsPressed(now + SecondsToTicks(0.05)));
  EXPECT_FALSE(row.ShowsPressed(now + SecondsToTicks(0.1)));
  EXPECT_FLOAT_EQ(drawn(now + SecondsToTicks(0.1)).rect.w, 1080);

  Button& second = *f.rows[1].button;
  f.input.PointerDown({540, 350});
  f.input.PointerMove({540, 250});  // a drag, not a tap
  EXPECT_FALSE(second.ShowsPressed(f.app.Now()));
  f.input.PointerUp({540, 250});
  EXPECT_FALSE(second.ShowsPressed(f.app.Now()));

  Button& third = *f.rows[2].button;
  third.interactable = false;
  f.input.PointerDown({540, 450});
  EXPECT_FALSE(third.ShowsPressed(f.app.Now()));
  f.input.PointerUp({540, 450});
}
