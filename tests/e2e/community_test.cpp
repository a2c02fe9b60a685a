// The community tab and the standings against the local server: a fresh
// world's champions, show slots and banner; a show's details from its slot;
// both title histories (the world one with its contender), opened twice;
// replays of the reign that made each champion and, once the calendar has
// run the season to Junk Wars, of its title match; and the standings switched
// between players and wrestlers, wins and earnings. The viewer is a recorder
// (playing a match is the viewer's own test). Set RINGVALE_SHOT_DIR to keep
// screenshots.
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/opened_screens.h"
#include "e2e_fixture.h"
#include "recording_viewer.h"
#include "gameserver/world.h"
#include "models/show.h"
#include "platform/render/screenshot.h"
#include "platform/view.h"
#include "scenes/kit/renderer_look.h"
#include "screens/community/community_component.h"
#include "screens/shows/show_card_details_component.h"

namespace {
const std::string kTab = "TabContent/CommunityComponent(Clone)";
const std::string kWorldModal = kTab + "/worldChampionHistoryModal";
const std::string kBattleModal = kTab + "/battleChampionHistoryModal";
// Starts with a slash because it is appended to either modal's path; both histories lay out their
// reigns the same way.
const std::string kReigns = "/Panel/Body/RenderChampHistories/Content";
const std::string kStandings = "Panel/StandingsComponent(Clone)";
const std::string kStandingsBody = kStandings + "/Frame/Body";

}  // namespace

class CommunityGameTest : public GameTest {
 protected:
  void EnterWithViewer() {
    EnterMain();
    // With the recorder in place, a match button adds its match id to viewer->fetched instead of
    // playing the match. The test that needs real playback calls EnterMain alone, and viewer stays
    // null there.
    viewer = RecordingViewer::Install();
    ASSERT_NE(viewer, nullptr);
  }
  void OpenCommunity() {
    Tap("tabsComp/Tabs/CommunityTab");
    ASSERT_TRUE(Visible(kTab)) << ui_->DumpTree();
  }
  // Rows cloned from one template share its name; each gets its place
  // appended ("ChampionshipHistory(Clone) 2") for a path to tap it by.
  std::vector<std::string> Rows(const std::string& content) const {
    std::vector<std::string> paths;
    View* list = app_->FindView(content);
    // A missing list gives the same result as an empty one, so tests that go on to use a row
    // assert first that there are some.
    if (!list) return paths;
    std::vector<View*> rows = list->Children();
    for (size_t i = 0; i < rows.size(); ++i) {
      // A space in the name marks a row as already numbered, so a second call on the same rows
      // does not turn "X 2" into "X 2 2". The new name is set on the live view, which is what
      // makes the returned path lead to that one row.
      if (rows[i]->Name().find(' ') == std::string::npos) rows[i]->SetName(rows[i]->Name() + " " + std::to_string(i + 1));
      paths.push_back(rows[i]->Path());
    }
    return paths;
  }
  int64_t Scalar(const std::string& sql, int64_t arg = 0) {
    // The lock is held for this one query and released on return. In NameOf(Holder(title)) the
    // inner call therefore finishes before NameOf locks in turn. A caller must not hold the lock
    // already, since one thread cannot take a std::mutex twice.
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    return server_->world().db().ScalarInt(-1, sql, arg);
  }
  std::string NameOf(int64_t wrestlerId) {
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    auto q = server_->world().db().Run("SELECT name FROM wrestlers WHERE id = ?", wrestlerId);
    // An id with no row gives an empty name.
    return q.Next() ? q.Text(0) : std::string();
  }
  int64_t Holder(int title) {
    // A reign without an end date is the current one, so its wrestler is the title's holder.
    return Scalar("SELECT wrestler_id FROM championship_history WHERE championship_id = ? AND end_date IS NULL", title);
  }
  int64_t CurrentReignMatch(int title) {
    // Reads the same open reign as Holder, but returns the match that began it.
    return Scalar("SELECT match_id FROM championship_history WHERE championship_id = ? AND end_date IS NULL", title);
  }
  // Neither lookup is checked for null, so this may be called only while the community tab is
  // open.
  const CommunityComponent& Screen() const { return *app_->FindView(kTab)->GetComponent<CommunityComponent>(); }
  void Screenshot(const std::string& file) {
    const char* dir = std::getenv("RINGVALE_SHOT_DIR");
    // An unset or empty variable skips the whole step, so ordinary runs write no image files. When
    // it is set, the directory is created if needed and a failed save fails the test.
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(SaveScreenshot(*app_, (std::filesystem::path(dir) / file).string(), 540, 960, RINGVALE_ASSET_DIR,
                               Theme::Look()));
  }

