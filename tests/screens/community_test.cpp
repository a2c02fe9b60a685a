// The community tab's rules against canned replies: the show slots and their
// times in the device's zone, the holders of both titles, the big-show banner
// by week, both history pop-ups with their recaps, the reign rows and their
// replay, and failures that change nothing.
#include <string>
#include <vector>

#include "api/community.h"
#include "avatar/render_wrestler_avatar.h"
#include "core/openers/open_show_card_details_modal.h"
#include "models/wrestler.h"
#include "screens/community/community_component.h"
#include "screens/community/render_champ_histories.h"
#include "screens/community/render_championship_history.h"
#include "shows_fixture.h"

using namespace ShowsTest;

namespace {
constexpr const char* kOverview = "/api/community/getCommunityOverview";
constexpr const char* kWorld = "/api/community/getWorldChampionshipHistory";
constexpr const char* kBattle = "/api/community/getBattleChampionHistory";
// The overview test sends four coming cards and one recent card against this number, so both a
// surplus card and an empty slot are covered.
constexpr int kSlots = 3;
// Marks a label that nobody has written to. Where a test expects this text after an action, it
// proves that the screen left the label alone.
constexpr const char* kEditorText = "(template)";

using CountingDetails = CountingScreen<ShowCardDetailsComponentBase>;

// The name goes into the JSON unescaped, so it must hold no quotes or backslashes. The avatar is
// the same for each wrestler built here, because the tests tell them apart by name.
std::string WrestlerJson(int id, const std::string& name) {
  return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name +
         R"(","wrestler_avatar":{"avatar_body":"technical","avatar_head":{"id":2}}})";
}

// The wrestler's id is ten times the reign's, so reign 1 belongs to wrestler 10, the id the world
// history test also gives its champion Tess Cobra.
std::string ReignJson(int id, const std::string& wrestler, const std::string& start, const std::string& end, int defenses,
                      int matchId) {
  std::string json = R"({"id":)" + std::to_string(id) + R"(,"wrestler":)" + WrestlerJson(id * 10, wrestler) +
                     R"(,"start_date":")" + start + R"(","defense_total":)" + std::to_string(defenses) +
                     R"(,"match_id":)" + std::to_string(matchId);
  // A reign that is still running carries no end_date member at all, and its row then shows "N/A"
  // as the end.
  if (!end.empty()) json += R"(,"end_date":")" + end + R"(")";
  return json + "}";
}

// Keeps the order of the given cards, which matters because the screen fills its slots by
// position: the first card goes to slot 0.
std::string CardsJson(const std::vector<CardSpec>& cards) {
  std::vector<std::string> items;
  for (const CardSpec& c : cards) items.push_back(CardJson(c));
  return "[" + Join(items) + "]";
}

// Starts hidden, so a test that finds the figure shown knows that the screen switched it on.
Ref<View> FigureView(View& parent, const std::string& name) {
  View& v = parent.CreateChild(name);
  v.AddComponent<RenderWrestlerAvatar>();
  v.SetActive(false);
  return v;
}

Ref<Text> EditorText(View& parent, const std::string& name) {
  Ref<Text> t = TextChild(parent, name);
  t->SetText(kEditorText);
  return t;
}

// Handles to the tab built last. Open destroys the earlier tab and fills them anew, so a reference
// taken from them before an Open must not be used after it.
struct Community {
  Ref<CommunityComponent> screen;
  Ref<RenderChampHistories> worldList, battleList;
};

// A reign's row with every field.
Template ReignRow() {
  return Template("ChampionshipHistory", [](View& v) {
    RenderChampionshipHistory& row = v.AddComponent<RenderChampionshipHistory>();
    row.wrestlerName = TextChild(v, "wrestlerName");
    row.startDateText = TextChild(v, "startDateText");
    row.endDateText = TextChild(v, "endDateText");
    row.defenseTotalText = TextChild(v, "defenseTotalText");
    row.championAvatar = FigureView(v, "championAvatar");
    row.matchBtn = v.CreateChild("matchBtn");
  });
}

