#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/render/input_router.h"
#include "platform/template.h"
#include "platform/ui_driver.h"
#include "support/test_components.h"

namespace {
Template TwoPartTemplate(Journal& j) {
  return Template("Screen", [&j](View& root) {
    root.AddComponent<Recorder>(j, "root");
    root.CreateChild("Body").AddComponent<Recorder>(j, "body");
  });
}
}  // namespace

TEST(Lifecycle, CloningIntoAnActiveContainerWakesAllThenEnablesThenStartsNextFrame) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& panel = app.SceneRoot().CreateChild("Panel");
  Ref<View> clone = Instantiate(TwoPartTemplate(j), panel);
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->Name(), "Screen(Clone)");
  EXPECT_EQ(j, (Journal{"root.Awake", "body.Awake", "root.OnEnable", "body.OnEnable"}));
  app.Advance(1.0 / 60);
  EXPECT_EQ(j.size(), 6u);
  EXPECT_EQ(j[4], "root.Start");
  EXPECT_EQ(j[5], "body.Start");
}

TEST(Lifecycle, CloningIntoAHiddenContainerOnlyWakes) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& panel = app.SceneRoot().CreateChild("Panel");
  panel.SetActive(false);
  Instantiate(TwoPartTemplate(j), panel);
  EXPECT_EQ(j, (Journal{"root.Awake", "body.Awake"}));
  app.Advance(0.5);
  EXPECT_EQ(j.size(), 2u);  // no Start while hidden

  panel.SetActive(true);
  app.Advance(1.0 / 60);
  EXPECT_EQ(j, (Journal{"root.Awake", "body.Awake", "root.OnEnable", "body.OnEnable", "root.Start",
                        "body.Start"}));
}

TEST(Lifecycle, ATemplateClonedInsideAnotherTemplatesBuildIsAwakeWhenItsCloneReturns) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& panel = app.SceneRoot().CreateChild("Panel");
  Template card("Card", [&j](View& root) {
    root.AddComponent<Recorder>(j, "card");
    root.CreateChild("Figure").AddComponent<Recorder>(j, "figure");
  });
  Journal seenAfterCardClone;
  Template screen("Screen", [&](View& root) {
    root.AddComponent<Recorder>(j, "screen");
    Ref<Recorder> inner = InstantiateAs<Recorder>(card, root);
    seenAfterCardClone = j;
    ASSERT_TRUE(inner);
    // The builder can hand the awake card its inputs right away.
    inner->input = 7;
    root.CreateChild("Footer").AddComponent<Recorder>(j, "footer");
  });
  Instantiate(screen, panel);
  EXPECT_EQ(seenAfterCardClone, (Journal{"card.Awake", "figure.Awake", "card.OnEnable", "figure.OnEnable"}))
      << "the card wakes as a whole when its clone returns; the screen's own parts wait for the screen";
  EXPECT_EQ(Journal(j.begin() + 4, j.end()),
            (Journal{"screen.Awake", "footer.Awake", "screen.OnEnable", "footer.OnEnable"}));
  app.Advance(1.0 / 60);
  auto* inner = panel.Find("Screen(Clone)/Card(Clone)")->GetComponent<Recorder>();
  EXPECT_EQ(inner->inputSeenAtStart, 7);
}

TEST(Lifecycle, StartRunsAfterTheOpenerHasSetInputs) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& panel = app.SceneRoot().CreateChild("Panel");
  Template t("Screen", [&j](View& root) { root.AddComponent<Recorder>(j, "screen"); });
  Ref<Recorder> screen = InstantiateAs<Recorder>(t, panel);
  ASSERT_TRUE(screen);
  screen->input = 42;
  app.Advance(1.0 / 60);
  EXPECT_EQ(screen->inputSeenAtStart, 42);
}

namespace {
// A screen whose button notes whether the screen had started when the tap reached it.
Template TappableScreen(Journal& j, std::vector<bool>& startedAtTap) {
  return Template("Screen", [&j, &startedAtTap](View& root) {
    root.rect = RectTransform::Fill();
    auto& screen = root.AddComponent<Recorder>(j, "screen");
    View& ok = root.CreateChild("Ok", RectTransform::At({0.5f, 0.5f}, {300, 120}));
    ok.AddComponent<Button>().onClick.AddListener(screen, [&screen, &startedAtTap] {
      startedAtTap.push_back(screen.HasStarted());
    });
  });
}

// Taps the middle of `view` through `input`, as the window does with a click.
void TapThrough(InputRouter& input, const View& view) {
  Rect r = input.TouchArea(view);
  Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
  input.PointerDown(p);
  input.PointerUp(p);
}
}  // namespace