  RecordingViewer* viewer = nullptr;
};

TEST_F(CommunityGameTest, AFreshWorldShowsItsChampionsShowsAndBannerAndASlotOpensItsCard) {
  EnterWithViewer();
  OpenCommunity();
  // The expected name comes from the database, so the check holds whichever wrestler the world
  // made champion.
  EXPECT_EQ(TextAt(kTab + "/WorldChampion/worldChampionNameText"), NameOf(Holder(GameServer::Catalogue::kWorldTitle)));
  EXPECT_EQ(TextAt(kTab + "/BattleChampion/battleChampionNameText"), NameOf(Holder(GameServer::Catalogue::kBattleTitle)));
  EXPECT_TRUE(Visible(kTab + "/WorldChampion/worldChampionAvatar"));
  EXPECT_FALSE(Visible(kTab + "/WorldChampion/worldChampionVacant"));
  EXPECT_TRUE(Visible(kTab + "/BigShow/bigShowBG1")) << "week 1 leads to Junk Wars";
  EXPECT_EQ(TextAt(kTab + "/BigShow/bigShowTitle"), "JUNK WARS");
  // "No show" is the text being ruled out, so all six slots, three upcoming and three recent, must
  // hold a show.
  for (const char* list : {"/UpcomingShows", "/RecentShows"})
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_NE(TextAt(kTab + list + "/Slot" + std::to_string(slot) + "/timesText"), "No show") << list << " " << slot;
  EXPECT_FALSE(Visible("LoaderModal/loader")) << "this screen shows no loader";

  // Index 1 is the second card and belongs to Slot2. Its id is taken before the tap, then compared
  // with the card the details screen opened for.
  const int32_t second = (*Screen().upcomingShowCards)[1]->id;
  Tap(kTab + "/UpcomingShows/Slot2/CallShowCardDetailsUpModal");
  ASSERT_TRUE(Visible("Panel/ShowCardDetailsComponent(Clone)"));
  EXPECT_EQ(app_->FindView("Panel/ShowCardDetailsComponent(Clone)")->GetComponent<ShowCardDetailsComponent>()->showCardID,
            second);
}