// Connects the list to a success event of the screen, so rows are drawn from the event and not by
// a direct call from a test. The lambda keeps a plain reference to the list, which lives in the
// same view tree as the screen that owns the event.
Ref<RenderChampHistories> HistoryList(View& modal, Events::ChampionshipHistory& event, const Object& owner) {
  View& listView = modal.CreateChild("RenderChampHistories");
  RenderChampHistories& list = listView.AddComponent<RenderChampHistories>();
  list.champHistoryTemplate = ReignRow();
  list.scrollListContent = listView.CreateChild("Content");
  list.noHistoryWrap = listView.CreateChild("noHistoryWrap");
  event.AddListener(owner, [&list](Array<Models::ChampionshipHistory> reigns) { list.Render(reigns); });
  return list;
}

// The tab with every field the screen has, as plain views: `kSlots` slots of
// each list whose texts say kEditorText, the pop-ups hidden.
void BuildCommunity(View& root, Community& out) {
  CommunityComponent& s = root.AddComponent<CommunityComponent>();
  root.AddComponent<API::Community::GetCommunityOverview::Request>();
  root.AddComponent<API::Community::GetWorldChampionshipHistory::Request>();
  root.AddComponent<API::Community::GetBattleChampionHistory::Request>();
  // The times and the images of a list are filled in the same pass, so index i means the same slot
  // in both vectors.
  for (int i = 0; i < kSlots; ++i) {
    s.upcomingShowTimesText.push_back(EditorText(root, "upcoming" + std::to_string(i)));
    s.upcomingShowImages.push_back(ShowImageOn(root.CreateChild("upcomingImage" + std::to_string(i))));
    s.recentShowTimesText.push_back(EditorText(root, "recent" + std::to_string(i)));
    s.recentShowImages.push_back(ShowImageOn(root.CreateChild("recentImage" + std::to_string(i))));
  }
  s.worldChampionAvatar = FigureView(root, "worldChampionAvatar");
  s.worldChampionVacant = root.CreateChild("worldChampionVacant");
  s.worldChampionNameText = EditorText(root, "worldChampionNameText");
  s.battleChampionAvatar = FigureView(root, "battleChampionAvatar");
  s.battleChampionVacant = root.CreateChild("battleChampionVacant");
  s.battleChampionNameText = EditorText(root, "battleChampionNameText");

  View& world = root.CreateChild("worldChampionHistoryModal");
  s.worldChampionHistoryModal = world;
  s.worldChampRecapNameText = EditorText(world, "worldChampRecapNameText");
  s.worldChampionModalAvatar = FigureView(world, "worldChampionModalAvatar");
  s.worldChampRecapStartDateText = EditorText(world, "worldChampRecapStartDateText");
  s.worldChampRecapDefensesText = EditorText(world, "worldChampRecapDefensesText");
  s.worldChampionVacantModal = world.CreateChild("worldChampionVacantModal");
  s.worldContenderRecapNameText = EditorText(world, "worldContenderRecapNameText");
  s.worldContenderModalAvatar = FigureView(world, "worldContenderModalAvatar");
  s.worldContenderVacantModal = world.CreateChild("worldContenderVacantModal");
  // Registered while the tab is built, before any request is sent, so no reply can arrive without
  // the list listening.
  out.worldList = HistoryList(world, s.OnGetChampionshipHistorySuccessful, s);
  // The history tests check that a good reply brings the pop-up up and a failed one does not,
  // which only means something if it starts hidden.
  world.SetActive(false);

  View& battle = root.CreateChild("battleChampionHistoryModal");
  s.battleChampionHistoryModal = battle;
  s.battleChampRecapNameText = EditorText(battle, "battleChampRecapNameText");
  s.battleChampionModalAvatar = FigureView(battle, "battleChampionModalAvatar");
  s.battleChampRecapStartDateText = EditorText(battle, "battleChampRecapStartDateText");
  s.battleChampRecapDefensesText = EditorText(battle, "battleChampRecapDefensesText");
  s.battleChampionVacantModal = battle.CreateChild("battleChampionVacantModal");
  out.battleList = HistoryList(battle, s.OnGetBattleChampHistorySuccessful, s);
  battle.SetActive(false);

  OpenShowCardDetailsModal& details = root.AddComponent<OpenShowCardDetailsModal>();
  // The component in this template keeps the id of the card it was opened for, so the overview
  // test can read from the panel which cards were opened.
  details.showCardDetailsTemplate = Template("Details", [](View& d) { d.AddComponent<CountingDetails>(); });
  s.openShowCardDetailsModal = details;
  // The view names count from 1 and the vector from 0, so background 7 in the banner table is the
  // view bigShowBG8.
  for (int i = 1; i <= 11; ++i) {
    View& bg = root.CreateChild("bigShowBG" + std::to_string(i));
    bg.SetActive(false);
    s.bigShowBGs.push_back(bg);
  }
  s.bigShowTitle = EditorText(root, "bigShowTitle");
  s.bigShowDesc = EditorText(root, "bigShowDesc");
  out.screen = s;
}
}  // namespace

