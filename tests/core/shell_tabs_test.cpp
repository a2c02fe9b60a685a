/*
 * Drives TabsComponent through the fixture's views and checks what a tab change leaves behind:
 * which marker is shown, which screen clone sits in the tab container, and the number kept in
 * lastTab. ShownMarkers turns the four markers into a list of names, so one comparison catches
 * both a missing marker and an extra one. Besides the plain changes, the tests cover a repeated
 * tab number, a missing container and a template without a screen component.
 */
#include "shell_fixture.h"

namespace {
std::vector<std::string> ShownMarkers(TabsComponent& t) {
  std::vector<std::string> out;
  for (auto* m : {&t.WrestlersTabSelected, &t.TrainTabSelected, &t.StoreTabSelected, &t.CommunityTabSelected})
    if ((*m)->ActiveSelf()) out.push_back((*m)->Name());
  return out;
}
}  // namespace

TEST_F(ShellTest, EachTabShowsItsMarkerClonesItsScreenAndRunsItsFirstStep) {
  struct Case {
    int tab;
    std::string marker, clone;
    bool inboxSeasonShown;
  };
  TabsComponent& tabs = *views.tabs;
  // The cases share one TabsComponent, so each change starts from the tab before it. 7 follows 1
  // and must still be recorded as lastTab 7, although both give the roster's marker and clone.
  for (const Case& c : {Case{4, "CommunityTabSelected", "CommunityComponent(Clone)", true},
                        Case{3, "StoreTabSelected", "StoreComponent(Clone)", false},
                        Case{2, "TrainTabSelected", "TrainComponent(Clone)", true},
                        Case{1, "WrestlersTabSelected", "WrestlersComponent(Clone)", true},
                        Case{7, "WrestlersTabSelected", "WrestlersComponent(Clone)", true}}) {
    SCOPED_TRACE(c.tab);
    tabs.ChangeTab(c.tab);
    EXPECT_EQ(tabs.lastTab, c.tab);
    EXPECT_EQ(ShownMarkers(tabs), std::vector<std::string>{c.marker});
    ASSERT_EQ(views.tabContainer->ChildCount(), 1u) << "the previous tab's screen is gone";
    View* screen = views.tabContainer->Child(0);
    EXPECT_EQ(screen->Name(), c.clone);
    EXPECT_EQ(Shown(shell().inboxComp), c.inboxSeasonShown);
    EXPECT_EQ(Shown(shell().seasonWeekComp), c.inboxSeasonShown);
    // The lookup gives null on the other tabs' screens, so a count is checked only where the clone
    // carries that component. A count of 1 means the first step ran exactly once.
    if (auto* s = screen->GetComponent<CountingScreen<CommunityComponentBase>>()) {
      EXPECT_EQ(s->renders, 1);
    }
    if (auto* s = screen->GetComponent<CountingScreen<TrainComponentBase>>()) {
      EXPECT_EQ(s->renders, 1);
    }
    if (auto* s = screen->GetComponent<CountingStore>()) {
      EXPECT_EQ(s->loads, 1);
    }
  }
}

TEST_F(ShellTest, TheTabShownIsNotRebuiltButZeroCountsAsItsOwnTab) {
  TabsComponent& tabs = *views.tabs;
  tabs.GoDefault();
  View* first = views.tabContainer->Child(0);
  tabs.ChangeTab(1);
  EXPECT_EQ(views.tabContainer->Child(0), first) << "the same tab again does nothing";
  // Tabs are told apart by number, not by the screen they show: 1 to 1 keeps the view, while 1 to
  // 0 and 0 to 1 each destroy the old roster and build another.
  tabs.ChangeTab(0);
  EXPECT_EQ(tabs.lastTab, 0);
  EXPECT_TRUE(first->IsDestroyed()) << "0 rebuilds the roster tab";
  View* second = views.tabContainer->Child(0);
  tabs.ChangeTab(1);
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(tabs.lastTab, 1);
}

TEST_F(ShellTest, TabsWithoutAContainerWarnAndChangeNothing) {
  TabsComponent& tabs = *views.tabs;
  tabs.ParentUIContainer.Reset();
  tabs.ChangeTab(2);
  // No tab has been opened in this test, so -1 means the refused 2 was not recorded.
  EXPECT_EQ(tabs.lastTab, -1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Parent not set, and default GameManager parent unavailable."));
  EXPECT_EQ(views.panel->ChildCount(), 0u) << "no fallback to Panel here";
}

TEST_F(ShellTest, TabWhoseScreenIsStillAFrameIsPlacedAsItIs) {
  TabsComponent& tabs = *views.tabs;
  tabs.StoreComponentTemplate = Template("StoreFrame", [](View& v) { v.CreateChild("Title"); });
  tabs.ChangeTab(3);
  ASSERT_EQ(views.tabContainer->ChildCount(), 1u);
  EXPECT_NE(views.tabContainer->Child(0)->Find("Title"), nullptr);
}
