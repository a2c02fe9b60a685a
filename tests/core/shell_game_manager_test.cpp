/*
 * Covers GameManager's own duties: being the single instance, its start step, clearing Panel, and
 * showing or hiding the header, tab bar and match viewer. Each test calls the shell directly and
 * reads the result from the views that BuildShell made, mostly without running a frame.
 */
#include "shell_fixture.h"

TEST_F(ShellTest, ShellIsTheOneInstanceAndAsksForPortraitAtSixtyFrames) {
  // Values the shell would not choose, so the checks after the reload cannot pass on leftovers.
  app.targetFrameRate = 30;
  app.orientation = Orientation::Landscape;
  View& second = app.SceneRoot().CreateChild("SecondShell");
  second.AddComponent<GameManager>();
  // A second shell destroys its own view as it is added, and the first stays registered.
  EXPECT_TRUE(second.IsDestroyed());
  EXPECT_EQ(GameManager::Instance(), &shell());
  // The first shell set these when it woke; set them again through a fresh scene.
  app.LoadScene("Main");
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(app.targetFrameRate, 60);
  EXPECT_EQ(app.orientation, Orientation::Portrait);
}

TEST_F(ShellTest, StartHidesTheNewsMarkerAndRaisesItsStartEventOnce) {
  int raised = 0;
  shell().OnInitializeStart.AddListener([&] {
    ++raised;
    EXPECT_FALSE(Shown(shell().newNewsNote)) << "the marker is hidden before the event";
  });
  AdvanceTo(1);
  EXPECT_EQ(raised, 1);
}

TEST_F(ShellTest, ClearAllClonesRemovesOnlyClonesUnderPanel) {
  Template screen("Profile", [](View&) {});
  Instantiate(screen, *views.panel);
  Instantiate(screen, *views.panel);
  // Made with CreateChild rather than Instantiate, so it is not a clone and must remain.
  views.panel->CreateChild("Backdrop");
  views.tabs->ChangeTab(TabsComponent::kTrainTab);
  shell().ClearAllClones();
  // No frame runs after the call, so the clones have to be gone from the child list at once.
  ASSERT_EQ(views.panel->ChildCount(), 1u);
  EXPECT_EQ(views.panel->Child(0)->Name(), "Backdrop");
  EXPECT_EQ(views.tabContainer->ChildCount(), 1u) << "the tab screen lives outside Panel";
}

TEST_F(ShellTest, HeaderAndTabBarShowAndHideTogether) {
  shell().HideTabs();
  EXPECT_FALSE(Shown(shell().tabsComp));
  EXPECT_FALSE(Shown(shell().inboxComp));
  EXPECT_FALSE(Shown(shell().seasonWeekComp));
  shell().ShowTabs();
  EXPECT_TRUE(Shown(shell().tabsComp) && Shown(shell().inboxComp) && Shown(shell().seasonWeekComp));
  // Hides only the header's half and leaves the tab bar, as opposed to HideTabs, which takes both.
  shell().HideInboxSeason();
  EXPECT_TRUE(Shown(shell().tabsComp));
  EXPECT_FALSE(Shown(shell().inboxComp) || Shown(shell().seasonWeekComp));
}

// Notes the match id held at the moment of the fetch, which proves that the shell sets it before
// asking for details.
class CountingViewer : public MatchViewerBase {
 public:
  std::vector<int32_t> fetched;
  void AttemptGetMatchDetails() override { fetched.push_back(matchID); }
};

TEST_F(ShellTest, MatchViewerIsShownForTheMatchAndHiddenAtItsEnd) {
  // BuildShell makes no match viewer, so this test supplies one and hides it first.
  View& viewerView = app.SceneRoot().CreateChild("matchViewerView");
  auto& viewer = viewerView.AddComponent<CountingViewer>();
  viewerView.SetActive(false);
  shell().matchViewerView = viewerView;
  shell().matchViewer = viewer;
  shell().CallMatchViewer(77);
  EXPECT_TRUE(viewerView.ActiveSelf());
  EXPECT_EQ(viewer.fetched, std::vector<int32_t>{77});
  shell().EndMatchViewer();
  EXPECT_FALSE(viewerView.ActiveSelf());
}