// Pins the clock and the zone so that expected times and banners do not depend on the machine or
// the day. A test that needs other replies sets them before the call that sends the request, which
// for the overview is Open.
class CommunityTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The banner's week is counted from this instant, so it has to be in place before a tab is
    // rendered.
    config->beginning = kSeasonStart;
    AtWeek(3);
    // A success with neither cards nor champions: enough for the tab to open, and the very reply
    // the vacant-title test runs on.
    peer.Reply(kOverview, R"({"status":0})");
  }
  void TearDown() override {
    // The pinned clock is set through a free function, not a fixture member, so it would stay in
    // force for later tests if it were not removed here.
    SetNowForTesting(nullptr);
    ScreenTest::TearDown();
  }
  // The clock an hour into `week` of the first season.
  void AtWeek(int week) {
    // One week of the season lasts twelve hours of real time. Week 10 gives 9 * 43200 + 3600 =
    // 392400 seconds, 109 hours after the start; week -1 gives -82800, 23 hours before it.
    const Instant now = Instant::FromUnixSeconds(kSeasonStart.UnixSeconds() + (week - 1) * 12 * 3600 + 3600);
    SetNowForTesting([now] { return now; });
  }
  CommunityComponent& Open() {
    // Removes the tab of an earlier call, so a loop can open one per case with the labels back at
    // the editor text.
    views.tabContainer->DestroyChildren();
    View& root = views.tabContainer->CreateChild("CommunityComponent");
    BuildCommunity(root, c);
    // Render starts the overview request and Settle lets the reply arrive, so slots and champions
    // are already filled when Open returns.
    c.screen->Render();
    Settle();
    return *c.screen;
  }
  bool TabsShown() const { return Shown(views.shell->tabsComp); }
  std::vector<std::string> Rows(const Ref<RenderChampHistories>& list) const {
    std::vector<std::string> names;
    for (View* row : list->scrollListContent->Children())
      names.push_back(row->GetComponent<RenderChampionshipHistory>()->wrestlerName->text);
    return names;
  }

  static inline const Instant kSeasonStart = Instant::FromUtc(2025, 1, 1);
  // A POSIX zone five hours behind UTC with no daylight saving rule, so the shift is the same for
  // each date used here.
  ZoneGuard zone{"EST5"};
  Community c;
  std::vector<std::string> events;
};

TEST_F(CommunityTest, TheBannerFollowsTheBigShowOfTheWeek) {
  struct Case {
    int week;
    int background;  // -1: none shown
    const char* title;
    const char* tagline;
  };
  // The background is an index into bigShowBGs. A banner goes up before its week and can outlast
  // it: week 1 already shows the week 6 show, weeks 33 and 36 still show that of week 32, weeks 37
  // and 38 have none, and week 39 shows that of week 40.
  const Case cases[] = {
      {1, 0, "JUNK WARS", "WEEK 6 - MAIN EVENT FOR THE BATTLE BELT IN A JUNKYARD MATCH!"},
      {10, 1, "THUNDER CRUSH", "WEEK 10 - MAIN EVENT FOR THE WORLD CHAMPIONSHIP!"},
      {33, 7, "Street Brawls", "WEEK 32 - World Championship on the line in a STREET FIGHT!"},
      {36, 7, "Street Brawls", "WEEK 32 - World Championship on the line in a STREET FIGHT!"},
      {37, -1, kEditorText, kEditorText},
      {38, -1, kEditorText, kEditorText},
      {39, 8, "Money Bowl", "WEEK 40 - Buy your way into the big battle royal for the #1 contendership!"},
      {46, 9, "Rattle the Steel", "WEEK 46 - Cage matches all night! Battle Belt on the line!"},
      {52, 10, "Champs Challenge", "WEEK 52 - Can the Money Bowl winner defeat the World Champion?"},
      {-1, -1, kEditorText, kEditorText},  // a day before the season began: week 0
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("week " + std::to_string(k.week));
    AtWeek(k.week);
    CommunityComponent& s = Open();
    // Checks all eleven, so a second background left on beside the right one fails too.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Shown(s.bigShowBGs[i]), i == k.background) << "background " << i;
    EXPECT_EQ(s.bigShowTitle->text, k.title);
    EXPECT_EQ(s.bigShowDesc->text, k.tagline);
  }
  // A banner shown before is taken down when the week has none.
  AtWeek(20);
  CommunityComponent& s = Open();
  ASSERT_TRUE(Shown(s.bigShowBGs[3]));
  // Moves the clock without opening a new tab: the same screen has to work out the week again and
  // hide the background it had put up.
  AtWeek(37);
  s.DisplayBigShowGraphic();
  for (const Ref<View>& bg : s.bigShowBGs) EXPECT_FALSE(Shown(bg));
  EXPECT_EQ(s.bigShowTitle->text, "Warriors Way") << "the texts keep what they held";
}

