// The match viewer's three acts against canned replies: the fetch and its
// failures, the match screen's figures, names and rule, the entrances in
// order, the skips, and a showing after another starting clean.
#include <functional>
#include <string>
#include <vector>

#include "avatar/render_wrestler_avatar.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "platform/ui_driver.h"
#include "replay/render_show_image.h"
#include "viewer_fixture.h"

namespace RingTest {
namespace {

constexpr const char* kViewer = "matchViewerView/MatchViewer(Clone)/";

// What the match screen shows: its shown figures with their scale, and the names.
struct Figures {
  int shown = 0;
  std::vector<float> scales;
  std::string names;
};
Figures FiguresOn(const RenderMatchScreen& screen) {
  Figures f;
  for (const Ref<View>& slot : screen.avatars) {
    if (!slot->ActiveSelf()) continue;
    ++f.shown;
    f.scales.push_back(slot->scale.x);
  }
  for (const Ref<Text>& name : {screen.wrestlerName1, screen.wrestlerName2})
    if (name->GetView().ActiveSelf()) f.names += (f.names.empty() ? "" : " / ") + name->GetText();
  return f;
}

TEST_F(ViewerTest, AFailedFetchShowsTheErrorAndClosesTheViewer) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    std::string loader;  // the loader's last message
    int icon;
    std::string error;  // the error pop-up's message
  } cases[] = {
      {"a reply without the replay", R"({"status":0})", 200, MatchViewer::kLoading, 0, OpenErrorModal::kApology},
      {"a server error", "oops", 500, MatchViewer::kLoading, 0, OpenErrorModal::kApology},
      {"a refusal", R"({"status":-3,"message":"That match has not been fought yet."})", 200,
       "That match has not been fought yet.", 2, "That match has not been fought yet."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    views.shell->errorModal->HideModal();
    LetLoaderClose();
    Serve(c.body, c.status);
    Watch();
    EXPECT_EQ(LoaderText(), c.loader);
    EXPECT_EQ(LoaderIcon(), c.icon);
    EXPECT_EQ(ErrorText(), c.error);
    EXPECT_FALSE(ViewerShown());
    EXPECT_EQ(Act(), "none");
  }
  EXPECT_EQ(peer.Field(kDetails, "match_id"), "77");
}

TEST_F(ViewerTest, TheMatchScreenStandsItsEntrantsByTheirNumber) {
  struct Case {
    int entrants;
    Figures expected;
  } cases[] = {
      {2, {2, {1.5f, 1.5f}, "Ace / Blaze"}},
      {4, {4, {1, 1, 1, 1}, ""}},
      {6, {6, {1, 1, 1, 1, 1, 1}, ""}},
      {7, {0, {}, ""}},
      {3, {3, {1, 1, 1}, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entrants) + " entrants");
    Serve(Replay().Entrants(c.entrants).Script({Start(), End(11)}));
    Watch();
    EXPECT_EQ(LoaderText(), MatchViewer::kLoaded);
    EXPECT_EQ(LoaderIcon(), 1);
    ASSERT_EQ(Act(), "screen");
    Figures f = FiguresOn(*screen);
    EXPECT_EQ(f.shown, c.expected.shown);
    EXPECT_EQ(f.scales, c.expected.scales);
    EXPECT_EQ(f.names, c.expected.names);
    EXPECT_EQ(screen->matchTypeText->GetText(), "Match");
    // Unlike the ring, the match screen draws each entrant's title.
    for (int i = 0; i < f.shown; ++i)
      EXPECT_EQ(screen->avatars[static_cast<size_t>(i)]->GetComponent<RenderWrestlerAvatar>()->isChampion, 1);
    EXPECT_EQ(screen->renderShowImage->showID, 2);
    EXPECT_TRUE(screen->renderShowImage->showImages[1]->ActiveSelf());
    views.shell->EndMatchViewer();
  }
}

TEST_F(ViewerTest, EachEntrantWalksInInOrderAndTheRingFollows) {
  Serve(Replay().Entrants(3).Script({Start(), End(12)}));
  Watch();
  // 5 s of the match screen, then 3 s for each entrant.
  const std::pair<double, std::string> timeline[] = {
      {4.9, "screen"},      {5.0, "entrance Ace"},  {7.9, "entrance Ace"}, {8.0, "entrance Blaze"},
      {11.0, "entrance Cruz"}, {13.9, "entrance Cruz"}, {14.0, "ring"},
  };
  for (const auto& [at, act] : timeline) {
    At(at);
    EXPECT_EQ(Act(), act) << "at " << at << " s";
  }
  EXPECT_EQ(viewer->entranceCount, 4);
  // The entrance draws each entrant's title, as the match screen does.
  EXPECT_EQ(entrance->avatar->isChampion, 1);
  EXPECT_EQ(entrance->wrestlerName->GetText(), "Cruz");

  // The player ends on the winner screen; its button closes the viewer.
  At(14.6);
  ASSERT_TRUE(Shown(ring->winnerScreen));
  UiDriver ui(app);
  ASSERT_TRUE(ui.Tap(std::string(kViewer) + "matchRing/winnerScreen/TriggerEndOfMatch"));
  EXPECT_FALSE(ViewerShown());
  EXPECT_FALSE(Shown(viewer->matchRing));
}

TEST_F(ViewerTest, ASkippedWaitNeverFiresLater) {
  Serve(Replay().Entrants(2).Script({Start(), End(11)}));
  Watch();
  UiDriver ui(app);
  At(1.0);
  ASSERT_TRUE(ui.Tap(std::string(kViewer) + "matchScreen/SkipMatchScreen"));
  EXPECT_EQ(Act(), "entrance Ace");
  // The match screen's 5 s would have ended here; the entrance's own 3 s
  // count from the skip.
  At(3.9);
  EXPECT_EQ(Act(), "entrance Ace");
  At(4.0);
  EXPECT_EQ(Act(), "entrance Blaze");
  ASSERT_TRUE(ui.Tap(std::string(kViewer) + "entranceWay/SkipEntrance"));
  EXPECT_EQ(Act(), "ring");
  // A skip with no wait pending moves nothing on.
  entrance->SkipEntrance();
  screen->SkipMatchScreen();
  EXPECT_EQ(Act(), "ring");
  EXPECT_EQ(viewer->entranceCount, 3);
  At(20);
  EXPECT_TRUE(Shown(ring->winnerScreen)) << "no stale wait restarted anything";
}

TEST_F(ViewerTest, AMatchWithoutEntriesGoesFromTheScreenStraightToTheRing) {
  Serve(Replay().Entrants(0).Script({Start(), End(11)}));
  Watch();
  EXPECT_EQ(FiguresOn(*screen).shown, 0);
  At(4.9);
  EXPECT_EQ(Act(), "screen");
  At(5.0);
  EXPECT_EQ(Act(), "ring");
}

TEST_F(ViewerTest, TheRuleFollowsTheWinConditionAndAnUnknownOneKeepsTheLast) {
  const std::pair<int, std::string> cases[] = {
      {1, "This match will be decided by Pinfall or Submission."},
      {2, "This match will be decided by throwing all the opponents over the top rope until one wrestler remains."},
      {3, "This match will be decided by Pinfall only."},
      {4, "This match will be decided by Submission only."},
      {5, "This match will be decided by escaping the cage first."},
      {6, "This match will be decided by escaping the cage first."},
      {0, "This match will be decided by escaping the cage first."},
  };
  for (const auto& [condition, rule] : cases) {
    Serve(Replay().WinCondition(condition).Script({Start(), End(11)}));
    Watch();
    EXPECT_EQ(screen->winConditionText->GetText(), rule) << "win condition " << condition;
    views.shell->EndMatchViewer();
  }
}

TEST_F(ViewerTest, AShowingAfterAnotherStartsCleanFromTheFirstEntrant) {
  Serve(Replay().Entrants(4).Script({Start(), End(11)}));
  Watch();
  At(5.0 + 3 * 2 + 1);  // the third entrant is walking in
  EXPECT_EQ(Act(), "entrance Cruz");
  // The player leaves (the shell closes the viewer) and watches a pair.
  views.shell->EndMatchViewer();
  Serve(Replay().Entrants(2).Script({Start(), End(11)}));
  Watch();
  EXPECT_EQ(Act(), "screen");
  Figures f = FiguresOn(*screen);
  EXPECT_EQ(f.shown, 2);
  EXPECT_EQ(f.names, "Ace / Blaze");
  EXPECT_EQ(viewer->entranceCount, 0);
  At(5.0);
  EXPECT_EQ(Act(), "entrance Ace");
  At(8.0);
  EXPECT_EQ(Act(), "entrance Blaze");
  At(11.0);
  EXPECT_EQ(Act(), "ring");
}

TEST_F(ViewerTest, AnEntryWithoutItsWrestlerIsPassedOverWithAWarning) {
  Serve(Replay().Entrants(3).WithoutWrestler(1).Script({Start(), End(11)}));
  Watch();
  EXPECT_EQ(FiguresOn(*screen).shown, 2);
  At(5.0);
  EXPECT_EQ(Act(), "entrance Ace");
  At(8.0);
  EXPECT_EQ(Act(), "entrance (nobody)");
  app.RunFrame(app.Now() + app.FrameStep());
  EXPECT_EQ(Act(), "entrance Cruz") << "the empty entrance ends in the next frame";
  EXPECT_EQ(log.Messages(LogLevel::Warning).front(), "An entrance has no wrestler to show; the next one follows.");
}

}  // namespace
}  // namespace RingTest