TEST_F(CommunityGameTest, BothHistoriesListTheirReignsOnceAndReplayTheMatchThatMadeEachChampion) {
  EnterWithViewer();
  OpenCommunity();
  // Read once before the loop, so both openings are measured against the same numbers.
  const int64_t worldReigns = Scalar("SELECT COUNT(*) FROM championship_history WHERE championship_id = ?", 1);
  const int64_t contender = Scalar("SELECT contender_wrestler_id FROM championships WHERE id = ?", 1);
  ASSERT_GT(contender, 0) << "a fresh world's world title has a contender";
  // The second opening catches rows left over from the first: three reigns would then be listed as
  // six.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    Tap(kTab + "/WorldChampion/ShowWorldChampionshipHistory");
    ASSERT_TRUE(Visible(kWorldModal));
    // The tab bar is hidden while the history is open and has to return when it closes.
    EXPECT_FALSE(Visible("tabsComp"));
    EXPECT_EQ(int64_t(Rows(kWorldModal + kReigns).size()), worldReigns);
    EXPECT_EQ(TextAt(kWorldModal + "/Panel/Body/worldChampRecap/worldChampRecapNameText"),
              NameOf(Holder(GameServer::Catalogue::kWorldTitle)));
    EXPECT_EQ(TextAt(kWorldModal + "/Panel/Body/worldContenderRecap/worldContenderRecapNameText"), NameOf(contender));
    EXPECT_TRUE(Visible(kWorldModal + "/Panel/Body/worldContenderRecap/worldContenderModalAvatar"));
    if (opening == 1) Screenshot("world_history.png");
    Tap(kWorldModal + "/Panel/Close");
    EXPECT_FALSE(Visible(kWorldModal));
    EXPECT_TRUE(Visible("tabsComp"));
  }

  // The current reign replays the match that made the champion; the past
  // reigns of the seeded history have no match and no button.
  for (int title : {GameServer::Catalogue::kWorldTitle, GameServer::Catalogue::kBattleTitle}) {
    SCOPED_TRACE("title " + std::to_string(title));
    const std::string modal = title == 1 ? kWorldModal : kBattleModal;
    Tap(kTab + (title == 1 ? "/WorldChampion/ShowWorldChampionshipHistory" : "/BattleChampion/ShowBattleBeltHistory"));
    std::vector<std::string> rows = Rows(modal + kReigns);
    ASSERT_EQ(rows.size(), 3u);
    // Row 0 is the current reign, so the past ones start at index 1.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(Visible(rows[i] + "/matchBtn")) << "a reign with match id 0";
    // The current reign has no end date to print, so the placeholder text stands in its place.
    EXPECT_EQ(TextAt(rows[0] + "/endDateText"), CommunityComponent::kNotAvailable);
    const int64_t match = CurrentReignMatch(title);
    ASSERT_GT(match, 0);
    // Ties the reign to a match fought for this same title, not just to some match id above 0.
    EXPECT_EQ(Scalar("SELECT championship FROM matches WHERE id = ?", match), title);
    // Drops the id recorded for the previous title, so the comparison below also proves that one
    // tap fetched one match.
    viewer->fetched.clear();
    Tap(rows[0] + "/matchBtn");
    EXPECT_EQ(viewer->fetched, std::vector<int32_t>{int32_t(match)});
    EXPECT_TRUE(Visible("matchViewerView"));
    // The recorder does not play the match to an end, so the test closes the viewer itself before
    // it goes back to the history's Close button.
    GameManager::Instance()->EndMatchViewer();
    Tap(modal + "/Panel/Close");
  }
}

TEST_F(CommunityGameTest, TheCurrentWorldReignsMatchPlaysToTheChampionsWinInTheViewer) {
  EnterMain();  // the real viewer
  OpenCommunity();
  Tap(kTab + "/WorldChampion/ShowWorldChampionshipHistory");
  std::vector<std::string> rows = Rows(kWorldModal + kReigns);
  ASSERT_FALSE(rows.empty());
  Tap(rows[0] + "/matchBtn");
  const std::string viewer = "matchViewerView/MatchViewer(Clone)";
  ASSERT_TRUE(Visible(viewer + "/matchScreen")) << ui_->DumpTree();
  const std::string winner = viewer + "/matchRing/winnerScreen";
  // The limit of 1800 makes a match that never reaches the winner screen fail the test instead of
  // running on forever.
  ASSERT_TRUE(app_->AdvanceUntil([this, &winner] { return Visible(winner); }, 1800)) << "the match plays to its end";
  EXPECT_EQ(TextAt(winner + "/WinnerNamePlate/WinnerName"), NameOf(Holder(GameServer::Catalogue::kWorldTitle)))
      << "the match that made the champion";
  Screenshot("reign_replay_winner.png");
  Tap(winner + "/TriggerEndOfMatch");
  EXPECT_FALSE(Visible("matchViewerView"));
  EXPECT_TRUE(Visible(kWorldModal)) << "the history is still open under the viewer";
}

