/*
 * Builds the whole shell in code and loads it as a scene for each test. BuildShell creates the
 * views, adds the components and cross-links them through GameManager's fields, then returns
 * pointers to the parts that tests inspect. The counting classes stand behind the templates, so
 * opening a screen leaves a number to check where the real one would fetch or draw. ShellTest
 * registers the builder and loads it, after which tests move time only through the manual clock.
 */
#pragma once
// A bare "Main" for shell tests: a GameManager with its loader, error pop-up,
// banner, header, Panel and tab bar built from plain views, on a manual clock.
#include <gtest/gtest.h>

#include <string>

#include "core/error_modal.h"
#include "core/game_manager.h"
#include "core/in_app_notifications_modal.h"
#include "core/loader_modal.h"
#include "core/opened_screens.h"
#include "core/tabs_component.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/text.h"

// A screen that counts the steps the shell and the openers run on it.
template <class Base>
class CountingScreen : public Base {
 public:
  int renders = 0;
  void Render() override { ++renders; }
};

// Replaces the news fetch with a counter, so an opened inbox needs no server.
class CountingInbox : public InboxComponentBase {
 public:
  int loads = 0;
  void AttemptGetMyNews() override { ++loads; }
};

class CountingStore : public StoreComponentBase {
 public:
  int loads = 0;
  void AttemptGetGearPacks() override { ++loads; }
};

// Plain pointers into the scene tree, owning nothing. They hold only for the scene they were built
// in, so each load of "Main" must fill them again.
struct ShellViews {
  GameManager* shell = nullptr;
  TabsComponent* tabs = nullptr;
  View* panel = nullptr;
  View* tabContainer = nullptr;
};

// Builds the shell under `root`. The pop-ups' components sit on hosts that
// stay active, the pop-ups themselves are hidden children, as in the game.
inline ShellViews BuildShell(View& root) {
  ShellViews out;
  View& shellView = root.CreateChild("GameManager");
  // Added before the views it refers to exist. That works because its start step waits for the
  // first frame, by which time every field below is set.
  GameManager& gm = shellView.AddComponent<GameManager>();
  out.shell = &gm;

  View& header = root.CreateChild("Header");
  gm.inboxComp = header.CreateChild("inboxComp");
  gm.newNewsNote = gm.inboxComp->CreateChild("newNewsNote");
  gm.seasonWeekComp = header.CreateChild("seasonWeekComp");
  gm.seasonText = gm.seasonWeekComp->CreateChild("seasonText").AddComponent<Text>();
  gm.weekText = gm.seasonWeekComp->CreateChild("weekText").AddComponent<Text>();

  out.panel = &root.CreateChild("Panel");
  gm.Panel = out.panel;

  View& loaderHost = root.CreateChild("LoaderModal");
  LoaderModal& lm = loaderHost.AddComponent<LoaderModal>();
  lm.loader = loaderHost.CreateChild("loader");
  lm.loaderText = lm.loader->CreateChild("loaderText").AddComponent<Text>();
  lm.loaderIcon = lm.loader->CreateChild("loaderIcon");
  lm.loaderCheck = lm.loader->CreateChild("loaderCheck");
  lm.loaderErrorIcon = lm.loader->CreateChild("loaderErrorIcon");
  lm.loader->SetActive(false);
  // `loader` is the child that is shown and hidden, while `loaderModal` is the component on the
  // active host; the error pop-up and the banner follow the same pairing.
  gm.loader = lm.loader;
  gm.loaderModal = lm;

  View& errorHost = root.CreateChild("ErrorModal");
  ErrorModal& em = errorHost.AddComponent<ErrorModal>();
  em.modal = errorHost.CreateChild("modal");
  em.modalText = em.modal->CreateChild("modalText").AddComponent<Text>();
  em.modal->SetActive(false);
  gm.errorView = em.modal;
  gm.errorModal = em;

  View& bannerHost = root.CreateChild("InAppNotificationsModal");
  InAppNotificationsModal& nm = bannerHost.AddComponent<InAppNotificationsModal>();
  nm.modal = bannerHost.CreateChild("modal");
  nm.modalTitle = nm.modal->CreateChild("modalTitle").AddComponent<Text>();
  nm.modalText = nm.modal->CreateChild("modalText").AddComponent<Text>();
  nm.modal->SetActive(false);
  gm.inAppNotificationsView = nm.modal;
  gm.inAppNotificationsModal = nm;

  View& tabBar = root.CreateChild("tabsComp");
  gm.tabsComp = tabBar;
  TabsComponent& tabs = tabBar.AddComponent<TabsComponent>();
  out.tabs = &tabs;
  // A sibling of Panel rather than its child, so clearing Panel's clones leaves the open tab
  // screen alone.
  out.tabContainer = &root.CreateChild("TabContent");
  tabs.ParentUIContainer = out.tabContainer;
  tabs.WrestlersTabSelected = tabBar.CreateChild("WrestlersTabSelected");
  tabs.TrainTabSelected = tabBar.CreateChild("TrainTabSelected");
  tabs.StoreTabSelected = tabBar.CreateChild("StoreTabSelected");
  tabs.CommunityTabSelected = tabBar.CreateChild("CommunityTabSelected");
  // The wrestlers tab gets an empty screen, as nothing here counts its steps.
  tabs.WrestlersComponentTemplate = Template("WrestlersComponent", [](View&) {});
  tabs.TrainComponentTemplate = Template("TrainComponent", [](View& v) {
    v.AddComponent<CountingScreen<TrainComponentBase>>();
  });
  tabs.StoreComponentTemplate = Template("StoreComponent", [](View& v) { v.AddComponent<CountingStore>(); });
  tabs.CommunityComponentTemplate = Template("CommunityComponent", [](View& v) {
    v.AddComponent<CountingScreen<CommunityComponentBase>>();
  });
  gm.inboxTemplate = Template("InboxComponent", [](View& v) { v.AddComponent<CountingInbox>(); });
  return out;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    app.RegisterScene("Main", [this](View& root) { views = BuildShell(root); });
    // Runs the builder at once but no frame yet, so a test can still add listeners before the
    // shell's start step.
    app.LoadScene("Main");
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // Runs the frame loop up to `seconds` after the clock's zero.
  void AdvanceTo(double seconds) { app.Advance(seconds - TicksToSeconds(app.Now())); }
  // An empty reference counts as not shown, and so does an active view under a hidden parent.
  bool Shown(const Ref<View>& v) const { return v && v->ActiveInHierarchy(); }
  // Looks the shell up through `views` each time, so it follows a reload of "Main".
  GameManager& shell() { return *views.shell; }
  LoaderModal& loader() { return *views.shell->loaderModal; }

  // Declared before `app` and so destroyed after it, which keeps the capture in place while the
  // scene is torn down.
  LogCapture log;
  App app;
  ShellViews views;
};