namespace RingTest {
namespace {

// Each intro screen on its own, with nothing bound that would hide it: a skip
// finishes it once, and its stopped wait never finishes it again.
TEST(IntroScreens, ASkipFinishesOnceAndTheStoppedWaitNeverFires) {
  App app;
  app.targetFrameRate = 10;
  LogCapture log;
  Log::SetEchoToStderr(false);
  View& root = app.SceneRoot();
  auto& matchScreen = root.CreateChild("matchScreen").AddComponent<RenderMatchScreen>();
  matchScreen.matchReplay = Replay().Entrants(2).Build();
  auto& entrance = root.CreateChild("entranceWay").AddComponent<RenderEntranceWay>();
  entrance.wrestler = matchScreen.getMatchEntryWrestler(0);

  struct Case {
    const char* what;
    std::function<void()> render, skip;
    Events::Event& finished;
    double seconds;
  } cases[] = {
      {"match screen", [&] { matchScreen.Render(); }, [&] { matchScreen.SkipMatchScreen(); },
       matchScreen.OnFinishedMatchScreen, RenderMatchScreen::kSeconds},
      {"entrance", [&] { entrance.Render(); }, [&] { entrance.SkipEntrance(); }, entrance.OnFinishedEntranceScreen,
       RenderEntranceWay::kSeconds},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    int finished = 0;
    c.finished.AddListener([&finished] { ++finished; });
    c.render();
    app.Advance(c.seconds - 0.1);
    EXPECT_EQ(finished, 0);
    app.Advance(0.1);
    EXPECT_EQ(finished, 1) << "unskipped, it finishes after its time";
    c.render();
    app.Advance(1);
    c.skip();
    EXPECT_EQ(finished, 2);
    c.skip();
    app.Advance(2 * c.seconds);
    EXPECT_EQ(finished, 2) << "a second skip and the stopped wait finish nothing";
    // Rendering again while a wait is pending replaces it: one finish.
    c.render();
    app.Advance(1);
    c.render();
    app.Advance(2 * c.seconds);
    EXPECT_EQ(finished, 3);
  }
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 0u);
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace RingTest
