#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/render/input_router.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/ui_driver.h"

TEST(UiDriver, TapsOnlyWhatAPlayerCouldTap) {
  App app;
  UiDriver ui(app);
  int taps = 0;
  View& screen = app.SceneRoot().CreateChild("Screen");
  auto& ok = screen.CreateChild("Ok").AddComponent<Button>();
  ok.onClick.AddListener([&] { ++taps; });
  screen.CreateChild("Label").AddComponent<Text>("Hello");

  EXPECT_TRUE(ui.Tap("Screen/Ok"));
  ok.interactable = false;
  EXPECT_FALSE(ui.Tap("Screen/Ok"));
  ok.interactable = true;
  screen.SetActive(false);
  UiResult hidden = ui.Tap("Screen/Ok");
  EXPECT_FALSE(hidden);
  EXPECT_EQ(hidden.error, "Screen/Ok is hidden");
  EXPECT_FALSE(ui.Tap("Screen/Label"));
  EXPECT_FALSE(ui.Tap("Nowhere"));
  EXPECT_EQ(taps, 1);
}

TEST(UiDriver, TypesUtf8WithinTheLimitAndReadsTexts) {
  App app;
  UiDriver ui(app);
  View& form = app.SceneRoot().CreateChild("Form");
  auto& name = form.CreateChild("Name").AddComponent<TextInput>();
  name.characterLimit = 6;
  std::string submitted;
  name.onSubmit.AddListener([&](std::string s) { submitted = s; });

  ASSERT_TRUE(ui.Type("Form/Name", "Müller🙂xyz", true));
  EXPECT_EQ(submitted, "Müller");
  name.Backspace();
  EXPECT_EQ(name.text, "Mülle");
  name.SetText("");
  name.Insert("Ö🙂");
  name.Backspace();
  EXPECT_EQ(name.text, "Ö");
  EXPECT_EQ(ui.TextOf("Form"), "Ö");
  EXPECT_TRUE(ui.IsVisible("Form/Name"));
  EXPECT_NE(ui.DumpTree().find("Form/Name \"Ö\""), std::string::npos);
}