TEST_F(CommunityGameTest, AnUnreachableServerShowsTheErrorPopUpAndLeavesTheTabUsable) {
  EnterWithViewer();
  OpenCommunity();
  // Kept from before the server stops, to show later that the failed request did not wipe the
  // champion's name.
  const std::string worldName = TextAt(kTab + "/WorldChampion/worldChampionNameText");
  StopServer();
  Tap(kTab + "/WorldChampion/ShowWorldChampionshipHistory");
  ASSERT_TRUE(Visible("ErrorModal/modal"));
  EXPECT_FALSE(Visible(kWorldModal)) << "a failed history leaves its pop-up closed";
  EXPECT_TRUE(Visible("tabsComp"));
  Tap("ErrorModal/modal/Panel/Body/HideModal");
  EXPECT_EQ(TextAt(kTab + "/WorldChampion/worldChampionNameText"), worldName);

  // Unlike the history, the standings screen stays open when its request fails, so it needs
  // closing on its own after the error pop-up is hidden.
  Tap(kTab + "/OpenStandingsModal");
  EXPECT_TRUE(Visible("ErrorModal/modal"));
  Tap("ErrorModal/modal/Panel/Body/HideModal");
  Tap(kStandings + "/Frame/Header/Destroy");
  EXPECT_FALSE(Visible(kStandings));

  StartServer();
  // The tab has not been reopened since the failure, so this also shows that the earlier error
  // left nothing on the screen that blocks a new request.
  Tap(kTab + "/WorldChampion/ShowWorldChampionshipHistory");
  EXPECT_TRUE(Visible(kWorldModal)) << "the same button works once the server is back";
}

// A world whose outcomes put the battle belt on a new champion at Junk Wars.
class TitleChangeGameTest : public CommunityGameTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs, so that the seed is already in place during that set-up.
    serverSeed = 1;
    CommunityGameTest::SetUp();
  }
};

TEST_F(TitleChangeGameTest, JunkWarsTitleMatchReplaysFromItsReign) {
  EnterWithViewer();
  // Picks the earliest card not yet run among the shows with big_week 6, so the rest of the test
  // follows one particular card.
  const int64_t card = Scalar("SELECT c.id FROM show_cards c JOIN shows s ON s.id = c.show_id WHERE s.big_week = ? "
                              "AND c.run = 0 ORDER BY c.show_date LIMIT 1",
                              6);
  ASSERT_GT(card, 0);
  const int64_t showDate = Scalar("SELECT show_date FROM show_cards WHERE id = ?", card);
  // Runs the calendar to 600 short of the show: with the show 100000 ahead it advances 99400. The
  // next call then carries on until this card has been run.
  RunServerCalendar(showDate - serverClock->Now() - 600);
  RunServerCalendarUntil(card, /*untilRun=*/true);
  // Championship 2 is the battle belt here; the id found is compared below with the match of the
  // open reign.
  const int64_t titleMatch = Scalar("SELECT id FROM matches WHERE show_card_id = ? AND championship = 2", card);
  ASSERT_GT(titleMatch, 0) << "Junk Wars puts the battle belt on the line";

  // A fresh tab, which asks again.
  Tap("tabsComp/Tabs/WrestlersTab");
  Pass(2.5);
  OpenCommunity();
  Tap(kTab + "/BattleChampion/ShowBattleBeltHistory");
  std::vector<std::string> rows = Rows(kBattleModal + kReigns);
  ASSERT_FALSE(rows.empty());
  // If the old champion had kept the belt, the open reign would still point to its earlier match
  // and the comparison would fail. The test therefore depends on the seed chosen in SetUp.
  const int64_t reignMatch = CurrentReignMatch(GameServer::Catalogue::kBattleTitle);
  ASSERT_EQ(reignMatch, titleMatch) << "the belt changed hands at Junk Wars under this seed";
  // The match that wins the belt does not count as a defence, so the new reign starts at 0.
  EXPECT_EQ(TextAt(rows[0] + "/defenseTotalText"), "0");
  // The newest reign comes first, so row 1 is the one that has just ended.
  EXPECT_EQ(TextAt(rows[1] + "/endDateText"), TextAt(rows[0] + "/startDateText")) << "the old reign ended as the new began";
  EXPECT_EQ(TextAt(rows[0] + "/wrestlerName"), NameOf(Holder(GameServer::Catalogue::kBattleTitle)));
  Tap(rows[0] + "/matchBtn");
  EXPECT_EQ(viewer->fetched, std::vector<int32_t>{int32_t(reignMatch)});
}

