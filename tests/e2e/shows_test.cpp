// The shows against the local server: the recent shows of a fresh world, a
// card's details with its matches and entrants, and a player's wrestler
// entered into a card that the calendar draws and runs, with its result.
// Replays are asked of the viewer (a recorder here: playing them is the
// viewer's own test). Set RINGVALE_SHOT_DIR to keep screenshots of the
// details before the draw and of a wrestler without results.
#include <mutex>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/opened_screens.h"
#include "core/openers/open_match_results_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "e2e_fixture.h"
#include "recording_viewer.h"
#include "gameserver/world.h"
#include "models/match.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/view.h"
#include "scenes/screen_templates.h"
#include "screens/roster/my_wrestler_component.h"
#include "screens/roster/wrestlers_component.h"
#include "screens/shows/show_card_details_component.h"

namespace {
const std::string kCommunity = "TabContent/CommunityComponent(Clone)/ShowButtons";
const std::string kRecent = "Panel/RecentShowsModal(Clone)";
const std::string kRecentRow = kRecent + "/Frame/Panel/Body/RenderRecentShows/Content/RecentShow(Clone)";
const std::string kDetails = "Panel/ShowCardDetailsComponent(Clone)";
const std::string kMatches = kDetails + "/Frame/Body/matchesWrap/RenderMatchRecaps/Content";
const std::string kEntrants = kDetails + "/wrestlersModal";
const std::string kResults = "Panel/MatchResultsModal(Clone)";
const std::string kRoster = "TabContent/WrestlersComponent(Clone)";

}  // namespace

class ShowsGameTest : public GameTest {
 protected:
  void EnterWithViewer() {
    EnterMain();
    viewer = RecordingViewer::Install();
    ASSERT_NE(viewer, nullptr);
  }
  void OpenRecentShows() {
    Tap("tabsComp/Tabs/CommunityTab");
    Tap(kCommunity + "/OpenRecentShowsModal");
    ASSERT_TRUE(Visible(kRecentRow)) << ui_->DumpTree();
  }
  // The rows of a list. Rows are clones of one template and share its name,
  // so each gets its place appended ("MatchRecap(Clone) 2") for a path to
  // tap it by.
  std::vector<View*> Rows(const std::string& content) const {
    View* list = app_->FindView(content);
    if (!list) return {};
    std::vector<View*> rows = list->Children();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->Name().find(' ') == std::string::npos) rows[i]->SetName(rows[i]->Name() + " " + std::to_string(i + 1));
    return rows;
  }
  const ShowCardDetailsComponent& Details() const {
    return *app_->FindView(kDetails)->GetComponent<ShowCardDetailsComponent>();
  }
  int64_t Scalar(const std::string& sql, int64_t arg) {
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    return server_->world().db().ScalarInt(-1, sql, arg);
  }
  // The names on the shown entrant cards.
  std::vector<std::string> ShownEntrants() const {
    std::vector<std::string> names;
    for (const Ref<View>& v : Details().wrestlerViews)
      if (v->ActiveInHierarchy()) names.push_back(TextAt(v->Path() + "/wrestleName"));
    return names;
  }
  // A screen's opener placed as another screen would place it.
  template <class O>
  O& PlaceOpener() {
    O& opener = app_->FindView("Panel")->Parent()->CreateChild("TestOpener").AddComponent<O>();
    opener.ParentUIContainer = GameManager::Instance()->Panel;
    return opener;
  }

  // Hires the first offer through the hire screen and returns to the roster.
  void HireFirstOffer() {
    Tap(kRoster + "/noWrestlersWrap/noActiveWrap/OpenHireWrestlerComponent");
    Tap("Panel/HireWrestlerComponent(Clone)/Frame/Body/RenderWrestlerOffers/Content/WrestlerOffer(Clone)/OfferSelectedEvent");
    Tap("Panel/HireWrestlerComponent(Clone)/confirmModal/Panel/Body/AttemptHireWrestler");
    Pass(3.5);
    Tap("Panel/HireWrestlerComponent(Clone)/Frame/Header/Destroy");
    Pass(2.5);
  }
  Ptr<Models::Wrestler> RosterWrestler() const {
    View* row = app_->FindView(kRoster + "/RenderMyWrestlers/Content/MyWrestler(Clone)");
    return row ? row->GetComponent<MyWrestlerComponent>()->wrestler : nullptr;
  }
  // Names the player's wrestler and enters it into the next card open for
  // entry, as the profile and the show entry pop-up will; returns the card.
  int64_t EnterIntoNextCard(int32_t wrestlerId, const std::string& name) {
    GameServer::World& world = server_->world();
    std::lock_guard<std::mutex> lock(world.Lock());
    world.db().Do("UPDATE wrestlers SET name = ?, named = 1 WHERE id = ?", name, wrestlerId);
    int64_t card = world.db().ScalarInt(0, "SELECT id FROM show_cards WHERE drawn = 0 AND draw_date > ? ORDER BY show_date LIMIT 1",
                                        world.Now());
    world.db().Do("INSERT INTO show_entries (show_card_id, wrestler_id, user_id, entry_fee, created_at) "
                  "VALUES (?, ?, ?, 0, ?)",
                  card, wrestlerId, PlayerId(), world.Now());
    return card;
  }
  // Back on the roster tab, which fetches the roster when it opens.
  void ShowRoster() {
    Tap("tabsComp/Tabs/WrestlersTab");
    Pass(2.5);
  }

  RecordingViewer* viewer = nullptr;
};