TEST(UiDriver, TapsGoWhereAPlayersTapGoesAndNameWhatCoversTheButton) {
  // Each case puts something over (or around) a button; the driver's tap and
  // a click through the window's input at the button's middle must agree.
  struct Case {
    const char* name;
    std::function<void(View& screen, View& button)> arrange;
    const char* error;  // null: the tap lands
  } cases[] = {
      {"nothing over it", [](View&, View&) {}, nullptr},
      {"a pop-up's dim",
       [](View& screen, View&) {
         View& modal = screen.CreateChild("Modal", RectTransform::Fill());
         modal.CreateChild("Dim", RectTransform::Fill()).AddComponent<Image>().raycastTarget = true;
       },
       "Screen/Ok is covered by Screen/Modal/Dim"},
      {"a dim that lets taps through (the loader's)",
       [](View& screen, View&) { screen.CreateChild("Dim", RectTransform::Fill()).AddComponent<Image>(); }, nullptr},
      {"a hidden pop-up",
       [](View& screen, View&) {
         View& modal = screen.CreateChild("Modal", RectTransform::Fill());
         modal.CreateChild("Dim", RectTransform::Fill()).AddComponent<Image>().raycastTarget = true;
         modal.SetActive(false);
       },
       nullptr},
      {"another button on top",
       [](View& screen, View&) {
         screen.CreateChild("Other", RectTransform::At({0.5f, 0.5f}, {600, 600})).AddComponent<Button>();
       },
       "Screen/Ok is covered by Screen/Other"},
      {"pushed off the canvas", [](View&, View& button) { button.rect.offset = {5000, 0}; },
       "Screen/Ok is not on screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app;
    UiDriver ui(app);
    InputRouter window(app);
    View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
    View& button = screen.CreateChild("Ok", RectTransform::At({0.5f, 0.5f}, {300, 120}));
    int clicks = 0;
    button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    c.arrange(screen, button);

    UiResult tap = ui.Tap("Screen/Ok");
    int byDriver = std::exchange(clicks, 0);
    window.PointerDown({540, 960});
    window.PointerUp({540, 960});
    int byWindow = clicks;
    if (c.error) {
      EXPECT_FALSE(tap);
      EXPECT_EQ(tap.error, c.error);
    } else {
      EXPECT_TRUE(tap) << tap.error;
    }
    EXPECT_EQ(byDriver, c.error ? 0 : 1);
    EXPECT_EQ(byDriver, byWindow);
  }
}

TEST(UiDriver, ATapRunsInAFrameAndTypingRefusesACoveredField) {
  App app;
  UiDriver ui(app);
  View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
  View& field = screen.CreateChild("Name", RectTransform::At({0.5f, 0.25f}, {600, 120}));
  auto& input = field.AddComponent<TextInput>();
  bool inFrame = false;
  auto& ok = screen.CreateChild("Ok", RectTransform::At({0.5f, 0.75f}, {300, 120})).AddComponent<Button>();
  ok.onClick.AddListener([&] { inFrame = app.InFrame(); });
  Ticks before = app.Now();
  ASSERT_TRUE(ui.Tap("Screen/Ok"));
  EXPECT_TRUE(inFrame);
  EXPECT_EQ(app.Now(), before) << "a tap lets no game time pass";
  EXPECT_EQ(app.Frame(), 1u);

  ASSERT_TRUE(ui.Type("Screen/Name", "Iron"));
  View& cover = screen.CreateChild("Cover", RectTransform::Fill());
  cover.AddComponent<Image>().raycastTarget = true;
  UiResult typed = ui.Type("Screen/Name", "Steel");
  EXPECT_FALSE(typed);
  EXPECT_EQ(typed.error, "Screen/Name is covered by Screen/Cover");
  EXPECT_EQ(input.text, "Iron");
}

namespace {
// Twenty rows 100 high, each a button, in a list 500 high: 1500 of travel.
struct ScrollingList {
  App app;
  UiDriver ui{app};
  ScrollView* scroll = nullptr;
  int taps = 0;
  ScrollingList() {
    View& screen = app.SceneRoot().CreateChild("Screen", RectTransform::Fill());
    View& list = screen.CreateChild("List", RectTransform::At({0, 0}, {1080, 500}, {0, 200}, {0, 0}));
    scroll = &list.AddComponent<ScrollView>();
    View& content = list.CreateChild("Content", RectTransform::Band(0, 0));
    content.AddComponent<LayoutGroup>(LayoutKind::Vertical).fitContent = true;
    scroll->content = content;
    for (int i = 0; i < 20; ++i) {
      View& row = content.CreateChild("Row" + std::to_string(i), RectTransform::At({0, 0}, {0, 100}));
      row.AddComponent<Button>().onClick.AddListener([this] { ++taps; });
    }
    app.Advance(0.1);
    ui.Input().HitTest({0, 0});  // lays out once, so the extents are known
  }
};
}  // namespace

TEST(UiDriver, ScrollDragsTheListAsAFingerWould) {
  struct Case {
    float amount;
    float position;  // where the list ends up, from where the last case left it
  } cases[] = {
      {300, 300},     // one stroke
      {900, 1200},    // longer than the view: several strokes, still exact
      {1000, 1500},   // the end of the content stops it
      {-250.5f, 1249.5f},
      {-5000, 0},     // and the start
  };
  ScrollingList f;
  ASSERT_FLOAT_EQ(f.scroll->MaxPosition(), 1500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    UiResult r = f.ui.Scroll("Screen/List", c.amount);
    ASSERT_TRUE(r) << r.error;
    EXPECT_FLOAT_EQ(f.scroll->Position(), c.position);
  }
  EXPECT_EQ(f.taps, 0) << "a drag that starts on a row never taps it";

  // Row 15 is below the fold until the list is dragged up to it.
  EXPECT_EQ(f.ui.Tap("Screen/List/Content/Row15").error, "Screen/List/Content/Row15 is not on screen");
  ASSERT_TRUE(f.ui.Scroll("Screen/List", 1200));
  EXPECT_TRUE(f.ui.Tap("Screen/List/Content/Row15"));
  EXPECT_EQ(f.taps, 1);
}

TEST(UiDriver, ScrollRefusesWhatAFingerCouldNotDrag) {
  struct Case {
    const char* name;
    std::function<void(ScrollingList&)> arrange;
    const char* path;
    float amount;
    const char* error;
  } cases[] = {
      {"no such view", [](ScrollingList&) {}, "Screen/Lost", 300, "no view at Screen/Lost"},
      {"not a scroll view", [](ScrollingList&) {}, "Screen/List/Content/Row0", 300,
       "Screen/List/Content/Row0 is not a scroll view"},
      {"hidden", [](ScrollingList& f) { f.app.FindView("Screen/List")->SetActive(false); }, "Screen/List", 300,
       "Screen/List is hidden"},
      {"too short to be a drag", [](ScrollingList&) {}, "Screen/List", 20,
       "a finger moved 20 units does not drag; a drag is longer than 24"},
      {"under a pop-up's dim",
       [](ScrollingList& f) {
         View& modal = f.app.SceneRoot().CreateChild("Modal", RectTransform::Fill());
         modal.CreateChild("Dim", RectTransform::Fill()).AddComponent<Image>().raycastTarget = true;
       },
       "Screen/List", 300, "Screen/List is covered by Modal/Dim"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollingList f;
    c.arrange(f);
    UiResult r = f.ui.Scroll(c.path, c.amount);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, c.error);
    EXPECT_FLOAT_EQ(f.scroll->Position(), 0);
  }
}

TEST(UiDriver, RowsThatShareANameArePickedByWhatTheyShow) {
  App app;
  UiDriver ui(app);
  View& list = app.SceneRoot().CreateChild("List");
  int tapped = 0;
  for (int i : {1, 2, 3}) {
    View& row = list.CreateChild("Row(Clone)", RectTransform::At({0, 0}, {600, 200}, {0, 240.f * i}, {0, 0}));
    const char* names[] = {"", "Saturday Showdown", "Monday Mayhem", "Friday Fury"};
    row.CreateChild("Info").CreateChild("showNameText").AddComponent<Text>(names[i]);
    row.CreateChild("Pick").AddComponent<Button>().onClick.AddListener([&tapped, i] { tapped = i; });
  }
  struct Case {
    const char* path;
    int row;  // 0: no view
  };
  const Case cases[] = {
      {"List/Row(Clone)/Pick", 1},          {"List/Row(Clone)[Mayhem]/Pick", 2},
      {"List/Row(Clone)[!Showdown]/Pick", 2}, {"List/Row(Clone)[Fury]/Pick", 3},
      {"List/Row(Clone)[Raw]/Pick", 0},      {"List/Row(Clone)[]/Pick", 1},
      // By place among the rows of that name, whatever they show.
      {"List/Row(Clone)[#1]/Pick", 1},       {"List/Row(Clone)[#3]/Pick", 3},
      {"List/Row(Clone)[#4]/Pick", 0},       {"List/Row(Clone)[#0]/Pick", 0},
      {"List/Row(Clone)[#x]/Pick", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    tapped = 0;
    EXPECT_EQ(ui.Tap(c.path).ok, c.row != 0);
    EXPECT_EQ(tapped, c.row);
  }
  EXPECT_EQ(ui.TextOf("List/Row(Clone)[!Showdown]/Info"), "Monday Mayhem");
  EXPECT_FALSE(ui.IsVisible("List/Row(Clone)[Raw]"));
}