TEST(Lifecycle, NoTapReachesAScreenBeforeItsStart) {
  // A screen cloned late in one frame (here in the poll phase, as a reply
  // callback opens one) and tapped in the next, through the window's input
  // or the driver; and a screen opened by one tap and tapped again in the
  // same frame's input.
  enum class Path { Window, Driver, SecondTapInTheSameFrame };
  for (Path path : {Path::Window, Path::Driver, Path::SecondTapInTheSameFrame}) {
    SCOPED_TRACE(static_cast<int>(path));
    Journal j;  // outlives the app, whose teardown still records hooks
    std::vector<bool> startedAtTap;
    App app;
    InputRouter window(app);
    UiDriver ui(app);
    View& panel = app.SceneRoot().CreateChild("Panel", RectTransform::Fill());
    Template screen = TappableScreen(j, startedAtTap);
    app.Advance(1.0 / 60);

    if (path == Path::SecondTapInTheSameFrame) {
      View& open = panel.CreateChild("Open", RectTransform::At({0, 0}, {200, 120}, {0, 0}, {0, 0}));
      open.AddComponent<Button>().onClick.AddListener([&] { Instantiate(screen, panel); });
      int input = app.AddHook(FramePhase::Input, [&] {
        TapThrough(window, open);
        TapThrough(window, *panel.Find("Screen(Clone)/Ok"));
      });
      app.RunFrame(app.Now() + app.FrameStep());
      app.RemoveHook(input);
    } else {
      int late = app.AddHook(FramePhase::Poll, [&] {
        if (!panel.Find("Screen(Clone)")) Instantiate(screen, panel);
      });
      app.RunFrame(app.Now() + app.FrameStep());
      app.RemoveHook(late);
      if (path == Path::Window) {
        int input = app.AddHook(FramePhase::Input, [&] { TapThrough(window, *panel.Find("Screen(Clone)/Ok")); });
        app.RunFrame(app.Now() + app.FrameStep());
        app.RemoveHook(input);
      } else {
        ASSERT_TRUE(ui.Tap("Panel/Screen(Clone)/Ok"));
      }
    }
    EXPECT_EQ(startedAtTap, std::vector<bool>{true});
  }
}

TEST(Lifecycle, StartNeverRunsForAComponentDestroyedFirst) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& panel = app.SceneRoot().CreateChild("Panel");
  Template t("Screen", [&j](View& root) { root.AddComponent<Recorder>(j, "screen"); });
  Ref<View> clone = Instantiate(t, panel);
  clone->Destroy();
  app.Advance(0.2);
  EXPECT_EQ(j, (Journal{"screen.Awake", "screen.OnEnable", "screen.OnDisable", "screen.OnDestroy"}));
}

TEST(Lifecycle, ASecondSingletonDestroysItselfWhileWakingAndInstantiateReturnsFalse) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  static Recorder* instance = nullptr;
  instance = nullptr;
  Template singleton("Config", [&j](View& root) {
    auto& r = root.AddComponent<Recorder>(j, "config");
    r.onAwake = [&r] {
      if (instance && instance != &r) {
        r.GetView().Destroy();
        return;
      }
      instance = &r;
    };
  });
  Ref<View> first = Instantiate(singleton, app.SceneRoot());
  Ref<View> second = Instantiate(singleton, app.SceneRoot());
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  app.Advance(0.1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "config.Start"), 1);
  EXPECT_EQ(app.SceneRoot().ChildCount(), 1u);
}

TEST(Lifecycle, AScreenCanDestroyItselfFromItsOwnButtonHandler) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  View& panel = app.SceneRoot().CreateChild("Panel");
  Template t("Screen", [&j](View& root) {
    root.AddComponent<Recorder>(j, "screen");
    View& close = root.CreateChild("Close");
    auto& button = close.AddComponent<Button>();
    Ref<View> self(root);
    button.onClick.AddListener([self] {
      if (self) self->Destroy();
    });
    // A second listener on the same raise still runs safely after the destroy.
    button.onClick.AddListener([&j] { j.push_back("after-close"); });
  });
  Instantiate(t, panel);
  app.Advance(1.0 / 60);
  UiDriver ui(app);
  ASSERT_TRUE(ui.Tap("Panel/Screen(Clone)/Close"));
  EXPECT_EQ(panel.ChildCount(), 0u);
  EXPECT_EQ(j.back(), "after-close");
  app.Advance(0.1);
  EXPECT_FALSE(ui.Tap("Panel/Screen(Clone)/Close"));
}

TEST(Lifecycle, AThrowingStartIsLoggedAndTheFrameGoesOn) {
  Journal j;
  App app;
  LogCapture log;
  Log::SetEchoToStderr(false);
  View& panel = app.SceneRoot().CreateChild("Panel");
  auto& bad = panel.CreateChild("Bad").AddComponent<Recorder>(j, "bad");
  bad.onStart = [] { throw std::runtime_error("boom"); };
  panel.CreateChild("Good").AddComponent<Recorder>(j, "good");
  app.Advance(1.0 / 60);
  Log::SetEchoToStderr(true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Start of Bad failed: boom"));
  EXPECT_NE(std::find(j.begin(), j.end(), "good.Start"), j.end());
}
