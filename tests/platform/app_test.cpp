/*
 * Runs the app's frame loop and its layout pass on small view trees built in code. The App tests
 * register scenes and frame hooks, run frames by hand and compare a journal of component hooks,
 * where the order of entries is what matters. The Layout tests set up rects, groups and scroll
 * views, call ApplyLayout themselves, and compare the resulting rects and scroll positions with
 * sums worked out from sizes and gaps. Scroll limits come from the last layout pass, so a change
 * of size needs another pass before the limits follow.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/scroll_view.h"
#include "platform/ui_driver.h"
#include "support/test_components.h"

TEST(App, SceneChangeTakesEffectAtTheEndOfTheFrameAndKeepsKeptViews) {
  Journal j;  // outlives the app, whose teardown still records hooks
  App app;
  app.RegisterScene("Start", [&](View& root) {
    View& config = root.CreateChild("Config");
    config.AddComponent<Recorder>(j, "config");
    root.CreateChild("Login").AddComponent<Recorder>(j, "login");
  });
  app.RegisterScene("Main", [&](View& root) { root.CreateChild("Shell").AddComponent<Recorder>(j, "shell"); });
  app.LoadScene("Start");
  // The view is looked up and dereferenced before any frame has run, so this first load must
  // already have built the scene's views.
  app.KeepAcrossScenes(*app.FindView("Config"));
  app.Advance(1.0 / 60);
  // Drops the hooks recorded while the first scene started, so the journal compared below holds
  // the scene change alone.
  j.clear();

  // Asked for from inside a frame: the change waits for the frame's end.
  int hook = app.AddHook(FramePhase::Poll, [&] {
    app.LoadScene("Main");
    j.push_back("asked");
  });
  app.RunFrame(app.Now() + app.FrameStep());
  // Without this the hook would ask for "Main" again in the next frame.
  app.RemoveHook(hook);
  // "asked" comes first because the hook finishes before the change is made. The old scene is then
  // disabled and destroyed before the new one wakes. No "config" entry appears, since the kept
  // view is not touched, and "shell.Start" is absent because it waits for the next frame.
  EXPECT_EQ(j, (Journal{"asked", "login.OnDisable", "login.OnDestroy", "shell.Awake", "shell.OnEnable"}));
  EXPECT_EQ(app.SceneName(), "Main");
  EXPECT_NE(app.FindView("Config"), nullptr);
  EXPECT_EQ(app.FindView("Login"), nullptr);
  app.Advance(1.0 / 60);
  EXPECT_EQ(j.back(), "shell.Start");
}

TEST(App, ASceneChangeNeverFreesTheHandlerThatAskedForIt) {
  // The registration screen's last button loads the next scene and then goes
  // on with its own screen. Tapped through the driver (inside a frame) the
  // change waits for the frame's end; raised between frames, as a callback
  // outside the frame loop does, it waits for the start of the next frame.
  for (bool betweenFrames : {false, true}) {
    SCOPED_TRACE(betweenFrames ? "between frames" : "from a tap");
    Journal j;  // outlives the app, whose teardown still records hooks
    App app;
    UiDriver ui(app);
    app.RegisterScene("Start", [&](View& root) {
      View& page = root.CreateChild("SignUpPage", RectTransform::Fill());
      auto& signUp = page.AddComponent<Recorder>(j, "signUp");
      auto& go = page.CreateChild("GoNext", RectTransform::At({0.5f, 0.5f}, {400, 120})).AddComponent<Button>();
      // The Ref is a separate handle to the page that tests false once the page is gone, so it can
      // be asked after LoadScene whether the caller still exists.
      go.onClick.AddListener(signUp, [&app, &signUp, &j, self = Ref<View>(page)] {
        app.LoadScene("Main");
        j.push_back(self ? "caller whole" : "caller destroyed");
        // Writes to the component that owns the listener, which would be freed memory had
        // LoadScene destroyed the page at once.
        ++signUp.input;  // its own memory, after asking for the change
      });
    });
    app.RegisterScene("Main", [&](View& root) { root.CreateChild("Shell").AddComponent<Recorder>(j, "shell"); });
    app.LoadScene("Start");
    app.Advance(1.0 / 60);
    j.clear();

    if (betweenFrames) {
      // Calling Click directly bypasses the frame loop, so the scene must still be "Start" right
      // after it.
      app.FindView("SignUpPage/GoNext")->GetComponent<Button>()->Click();
      EXPECT_EQ(app.SceneName(), "Start");
      app.RunFrame(app.Now() + app.FrameStep());
    } else {
      ASSERT_TRUE(ui.Tap("SignUpPage/GoNext"));
    }
    EXPECT_EQ(app.SceneName(), "Main");
    EXPECT_EQ(j.front(), "caller whole");
    EXPECT_NE(std::find(j.begin(), j.end(), "signUp.OnDestroy"), j.end());
    if (betweenFrames) {
      // The change is made at the start of this frame, which leaves room for Start in the same
      // frame. When it is made at a frame's end, as in the test above, Start comes one frame
      // later.
      EXPECT_EQ(j.back(), "shell.Start") << "the new scene starts in the frame that built it";
    }
  }
}

TEST(App, AFrameHookRemovedDuringItsPhaseDoesNotRunLaterInIt) {
  App app;
  std::vector<std::string> ran;
  // Declared ahead of the hooks because the first lambda captures both by reference: it needs the
  // id of a hook that is registered after it. Zero in added stands for "not added yet".
  int second = 0, added = 0;
  int first = app.AddHook(FramePhase::Poll, [&] {
    ran.push_back("first");
    app.RemoveHook(second);
    if (!added) added = app.AddHook(FramePhase::Poll, [&] { ran.push_back("added"); });
  });
  second = app.AddHook(FramePhase::Poll, [&] { ran.push_back("second"); });
  int third = app.AddHook(FramePhase::Poll, [&] {
    ran.push_back("third");
    app.RemoveHook(third);  // a hook may remove itself while it runs
  });
  app.RunFrame(app.FrameStep());
  // The first hook removes the second before its turn and adds another, which must wait. In the
  // next frame the first and third are gone, so only "added" runs and the total comes to 3.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  app.RemoveHook(first);
  app.RunFrame(2 * app.FrameStep());
  EXPECT_EQ(ran.back(), "added") << "a hook added during its phase runs from the next frame on";
  EXPECT_EQ(ran.size(), 3u);
}

TEST(App, AdvanceUntilGivesUpAtItsBound) {
  App app;
  EXPECT_FALSE(app.AdvanceUntil([] { return false; }, 0.5));
  // The clock begins at 0 and stops exactly on the bound, with no extra frame run past it.
  EXPECT_EQ(app.Now(), SecondsToTicks(0.5));
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Now() >= SecondsToTicks(0.6); }, 1));
}

TEST(Layout, VerticalGroupStacksActiveChildrenAndFitsItsContent) {
  App app;
  View& scroll = app.SceneRoot().CreateChild("Scroll", RectTransform::At({0.5f, 0.5f}, {600, 500}));
  auto& sv = scroll.AddComponent<ScrollView>();
  RectTransform top = RectTransform::Band(0, 0);
  View& content = scroll.CreateChild("Content", top);
  auto& group = content.AddComponent<LayoutGroup>(LayoutKind::Vertical, 24);
  group.fitContent = true;
  sv.content = Ref<View>(content);
  for (int i = 0; i < 4; ++i) content.CreateChild("Row", RectTransform::At({0, 0}, {0, 200}));
  // A hidden row takes neither height nor spacing. Three rows remain, 3 * 200 + 2 * 24 = 648 high,
  // and child 2 sits directly below child 0, 200 + 24 = 224 further down.
  content.Child(1)->SetActive(false);

  ApplyLayout(app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight});
  EXPECT_FLOAT_EQ(content.worldRect.h, 3 * 200 + 2 * 24);
  EXPECT_FLOAT_EQ(content.Child(2)->worldRect.y - content.Child(0)->worldRect.y, 224);
  // The rows ask for width 0, so their 600 comes from the group stretching them across the
  // content.
  EXPECT_FLOAT_EQ(content.Child(0)->worldRect.w, 600);

  sv.ScrollBy(10000);
  // The furthest scroll is the content's height less the view's, 648 - 500 = 148; a larger request
  // is cut to that.
  EXPECT_FLOAT_EQ(sv.Position(), 648 - 500);
  sv.ScrollBy(-10000);
  EXPECT_FLOAT_EQ(sv.Position(), 0);
}

// A grid keeps the height it is given (it does not fit itself), yet its
// scroll view reaches every cell: the set height only ever adds room.
TEST(Layout, AGridOfAGivenHeightScrollsToEveryCell) {
  struct Case {
    float height;  // given to the content
    float reach;   // the furthest scroll
  };
  // Seven cells three to a row of 300 (spacing 20): three rows, 940 high.
  for (Case c : {Case{400, 940 - 500}, Case{1400, 1400 - 500}}) {
    SCOPED_TRACE(c.height);
    App app;
    View& scroll = app.SceneRoot().CreateChild("Scroll", RectTransform::At({0.5f, 0.5f}, {960, 500}));
    auto& sv = scroll.AddComponent<ScrollView>();
    View& content = scroll.CreateChild("Content", RectTransform::Band(0, c.height));
    auto& grid = content.AddComponent<LayoutGroup>(LayoutKind::Grid, 20);
    grid.cellSize = {300, 300};
    sv.content = Ref<View>(content);
    for (int i = 0; i < 7; ++i) content.CreateChild("Cell");

    ApplyLayout(app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight});
    EXPECT_FLOAT_EQ(content.worldRect.h, c.height);
    EXPECT_FLOAT_EQ(content.Child(6)->worldRect.y - content.worldRect.y, 640) << "the seventh cell starts row three";
    // Cells 3 and 5 are the first and last of row two, two columns of 300 + 20 apart.
    EXPECT_FLOAT_EQ(content.Child(5)->worldRect.x - content.Child(3)->worldRect.x, 640);
    sv.ScrollBy(10000);
    EXPECT_FLOAT_EQ(sv.Position(), c.reach);
    grid.endPadding = 200;
    ApplyLayout(app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight});
    sv.ScrollBy(10000);
    // Padding counts from the last row, not from the given height. With height 400 the reach grows
    // from 440 to 640; with 1400 it stays 900, as the spare height already covers the padding.
    EXPECT_FLOAT_EQ(sv.Position(), std::max(c.reach, 940 + 200 - 500.f)) << "room after the last row";
  }
}

TEST(Layout, AGridWithCentredRowsSharesItsCellsEvenlyAndCentresThem) {
  App app;
  // Room for three cells of 100 a row, 20 apart, in a box 400 x 400 at (0, 0).
  View& box = app.SceneRoot().CreateChild("Box", RectTransform::At({0, 0}, {400, 400}, {0, 0}, {0, 0}));
  auto& grid = box.AddComponent<LayoutGroup>(LayoutKind::Grid, 20.f);
  grid.cellSize = {100, 100};
  grid.centerRows = true;
  for (int i = 0; i < 6; ++i) box.CreateChild("Cell" + std::to_string(i));
  struct Case {
    int shown;
    // A row can hold three cells (340 wide, where four would need 460), but four cells are split 2
    // and 2, not 3 and 1.
    std::vector<int> perRow;
  } cases[] = {{1, {1}}, {2, {2}}, {3, {3}}, {4, {2, 2}}, {5, {3, 2}}, {6, {3, 3}}};
  for (const Case& c : cases) {
    for (int i = 0; i < 6; ++i) box.Child(static_cast<size_t>(i))->SetActive(i < c.shown);
    ApplyLayout(app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight});
    // Each row takes 100 plus a gap of 20, less the gap after the last one. With five cells, two
    // rows are 220 high and start at y = 90; the first row is 340 wide and starts at x = 30, the
    // second is 220 wide and starts at 90.
    const float rowsHeight = static_cast<float>(c.perRow.size()) * 120 - 20;
    size_t next = 0;
    for (size_t row = 0; row < c.perRow.size(); ++row) {
      const float rowWidth = static_cast<float>(c.perRow[row]) * 120 - 20;
      for (int k = 0; k < c.perRow[row]; ++k, ++next) {
        const Rect& r = box.Child(next)->worldRect;
        EXPECT_FLOAT_EQ(r.x, (400 - rowWidth) / 2 + static_cast<float>(k) * 120) << c.shown << " cell " << next;
        EXPECT_FLOAT_EQ(r.y, (400 - rowsHeight) / 2 + static_cast<float>(row) * 120) << c.shown << " cell " << next;
        EXPECT_FLOAT_EQ(r.w, 100);
      }
    }
  }
}

TEST(Layout, AnchorsPivotAndOneAxisSize) {
  Rect parent{0, 0, 1000, 2000};
  RectTransform band = RectTransform::Band(1, 180);  // bottom band
  // The band hangs from the bottom edge: 2000 - 180 = 1820.
  EXPECT_EQ(band.Resolve(parent), (Rect{0, 1820, 1000, 180}));
  RectTransform fill = RectTransform::Fill(48);
  EXPECT_EQ(fill.Resolve(parent), (Rect{48, 48, 904, 1904}));
  // A filling rect takes its height from the parent (2000 - 2 * 48 = 1904), so the parent is
  // needed to turn a wanted height of 300 into a stored size.
  fill.SetSize(Axis::Vertical, 300, parent);
  EXPECT_FLOAT_EQ(fill.Resolve(parent).h, 300);
}

TEST(Layout, AScrollPositionSetBeforeTheFirstLayoutIsKeptThenClamped) {
  App app;
  View& scroll = app.SceneRoot().CreateChild("Scroll", RectTransform::At({0.5f, 0.5f}, {600, 500}));
  auto& sv = scroll.AddComponent<ScrollView>();
  View& content = scroll.CreateChild("Content", RectTransform::Band(0, 800));
  sv.content = Ref<View>(content);
  sv.SetPosition(200);
  // Before a layout there are no extents to clamp to, so the value is held as given. The pass then
  // allows up to 800 - 500 = 300, which keeps 200 and later cuts 5000.
  EXPECT_FLOAT_EQ(sv.Position(), 200);
  ApplyLayout(app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight});
  EXPECT_FLOAT_EQ(sv.Position(), 200);
  EXPECT_FLOAT_EQ(content.worldRect.y, scroll.worldRect.y - 200);
  sv.SetPosition(5000);
  EXPECT_FLOAT_EQ(sv.Position(), 300);
}

TEST(Layout, ScrollContentThatFitsKeepsItsAnchorsAndWiderContentStartsAtTheEdge) {
  App app;
  View& scroll = app.SceneRoot().CreateChild("Row", RectTransform::At({0, 0}, {1000, 400}, {0, 0}, {0, 0}));
  auto& sv = scroll.AddComponent<ScrollView>();
  sv.axis = Axis::Horizontal;
  View& content = scroll.CreateChild("Content", RectTransform::At({0.5f, 0}, {600, 400}, {0, 0}, {0.5f, 0}));
  sv.content = Ref<View>(content);
  const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
  // Content 600 wide fits in 1000, so it stays centred at (1000 - 600) / 2 = 200 and ignores the
  // position. At 2000 wide, centring would put it at -500, but it starts at 0 and scrolls to -1000
  // at most.
  const struct {
    float width, position, x;
  } cases[] = {{600, 0, 200}, {600, 100, 200}, {2000, 0, 0}, {2000, 400, -400}, {2000, 5000, -1000}};
  for (const auto& c : cases) {
    content.rect.size.x = c.width;
    sv.SetPosition(c.position);
    ApplyLayout(app.SceneRoot(), canvas);
    ApplyLayout(app.SceneRoot(), canvas);  // the position is clamped to the extents the first pass measured
    EXPECT_FLOAT_EQ(content.worldRect.x, c.x) << c.width << " at " << c.position;
  }
}