// The replies carry UTC times without a zone mark. Coming cards show the time alone and recent
// ones the date as well, so only a recent card can reveal a shift across midnight in its date.
TEST_F(CommunityTest, TheOverviewFillsTheSlotsInLocalTimeAndTheHoldersOfBothTitles) {
  // Four coming cards for three slots, one recent card for three.
  peer.Reply(kOverview, R"({"status":0,"upcoming_show_cards":)" +
                            CardsJson({Card().Id(41).ShowDate("2025-01-06 19:05:00").Show(2, "Friday Fury"),
                                       Card().Id(42).ShowDate("2025-01-06 19:25:00"), Card().Id(43).ShowDate("2025-01-07 05:00:00"),
                                       Card().Id(44).ShowDate("2025-01-07 06:00:00")}) +
                            R"(,"recent_show_cards":)" + CardsJson({Card().Id(40).ShowDate("2025-01-06 00:30:00").Show(1, "X")}) +
                            R"(,"world_champion":)" + WrestlerJson(5, "Tess Cobra") + R"(,"battle_champion":)" +
                            WrestlerJson(6, "Hugo Frost") + "}");
  CommunityComponent& s = Open();
  EXPECT_EQ(peer.Hits(kOverview), 1);
  EXPECT_EQ(s.upcomingShowTimesText[0]->text, "02:05 PM") << "19:05 UTC on a device at UTC-5";
  EXPECT_EQ(s.upcomingShowTimesText[1]->text, "02:25 PM");
  // 05:00 UTC is exactly midnight at UTC-5, which a twelve-hour clock writes as 12:00 AM. Card 44,
  // the fourth, finds no slot and is dropped.
  EXPECT_EQ(s.upcomingShowTimesText[2]->text, "12:00 AM");
  EXPECT_EQ(ShownPicture(*s.upcomingShowImages[0]), 2);
  // 00:30 UTC on 6 January is 19:30 on the 5th at UTC-5, so the day moves back along with the
  // hour.
  EXPECT_EQ(s.recentShowTimesText[0]->text, "Jan 05 07:30 PM");
  EXPECT_EQ(ShownPicture(*s.recentShowImages[0]), 1);
  for (int i = 1; i < kSlots; ++i) {
    EXPECT_EQ(s.recentShowTimesText[i]->text, kEditorText) << "a slot without a card keeps its content";
    EXPECT_EQ(ShownPicture(*s.recentShowImages[i]), 0);
  }
  EXPECT_EQ(s.worldChampionNameText->text, "Tess Cobra");
  EXPECT_EQ(s.battleChampionNameText->text, "Hugo Frost");
  EXPECT_TRUE(Shown(s.worldChampionAvatar));
  EXPECT_TRUE(Shown(s.battleChampionAvatar));
  EXPECT_FALSE(Shown(s.worldChampionVacant));
  EXPECT_FALSE(Shown(s.battleChampionVacant));
  // Being shown is not enough: the figure must also have been given the avatar of the champion
  // from the reply.
  EXPECT_EQ(s.worldChampionAvatar->GetComponent<RenderWrestlerAvatar>()->wrestlerAvatar, s.worldChampion->wrestlerAvatar);

  // Each slot opens its own card; a slot without a card opens nothing.
  s.CallShowCardDetailsUpModal(1);
  s.CallShowCardDetailsModal(0);
  s.CallShowCardDetailsModal(1);
  s.CallShowCardDetailsUpModal(-1);
  // Collected in the order of the panel's children, so the comparison checks the order of opening
  // as well as the ids.
  std::vector<int32_t> opened;
  for (View* v : views.panel->Children())
    if (auto* d = v->GetComponent<CountingDetails>()) opened.push_back(d->showCardID);
  EXPECT_EQ(opened, (std::vector<int32_t>{42, 40}));
}