TEST_F(ShowsGameTest, AFreshWorldsRecentShowsOpenTheirDetailsEntrantsAndReplays) {
  EnterWithViewer();
  OpenRecentShows();
  std::vector<View*> shows = Rows(kRecent + "/Frame/Panel/Body/RenderRecentShows/Content");
  ASSERT_FALSE(shows.empty()) << "a fresh world has played shows already";
  EXPECT_FALSE(Visible(kRecent + "/Frame/Panel/Body/noRecentShowsWrap"));
  const std::string first = shows.front()->Path();
  EXPECT_FALSE(TextAt(first + "/timesText").empty());

  Tap(first + "/CallShowCardDetailsModal");
  ASSERT_TRUE(Visible(kDetails)) << ui_->DumpTree();
  EXPECT_EQ(TextAt("LoaderModal/loader/Panel/Message"), ShowCardDetailsComponent::kComplete);
  const int32_t card = Details().showCard->id;
  EXPECT_EQ(TextAt(kDetails + "/Frame/Body/showNameText"), TextAt(first + "/showNameText"));
  EXPECT_TRUE(Visible(kDetails + "/Frame/Body/pastShowWrap"));
  EXPECT_FALSE(Visible(kDetails + "/Frame/Body/showDateTextWrap"));
  EXPECT_FALSE(Visible(kDetails + "/Frame/Body/notDrawnText"));
  std::vector<View*> matches = Rows(kMatches);
  ASSERT_EQ(int64_t(matches.size()), Scalar("SELECT COUNT(*) FROM matches WHERE show_card_id = ?", card))
      << "each match once, though a drawn card that ran raises them twice";

  const std::string row = matches.front()->Path();
  const int32_t match = Details().showCard->matches->front()->id;
  Tap(row + "/SeeWrestlers");
  ASSERT_TRUE(Visible(kEntrants));
  EXPECT_EQ(int64_t(ShownEntrants().size()), Scalar("SELECT COUNT(*) FROM match_entries WHERE match_id = ?", match));
  Tap(kEntrants + "/Panel/HideWrestlersModal");
  EXPECT_FALSE(Visible(kEntrants));

  Tap(row + "/watchMatchBtn");
  EXPECT_EQ(viewer->fetched, std::vector<int32_t>{match});
  EXPECT_TRUE(Visible("matchViewerView"));
  EXPECT_EQ(viewer->clonesAtFetch, 2u) << "the details and the recent shows stay open under the viewer";
}