TEST_F(CommunityGameTest, TheStandingsSwitchBetweenPlayersAndWrestlersAndWinsAndEarnings) {
  EnterWithViewer();
  OpenCommunity();
  Tap(kTab + "/OpenStandingsModal");
  ASSERT_TRUE(Visible(kStandings));
  std::vector<std::string> players = Rows(kStandingsBody + "/playersScroller/RenderTopUsers/Content");
  ASSERT_FALSE(players.empty()) << "the computer-run rosters have fought already";
  EXPECT_TRUE(Visible(players[0] + "/Rank/firstRank"));
  EXPECT_TRUE(Visible(players[0] + "/winsWrap"));
  EXPECT_FALSE(Visible(kStandingsBody + "/wrestlersScroller"));
  Screenshot("standings_players.png");

  Tap(kStandingsBody + "/TypeSwitch/wrestlersBtn");
  EXPECT_FALSE(Visible(kStandingsBody + "/playersScroller"));
  // Rows is called again after each switch, because its paths describe only the rows on screen at
  // that moment.
  std::vector<std::string> wrestlers = Rows(kStandingsBody + "/wrestlersScroller/RenderTopWrestlers/Content");
  ASSERT_FALSE(wrestlers.empty());
  EXPECT_TRUE(Visible(wrestlers[0] + "/wrestlerCardView"));
  EXPECT_FALSE(TextAt(wrestlers[0] + "/wrestlerCardView/wrestleName").empty());

  Tap(kStandingsBody + "/FilterSwitch/earningsBtn");
  wrestlers = Rows(kStandingsBody + "/wrestlersScroller/RenderTopWrestlers/Content");
  ASSERT_FALSE(wrestlers.empty());
  EXPECT_TRUE(Visible(wrestlers[0] + "/earningsWrap"));
  EXPECT_FALSE(Visible(wrestlers[0] + "/winsWrap"));
  // Checks the amount as a number, so an empty or zero earnings text on the top row does not pass.
  EXPECT_GT(CoinsIn(TextAt(wrestlers[0] + "/earningsWrap/earningsText")), 0);
  Screenshot("standings_earnings.png");

  Tap(kStandingsBody + "/TypeSwitch/playersBtn");
  players = Rows(kStandingsBody + "/playersScroller/RenderTopUsers/Content");
  ASSERT_FALSE(players.empty());
  // Earnings was chosen while wrestlers were listed, and the players now show it too: the filter
  // is kept when the type changes.
  EXPECT_TRUE(Visible(players[0] + "/earningsWrap"));
  Tap(kStandings + "/Frame/Header/Destroy");
  EXPECT_FALSE(Visible(kStandings));

  // A season nobody has won a match in yet.
  {
    // The braces release the world's lock before the next tap. That tap asks the server for data
    // from the same world, and a lock still held here could block the answer.
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    // Removes the stats of all players, so the standings opened next have no row to show and must
    // fall back to the text for an empty list.
    server_->world().db().Do("DELETE FROM user_season_stats");
  }
  Tap(kTab + "/OpenStandingsModal");
  EXPECT_TRUE(Visible(kStandingsBody + "/playersScroller/noUsersFoundTextWrap"));
  EXPECT_TRUE(Rows(kStandingsBody + "/playersScroller/RenderTopUsers/Content").empty());
  Screenshot("standings_empty.png");
}
