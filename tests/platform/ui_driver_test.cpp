#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/render/input_router.h"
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
