// Watching matches of the local server: a fought match of each win condition
// fetched, played to its winner and closed; the skips reaching the ring at
// once; and a four-entrant match followed by a pair, the second showing two
// figures and two entrances; and the moments of a match as a player sees them
// (drawn into RINGVALE_SHOT_DIR when it is set). A fresh world has fought
// matches already; the calendar runs on until every kind asked for has been fought.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "e2e_fixture.h"
#include "gameserver/world.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "replay/match_viewer.h"
#include "replay/render_entrance_way.h"
#include "replay/render_match.h"
#include "replay/render_match_screen.h"
#include "replay/win_condition_text.h"

namespace {
const std::string kViewer = "matchViewerView/MatchViewer(Clone)";
const std::string kScreen = kViewer + "/matchScreen";
const std::string kEntrance = kViewer + "/entranceWay";
const std::string kRing = kViewer + "/matchRing";
const std::string kWinner = kRing + "/winnerScreen";
}  // namespace

class ViewerGameTest : public GameTest {
 protected:
  // A fought match whose slot has `winCondition`, running the calendar on a
  // game week at a time until there is one (0 if none within a season).
  template <class Arg>
  int32_t FoughtMatch(const std::string& where, Arg arg) {
    for (int week = 0; week < 52; ++week) {
      int64_t id = 0;
      {
        std::lock_guard<std::mutex> lock(server_->world().Lock());
        id = server_->world().db().ScalarInt(0, "SELECT m.id FROM matches m JOIN show_match_types t ON t.id = "
                                                "m.show_match_type_id WHERE m.completed = 1 AND " + where +
                                                " ORDER BY m.id LIMIT 1", arg);
      }
      if (id) return static_cast<int32_t>(id);
      RunServerCalendar(12 * 3600);
    }
    return 0;
  }
  int32_t MatchOfCondition(int winCondition) { return FoughtMatch("t.win_condition = ?", winCondition); }
  // A fought match whose script holds `step` (a piece of its JSON text).
  int32_t MatchWith(const std::string& step) { return FoughtMatch("m.script LIKE ?", "%" + step + "%"); }
  int32_t MatchOfEntrants(int entrants) {
    return FoughtMatch("(SELECT COUNT(*) FROM match_entries e WHERE e.match_id = m.id) = ?", entrants);
  }
  int Entrants(int32_t match) {
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    return static_cast<int>(
        server_->world().db().ScalarInt(0, "SELECT COUNT(*) FROM match_entries WHERE match_id = ?", match));
  }

  // The acts' time: 5 s of the match screen and 3 s an entrant. Each act's
  // wait starts in the frame after the last one ended, so at 60 frames a
  // second the acts may run a frame late each.
  void PassTheActs(int entrants) {
    Pass(RenderMatchScreen::kSeconds + RenderEntranceWay::kSeconds * entrants + (entrants + 1) * kFrame);
  }
  static constexpr double kFrame = 1.0 / 60;

  MatchViewer& Viewer() const { return *app_->FindView(kViewer)->GetComponent<MatchViewer>(); }
  // As a screen does: the shell shows the viewer for the match and fetches it.
  void Watch(int32_t match) {
    GameManager::Instance()->CallMatchViewer(match);
    Pass(0);
  }
  // Plays the ring on to the winner screen (a match lasts a few minutes of game).
  bool PlayToWinner() {
    return app_->AdvanceUntil([this] { return Visible(kWinner); }, 1800);
  }
  // Counts the entrances seen, frame by frame, with the wrestler each showed.
  void CountEntrances() {
    app_->AddHook(FramePhase::Draw, [this] {
      View* entrance = app_->FindView(kEntrance);
      const std::string name = entrance && entrance->ActiveInHierarchy() ? TextAt(kEntrance + "/namePlate/wrestlerName") : "";
      if (!name.empty() && name != lastEntrant_) entrants.push_back(name);
      lastEntrant_ = name;
    });
  }
  std::vector<std::string> entrants;