TEST_F(ShowsGameTest, APlayersWrestlerIsDrawnFightsAndItsResultOpensTheReplay) {
  EnterWithViewer();
  HireFirstOffer();
  Ptr<Models::Wrestler> hired = RosterWrestler();
  ASSERT_NE(hired, nullptr) << ui_->DumpTree();

  // No matches yet: the results say so.
  auto& results = PlaceOpener<OpenMatchResultsModal>();
  results.matchResultsModalTemplate = Templates::MatchResultsModal();
  results.wrestler = hired;
  results.Open();
  Pass(0);
  EXPECT_TRUE(Visible(kResults + "/Frame/Panel/Body/noResultsWrap")) << ui_->DumpTree();
  EXPECT_EQ(TextAt(kResults + "/Frame/Panel/Body/noResultsWrap/Heading"), "No matches yet");
  Pass(2.5);
  Screenshot("results_empty.png");
  Tap(kResults + "/Frame/Panel/Destroy");

  const int64_t card = EnterIntoNextCard(hired->id, "Cruz Control");
  auto& details = PlaceOpener<OpenShowCardDetailsModal>();
  details.showCardDetailsTemplate = Templates::ShowCardDetailsComponent();
  details.showCardID = int32_t(card);
  details.Open();
  Pass(2.5);
  EXPECT_TRUE(Visible(kDetails + "/Frame/Body/notDrawnText"));
  EXPECT_TRUE(Visible(kDetails + "/Frame/Body/drawDateTextWrap"));
  EXPECT_TRUE(Visible(kDetails + "/Frame/Body/showDateTextWrap"));
  EXPECT_FALSE(Visible(kDetails + "/Frame/Body/matchesWrap"));
  Screenshot("details_not_drawn.png");
  Tap(kDetails + "/Frame/Header/Destroy");

  // Drawn: the matches stand, none can be watched yet, ours among them.
  RunServerCalendarUntil(card, /*untilRun=*/false);
  details.Open();
  Pass(0);
  ASSERT_TRUE(Visible(kDetails + "/Frame/Body/matchesWrap")) << ui_->DumpTree();
  EXPECT_FALSE(Visible(kDetails + "/Frame/Body/notDrawnText"));
  bool found = false;
  for (View* row : Rows(kMatches)) {
    EXPECT_FALSE(Visible(row->Path() + "/watchMatchBtn")) << "not fought yet";
    Tap(row->Path() + "/SeeWrestlers");
    std::vector<std::string> names = ShownEntrants();
    found = found || std::find(names.begin(), names.end(), "Cruz Control") != names.end();
    Tap(kEntrants + "/Panel/HideWrestlersModal");
  }
  EXPECT_TRUE(found) << "the player's wrestler is on the card";
  Tap(kDetails + "/Frame/Header/Destroy");

  // Run: the card leads the recent shows, and its matches can be watched.
  RunServerCalendarUntil(card, /*untilRun=*/true);
  OpenRecentShows();
  Tap(kRecentRow + "/CallShowCardDetailsModal");
  ASSERT_TRUE(Visible(kDetails));
  EXPECT_EQ(Details().showCard->id, card) << "the newest show comes first";
  for (View* row : Rows(kMatches)) EXPECT_TRUE(Visible(row->Path() + "/watchMatchBtn"));
  Tap(kDetails + "/Frame/Header/Destroy");
  Tap(kRecent + "/Frame/Panel/Destroy");

  // The result: its row closes every opened screen and asks for its match.
  ShowRoster();
  Ptr<Models::Wrestler> fought = RosterWrestler();
  ASSERT_NE(fought, nullptr);
  ASSERT_TRUE(fought->matchResults && fought->matchResults->size() == 1u);
  const int32_t match = fought->matchResults->front()->match->id;
  EXPECT_EQ(Scalar("SELECT show_card_id FROM matches WHERE id = ?", match), card);
  details.Open();  // another opened screen, under the results
  Pass(2.5);
  results.wrestler = fought;
  results.Open();
  Pass(0);
  const std::string resultRow = kResults + "/Frame/Panel/Body/RenderMatchResults/Content/MatchResult(Clone)";
  ASSERT_TRUE(Visible(resultRow)) << ui_->DumpTree();
  EXPECT_EQ(TextAt(resultRow + "/showNameText"), Details().showCard->show->name);
  Tap(resultRow + "/CallMatchViewer");
  EXPECT_EQ(viewer->fetched, std::vector<int32_t>{match});
  EXPECT_EQ(viewer->clonesAtFetch, 0u);
  EXPECT_TRUE(Visible("matchViewerView"));
  EXPECT_FALSE(Visible(kResults));
}