TEST_F(CommunityTest, VacantTitlesShowTheirMarkersAndAnAbsentListCountsAsEmpty) {
  CommunityComponent& s = Open();
  EXPECT_EQ(s.worldChampionNameText->text, CommunityComponent::kVacant);
  EXPECT_EQ(s.battleChampionNameText->text, CommunityComponent::kVacant);
  EXPECT_TRUE(Shown(s.worldChampionVacant));
  EXPECT_TRUE(Shown(s.battleChampionVacant));
  EXPECT_FALSE(Shown(s.worldChampionAvatar));
  EXPECT_FALSE(Shown(s.battleChampionAvatar));
  for (const Ref<Text>& t : s.upcomingShowTimesText) EXPECT_EQ(t->text, kEditorText);
  // Slot 0 exists on the screen although the reply held no list of coming cards, so the call has
  // to stop before it reads a card.
  s.CallShowCardDetailsUpModal(0);
  EXPECT_EQ(views.panel->ChildCount(), 0u);
}

TEST_F(CommunityTest, TheWorldHistoryShowsTheReignTheContenderAndHidesTheTabsUntilClosed) {
  struct Case {
    const char* name;
    bool champion, contender;
    std::vector<std::string> reigns;  // JSON of each reign
    const char* recapName;
    const char* startDate;
    const char* defenses;
  };
  // The running reign: no end date, and it starts at the moment the older one ends.
  const std::string current = ReignJson(1, "Tess Cobra", "2025-01-05 23:00:00", "", 3, 91);
  const std::string older = ReignJson(2, "Vance Nightshade", "2024-12-01 12:00:00", "2025-01-05 23:00:00", 5, 0);
  // The name comes from the champion member, the date and defenses from the reigns. With a
  // champion but no reigns the name is written and the other two labels keep their text; with a
  // vacant title all three are overwritten, even though the history still lists an older reign.
  const Case cases[] = {
      {"champion and contender", true, true, {current, older}, "Tess Cobra", "Jan 05 2025", "3"},
      {"no contender", true, false, {current}, "Tess Cobra", "Jan 05 2025", "3"},
      {"champion with an empty history", true, true, {}, "Tess Cobra", kEditorText, kEditorText},
      {"vacant title", false, false, {older}, CommunityComponent::kVacant, "N/A", "N/A"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The object is left open here, because the optional members are appended next and the closing
    // brace is added when the reply is registered.
    std::string reply = R"({"status":0,"championship_history":[)" + Join(k.reigns) + "]";
    if (k.champion) reply += R"(,"world_champion":)" + WrestlerJson(10, "Tess Cobra");
    if (k.contender) reply += R"(,"contender":)" + WrestlerJson(7, "Sasha Falcon");
    peer.Reply(kWorld, reply + "}");
    CommunityComponent& s = Open();
    std::vector<size_t> raised;
    // Listens beside the list's own listener. Comparing the whole vector proves that the event was
    // raised exactly once, and with how many reigns.
    s.OnGetChampionshipHistorySuccessful.AddListener(s, [&](Array<Models::ChampionshipHistory> r) { raised.push_back(r->size()); });
    s.ShowWorldChampionshipHistory();
    Settle();
    EXPECT_EQ(raised, std::vector<size_t>{k.reigns.size()});
    EXPECT_TRUE(Shown(s.worldChampionHistoryModal));
    EXPECT_FALSE(TabsShown());
    EXPECT_EQ(s.worldChampRecapNameText->text, k.recapName);
    EXPECT_EQ(s.worldChampRecapStartDateText->text, k.startDate);
    EXPECT_EQ(s.worldChampRecapDefensesText->text, k.defenses);
    // The figure and the vacancy marker exclude each other, so both are checked against the same
    // flag; the contender's pair below follows the same rule.
    EXPECT_EQ(Shown(s.worldChampionModalAvatar), k.champion);
    EXPECT_EQ(Shown(s.worldChampionVacantModal), !k.champion);
    EXPECT_EQ(s.worldContenderRecapNameText->text, k.contender ? "Sasha Falcon" : CommunityComponent::kVacant);
    EXPECT_EQ(Shown(s.worldContenderModalAvatar), k.contender);
    EXPECT_EQ(Shown(s.worldContenderVacantModal), !k.contender);
    EXPECT_EQ(Shown(c.worldList->noHistoryWrap), k.reigns.empty());
    EXPECT_EQ(c.worldList->scrollListContent->ChildCount(), k.reigns.size());

    // Showing the history took the tabs away, so hiding it has to bring them back or the user
    // could not leave the screen by them.
    s.HideWorldChampionshipHistory();
    EXPECT_FALSE(Shown(s.worldChampionHistoryModal));
    EXPECT_TRUE(TabsShown());
  }
}

TEST_F(CommunityTest, TheBattleBeltHistoryHasNoContender) {
  peer.Reply(kBattle, R"({"status":0,"battle_champion":)" + WrestlerJson(6, "Hugo Frost") + R"(,"championship_history":[)" +
                          ReignJson(3, "Hugo Frost", "2025-01-02 10:00:00", "", 0, 77) + "]}");
  CommunityComponent& s = Open();
  s.ShowBattleBeltHistory();
  Settle();
  EXPECT_EQ(peer.Hits(kBattle), 1);
  // Both titles share one screen, so the test also makes sure that the other title's request was
  // not sent and its pop-up stayed hidden.
  EXPECT_EQ(peer.Hits(kWorld), 0);
  EXPECT_TRUE(Shown(s.battleChampionHistoryModal));
  EXPECT_FALSE(Shown(s.worldChampionHistoryModal));
  EXPECT_FALSE(TabsShown());
  EXPECT_EQ(s.battleChampRecapNameText->text, "Hugo Frost");
  // 10:00 UTC is 05:00 on the device, so the date is 2 January in both zones.
  EXPECT_EQ(s.battleChampRecapStartDateText->text, "Jan 02 2025");
  // Zero defenses is a real count and is written as "0"; "N/A" is what a vacant title shows.
  EXPECT_EQ(s.battleChampRecapDefensesText->text, "0");
  EXPECT_EQ(Rows(c.battleList), std::vector<std::string>{"Hugo Frost"});
  s.HideBattleBeltHistory();
  EXPECT_FALSE(Shown(s.battleChampionHistoryModal));
  EXPECT_TRUE(TabsShown());
}

TEST_F(CommunityTest, AReignRowShowsItsDatesAndReplaysOnlyAMatchThatExists) {
  struct Case {
    std::string reign;
    const char* end;
    bool button;
  };
  // Only a positive match id gives a replay button: 91 does, while 0 and -4 do not.
  const Case cases[] = {
      {ReignJson(1, "Tess Cobra", "2025-01-05 23:00:00", "", 3, 91), "N/A", true},
      {ReignJson(2, "Vance Nightshade", "2024-12-01 12:00:00", "2025-01-05 23:00:00", 5, 0), "Jan 05 2025", false},
      {ReignJson(3, "Old Timer", "2024-11-01 12:00:00", "2024-12-01 12:00:00", 0, -4), "Dec 01 2024", false},
  };
  for (const Case& k : cases) {
    peer.Reply(kWorld, R"({"status":0,"championship_history":[)" + k.reign + "]}");
    // The reply names no champion, so the title counts as vacant, yet the row must still be drawn
    // with its own wrestler and figure.
    CommunityComponent& s = Open();
    s.ShowWorldChampionshipHistory();
    Settle();
    ASSERT_EQ(c.worldList->scrollListContent->ChildCount(), 1u);
    const auto& row = *c.worldList->scrollListContent->Child(0)->GetComponent<RenderChampionshipHistory>();
    SCOPED_TRACE(row.wrestlerName->text);
    EXPECT_EQ(row.endDateText->text, k.end);
    EXPECT_EQ(Shown(row.matchBtn), k.button);
    EXPECT_TRUE(Shown(row.championAvatar));
  }
  // `c` still points at the tab of the last case, so this is Old Timer's row.
  const auto& row = *c.worldList->scrollListContent->Child(0)->GetComponent<RenderChampionshipHistory>();
  EXPECT_EQ(row.startDateText->text, "Nov 01 2024");
  EXPECT_EQ(row.defenseTotalText->text, "0");
}

TEST_F(CommunityTest, AReplayClosesEveryOpenedScreenBeforeTheViewerIsAsked) {
  RecordingViewer& viewer = InstallViewer(*views.shell, app.SceneRoot());
  peer.Reply(kWorld, R"({"status":0,"championship_history":[)" + ReignJson(1, "Tess Cobra", "2025-01-05 23:00:00", "", 3, 91) + "]}");
  CommunityComponent& s = Open();
  // The two names tell apart what a replay removes: the child named as a clone has to go, and the
  // other has to stay.
  views.panel->CreateChild("Details(Clone)");
  views.panel->CreateChild("KeptByTheScene");
  s.ShowWorldChampionshipHistory();
  Settle();
  // No Settle follows, so the checks below also require that the viewer is asked within this call.
  c.worldList->scrollListContent->Child(0)->GetComponent<RenderChampionshipHistory>()->CallMatchViewer();
  EXPECT_EQ(viewer.fetched, std::vector<int32_t>{91});
  // Holds the panel's children as they were when the viewer was asked. Looking at the panel
  // afterwards would not tell whether the clone went before or after that.
  EXPECT_EQ(viewer.panelAtFetch, std::vector<std::string>{"KeptByTheScene"});
  EXPECT_TRUE(Shown(s.worldChampionHistoryModal)) << "the tab is no clone of the panel";
}

TEST_F(CommunityTest, FailedCallsRaiseTheirEventAndChangeNothing) {
  struct Case {
    const char* path;
    std::string body;
    int status;
    std::vector<std::string> events;
  };
  // An HTTP error status and a 200 reply that is not JSON both count as a server failure. A
  // readable reply with a negative status is a logic failure and brings its message along.
  const Case cases[] = {
      {kOverview, "", 500, {"server failure"}},
      {kOverview, R"({"status":-3,"message":"Try later."})", 200, {"logic Try later."}},
      {kWorld, "", 502, {"server failure"}},
      {kWorld, R"({"status":-1,"message":"No."})", 200, {"logic No."}},
      {kBattle, "not json", 200, {"server failure"}},
      {kBattle, R"({"status":-2,"message":"No."})", 200, {"logic No."}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.path) + " " + std::to_string(k.status) + " " + k.body);
    peer.Reply(kOverview, R"({"status":0})");
    // Has to come second: in the overview cases it replaces the good reply just set, while in the
    // others the tab opens normally and only the history call fails.
    peer.Reply(k.path, k.body, k.status);
    events.clear();
    CommunityComponent& s = Open();
    // Attached after Open on purpose for the count: in the overview cases Open has already failed
    // once unrecorded, so the single expected event comes from the explicit call below.
    RecordFailures(s, events);
    // The path is a plain pointer, so one side is made a std::string to compare the characters and
    // not the addresses.
    if (k.path == std::string(kOverview)) s.AttemptGetCommunityOverview();
    if (k.path == std::string(kWorld)) s.ShowWorldChampionshipHistory();
    if (k.path == std::string(kBattle)) s.ShowBattleBeltHistory();
    Settle();
    EXPECT_EQ(events, k.events);
    // A failed call must neither open a pop-up nor hide the tabs, whichever of the three requests
    // it was.
    EXPECT_FALSE(Shown(s.worldChampionHistoryModal));
    EXPECT_FALSE(Shown(s.battleChampionHistoryModal));
    EXPECT_TRUE(TabsShown());
    EXPECT_EQ(s.worldChampRecapNameText->text, kEditorText);
    EXPECT_EQ(s.battleChampRecapNameText->text, kEditorText);
    EXPECT_EQ(LoaderText(), "") << "no loader on this screen";
  }
}