  // Runs the game until `shown` holds (a step of the match comes up), then
  // `settle` seconds more, so the motion that brought it in has ended.
  bool Reach(const std::function<bool()>& shown, double settle = 0.4) {
    if (!app_->AdvanceUntil(shown, 1800)) return false;
    Pass(settle);
    return true;
  }
  bool AnyFigure(const char* part) const {
    for (int i = 1; i <= 8; ++i)
      if (Visible(kRing + "/wrestlersWrap/wrestlersContentBox/Wrestler" + std::to_string(i) + "/" + part)) return true;
    return false;
  }
  View* FigureWith(const char* part) const {
    for (int i = 1; i <= 8; ++i) {
      const std::string figure = kRing + "/wrestlersWrap/wrestlersContentBox/Wrestler" + std::to_string(i);
      if (Visible(figure + "/" + part)) return app_->FindView(figure);
    }
    return nullptr;
  }
  // The figure stands wholly on the screen.
  static bool InView(const View* figure) {
    return figure && figure->worldRect.x >= 0 && figure->worldRect.x + figure->worldRect.w <= kCanvasWidth;
  }
  std::string Message() const { return TextAt(kRing + "/eliminationTextWrap/eliminationText"); }

 private:
  std::string lastEntrant_;
};

TEST_F(ViewerGameTest, AMatchOfEachWinConditionPlaysToItsWinnerAndCloses) {
  EnterMain();
  for (int condition = 1; condition <= 5; ++condition) {
    SCOPED_TRACE("win condition " + std::to_string(condition));
    const int32_t match = MatchOfCondition(condition);
    ASSERT_NE(match, 0) << "a season of shows fights every win condition";
    const int warnings = static_cast<int>(log.Messages(LogLevel::Warning).size());
    Watch(match);
    ASSERT_TRUE(Visible(kScreen)) << ui_->DumpTree();
    EXPECT_EQ(TextAt("LoaderModal/loader/Panel/Message"), MatchViewer::kLoaded);
    EXPECT_EQ(TextAt(kScreen + "/winConditionText"), WinConditionText(condition));
    EXPECT_FALSE(TextAt(kScreen + "/matchTypeText").empty());
    const int entrants = Entrants(match);
    Pass(RenderMatchScreen::kSeconds + RenderEntranceWay::kSeconds * entrants - kFrame);
    EXPECT_FALSE(Visible(kRing));
    PassTheActs(entrants);
    ASSERT_TRUE(Visible(kRing)) << "the ring after 5 s and 3 s an entrant";
    ASSERT_TRUE(PlayToWinner()) << ui_->DumpTree() << "\n" << log.Messages(LogLevel::Warning).size();
    EXPECT_FALSE(TextAt(kWinner + "/WinnerNamePlate/WinnerName").empty());
    Tap(kWinner + "/TriggerEndOfMatch");
    EXPECT_FALSE(Visible("matchViewerView"));
    EXPECT_EQ(static_cast<int>(log.Messages(LogLevel::Warning).size()), warnings) << "the script played in full";
    Pass(2.5);  // the loader closes
  }
}

TEST_F(ViewerGameTest, SkippingTheMatchScreenAndEachEntranceReachesTheRingAtOnce) {
  EnterMain();
  const int32_t match = MatchOfEntrants(4);
  ASSERT_NE(match, 0);
  Watch(match);
  ASSERT_TRUE(Visible(kScreen));
  const Ticks start = app_->Now();
  Tap(kScreen + "/SkipMatchScreen");
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Visible(kEntrance)) << "entrance " << i;
    EXPECT_EQ(Viewer().renderEntranceWay->wrestler, Viewer().renderMatchScreen->getMatchEntryWrestler(i));
    Tap(kEntrance + "/SkipEntrance");
  }
  EXPECT_TRUE(Visible(kRing));
  EXPECT_FALSE(Visible(kEntrance));
  EXPECT_EQ(app_->Now(), start) << "no game time passed";
}

TEST_F(ViewerGameTest, AFourEntrantMatchThenAPairShowsTwoFiguresAndTwoEntrances) {
  EnterMain();
  const int32_t four = MatchOfEntrants(4), pair = MatchOfEntrants(2);
  ASSERT_TRUE(four && pair);
  CountEntrances();
  Watch(four);
  ASSERT_TRUE(Visible(kScreen + "/avatars/Avatar4"));
  EXPECT_FALSE(Visible(kScreen + "/wrestlerName1"));
  PassTheActs(4);
  ASSERT_TRUE(Visible(kRing));
  EXPECT_EQ(entrants.size(), 4u);
  ASSERT_TRUE(PlayToWinner());
  Tap(kWinner + "/TriggerEndOfMatch");

  entrants.clear();
  Watch(pair);
  ASSERT_TRUE(Visible(kScreen));
  int figures = 0;
  for (const Ref<View>& slot : Viewer().renderMatchScreen->avatars) figures += slot->ActiveSelf();
  EXPECT_EQ(figures, 2);
  EXPECT_TRUE(Visible(kScreen + "/wrestlerName1"));
  EXPECT_TRUE(Visible(kScreen + "/wrestlerName2"));
  PassTheActs(2);
  ASSERT_TRUE(Visible(kRing));
  ASSERT_EQ(entrants.size(), 2u);
  EXPECT_EQ(entrants[0], TextAt(kScreen + "/wrestlerName1"));
  EXPECT_EQ(entrants[1], TextAt(kScreen + "/wrestlerName2"));
}

// The moments of a match a player sees, each reached as it comes up in a
// match of the local server (and drawn for RINGVALE_SHOT_DIR): the match
// screen, an entrance, a move's card and then its damage number, a pin
// count, an escape from the cage, an elimination over the top rope, and the
// winner screen.
TEST_F(ViewerGameTest, TheMomentsOfAMatchComeUpInTurn) {
  EnterMain();
  // Each frame is laid out as the window's renderer lays it out, so the ring
  // knows where its figures stand.
  app_->AddHook(FramePhase::Draw, [this] { ApplyLayout(app_->SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight}); });
  const int32_t pinfall = MatchWith(R"("type":"pin")"), cage = MatchWith(R"("type":"escape")"),
                royal = MatchWith(R"("out":true)");
  ASSERT_TRUE(pinfall && cage && royal);

  Watch(pinfall);
  Pass(2.5);  // the loader has closed
  ASSERT_TRUE(Visible(kScreen + "/avatars/Avatar1"));
  Screenshot("viewer_match_screen.png");
  Pass(RenderMatchScreen::kSeconds - 2.5 + 0.5);
  ASSERT_TRUE(Visible(kEntrance + "/avatarGO"));
  EXPECT_FALSE(TextAt(kEntrance + "/namePlate/wrestlerName").empty());
  Screenshot("viewer_entrance.png");
  while (Visible(kEntrance)) Tap(kEntrance + "/SkipEntrance");
  ASSERT_TRUE(Visible(kRing));
  ASSERT_TRUE(Reach([this] { return AnyFigure("MoveCard") && Message().find(" hits ") != std::string::npos; }));
  EXPECT_TRUE(InView(AnyFigure("MoveCard") ? FigureWith("MoveCard") : nullptr)) << "the ring follows the action";
  Screenshot("viewer_move_card.png");
  ASSERT_TRUE(Reach([this] { return AnyFigure("Damage"); }));
  EXPECT_FALSE(Visible(kRing + "/eliminationTextWrap")) << "the message leaves as the number comes";
  Screenshot("viewer_move_damage.png");
  ASSERT_TRUE(Reach([this] { return Visible(kRing + "/PinWrap/Count2"); }, 0.2));
  EXPECT_TRUE(AnyFigure("MoveCard")) << "the pin card on the pinned wrestler";
  Screenshot("viewer_pin_count.png");
  ASSERT_TRUE(Reach([this] { return Visible(kWinner); }));
  Screenshot("viewer_winner.png");
  Tap(kWinner + "/TriggerEndOfMatch");

  Watch(cage);
  Tap(kScreen + "/SkipMatchScreen");
  while (Visible(kEntrance)) Tap(kEntrance + "/SkipEntrance");
  EXPECT_TRUE(Visible(kRing + "/cageFront"));
  ASSERT_TRUE(Reach([this] { return Visible(kRing + "/EscapeWrap/EscapeAttemptText"); }));
  EXPECT_NE(Message().find(" is trying to escape!"), std::string::npos) << Message();
  Screenshot("viewer_escape.png");
  ASSERT_TRUE(Reach([this] { return Visible(kWinner); }));
  Tap(kWinner + "/TriggerEndOfMatch");

  Watch(royal);
  Tap(kScreen + "/SkipMatchScreen");
  while (Visible(kEntrance)) Tap(kEntrance + "/SkipEntrance");
  ASSERT_TRUE(Reach([this] { return Message().find(" is trying to eliminate ") != std::string::npos; }));
  EXPECT_TRUE(InView(FigureWith("MoveCard"))) << "the elimination card, in view";
  Screenshot("viewer_elimination_attempt.png");
  ASSERT_TRUE(Reach([this] { return Message().find(" has been eliminated!") != std::string::npos; }, 0.1));
  Screenshot("viewer_elimination.png");
  ASSERT_TRUE(Reach([this] { return Visible(kWinner); }));
  Tap(kWinner + "/TriggerEndOfMatch");
  EXPECT_FALSE(Visible("matchViewerView"));
}
