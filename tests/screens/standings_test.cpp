// The standings against canned replies: what is asked for at start and on
// each switch (and nothing for a switch already on), places and medals, the
// wins or earnings with separators, a wrestler's owner, the empty view, and
// failures that keep the lists as they were.
#include <string>
#include <vector>

#include "api/standings.h"
#include "models/wrestler.h"
#include "scenes/list_bindings.h"
#include "screen_fixture.h"
#include "screens/community/render_top_users.h"
#include "screens/community/render_top_wrestler.h"
#include "screens/community/render_top_wrestlers.h"
#include "screens/community/render_user_row.h"
#include "screens/community/standings_component.h"

namespace {
// The two paths key the canned replies, the call counts and the recorded forms alike, so a request
// sent to another path shows up here as a wrong count.
constexpr const char* kUsers = "/api/standings/getTopUsers";
constexpr const char* kWrestlers = "/api/standings/getTopWrestlers";

// The figures and places of a row, as plain views.
void StandingViews(View& v, StandingRow& row) {
  // Both figures and all four place markers exist on every row, so a test can check that the
  // unwanted ones are hidden as well as that the right one shows. Each text sits inside its wrap,
  // and rankText inside otherRank, so hiding the parent takes the text with it.
  row.earningsWrap = v.CreateChild("earningsWrap");
  row.earningsText = TextChild(*row.earningsWrap, "earningsText");
  row.winsWrap = v.CreateChild("winsWrap");
  row.winsText = TextChild(*row.winsWrap, "winsText");
  row.firstRank = v.CreateChild("firstRank");
  row.secondRank = v.CreateChild("secondRank");
  row.thirdRank = v.CreateChild("thirdRank");
  row.otherRank = v.CreateChild("otherRank");
  row.rankText = TextChild(*row.otherRank, "rankText");
}

// Handles to the parts of one built screen, filled by the last line of BuildStandings, so they
// point at nothing useful before that has run.
struct Standings {
  Ref<StandingsComponent> screen;
  Ref<RenderTopUsers> users;
  Ref<RenderTopWrestlers> wrestlers;
};

// The screen with every field, its lists fed as the scene feeds them.
void BuildStandings(View& root, Standings& out) {
  // The component is added before its fields are set. That works because the screen starts during
  // the later Settle in Open, so everything it needs must be wired by the end of this function.
  StandingsComponent& s = root.AddComponent<StandingsComponent>();
  root.AddComponent<API::Standings::GetTopUsers::Request>();
  root.AddComponent<API::Standings::GetTopWrestlers::Request>();
  // The loop goes through the addresses of the fields, giving each its own view. All eight views
  // share the name "button", so tests must reach them through the fields and not by name.
  for (Ref<View>* v : {&s.wrestlersBtnOff, &s.wrestlersBtnOn, &s.playersBtnOff, &s.playersBtnOn, &s.winsBtnOff, &s.winsBtnOn,
                       &s.earningsBtnOff, &s.earningsBtnOn})
    *v = root.CreateChild("button");
  // Made on wins, as the template is: Render leaves the filter's looks alone.
  s.winsBtnOff->SetActive(false);
  s.earningsBtnOn->SetActive(false);
  s.playersScroller = root.CreateChild("playersScroller");
  RenderTopUsers& users = s.playersScroller->AddComponent<RenderTopUsers>();
  users.scrollListContent = s.playersScroller->CreateChild("Content");
  users.noUsersFoundTextWrap = s.playersScroller->CreateChild("noUsersFoundTextWrap");
  users.userRowTemplate = Template("UserRow", [](View& v) {
    RenderUserRow& row = v.AddComponent<RenderUserRow>();
    row.userName = TextChild(v, "userName");
    StandingViews(v, row);
  });
  s.wrestlersScroller = root.CreateChild("wrestlersScroller");
  RenderTopWrestlers& wrestlers = s.wrestlersScroller->AddComponent<RenderTopWrestlers>();
  wrestlers.scrollListContent = s.wrestlersScroller->CreateChild("Content");
  wrestlers.noWrestlersFoundTextWrap = s.wrestlersScroller->CreateChild("noWrestlersFoundTextWrap");
  wrestlers.wrestlerRowTemplate = Template("TopWrestler", [](View& v) {
    RenderTopWrestler& row = v.AddComponent<RenderTopWrestler>();
    row.wrestlerCardView = CardView(v);
    row.playerNameText = TextChild(v, "playerNameText");
    // A text that no reply contains. A wrestler without an owner must end with an empty name, and
    // this start value tells a name that was cleared from one that was never written.
    row.playerNameText->SetText("(template)");
    StandingViews(v, row);
  });
  s.renderTopUsers = users;
  s.renderTopWrestlers = wrestlers;
  FeedList(s.OnGetTopUsersSuccessful, users);
  FeedList(s.OnGetTopWrestlersSuccessful, wrestlers);
  out = {s, users, wrestlers};
}

// Ids count up from 1 in the order given, for the row and its user alike. The value goes into the
// figure under test and the other figure is 1, so {"Sky High", 5} gives wins 5 and earnings 1, and
// a row reading the wrong field shows "1". Names go into the JSON unescaped, so they must hold no
// quote or backslash. No rows gives an empty array, which is still a successful reply.
std::string UsersReply(const std::vector<std::pair<std::string, int>>& rows, bool byEarnings = false) {
  std::string items;
  int id = 0;
  for (const auto& [name, value] : rows) {
    ++id;
    items += std::string(items.empty() ? "" : ",") + R"({"id":)" + std::to_string(id) + R"(,"wins":)" +
             std::to_string(byEarnings ? 1 : value) + R"(,"earnings":)" + std::to_string(byEarnings ? value : 1) +
             R"(,"user":{"id":)" + std::to_string(id) + R"(,"name":")" + name + R"("}})";
  }
  return R"({"status":0,"user_season_stats":[)" + items + "]}";
}
}  // namespace

// Sets up an empty successful reply for both lists; a test then replaces a reply with peer.Reply,
// before Open to shape the first list or after it to shape a later request.
class StandingsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    peer.Reply(kUsers, UsersReply({}));
    peer.Reply(kWrestlers, R"({"status":0,"wrestler_season_stats":[]})");
  }
  // Failures are recorded before Settle, so one raised by the very first request is caught too.
  StandingsComponent& Open() {
    View& root = views.panel->CreateChild("StandingsComponent");
    BuildStandings(root, s);
    RecordFailures(*s.screen, events);
    Settle();  // it starts, and asks for the players by wins
    return *s.screen;
  }
  // Reads the children afresh on each call. Rows are replaced when a list is rendered again, so a
  // row reference must not be kept across a Settle that brings a new list. UserRow does not check
  // its index, which is why tests assert the row count first.
  std::vector<View*> UserRows() const { return s.users->scrollListContent->Children(); }
  const RenderUserRow& UserRow(size_t i) const { return *UserRows()[i]->GetComponent<RenderUserRow>(); }

  Standings s;
  std::vector<std::string> events;
};

TEST_F(StandingsTest, ItStartsWithThePlayersByWinsAndEachSwitchAsksOnceWithItsFilter) {
  StandingsComponent& screen = Open();
  EXPECT_EQ(peer.Hits(kUsers), 1);
  EXPECT_EQ(peer.LastForm(kUsers), "filter=wins");
  EXPECT_TRUE(Shown(screen.playersScroller));
  EXPECT_FALSE(Shown(screen.wrestlersScroller));
  EXPECT_TRUE(Shown(screen.playersBtnOn));
  EXPECT_FALSE(Shown(screen.playersBtnOff));

  // The counts are running totals that include the request made at start, so the steps depend on
  // their order and a new one in the middle shifts the totals after it.
  struct Step {
    bool isFilter;
    const char* value;
    int users, wrestlers;  // calls made so far
    const char* path;      // the call the step makes, if any
    const char* form;
  };
  // A switch of type keeps the filter: after earnings is chosen, going to wrestlers asks with
  // filter=earnings. A switch of filter asks for the visible list alone, so going back to wins
  // raises wrestlers to 2 and leaves users at 2. The last step asks for the players again, though
  // they were fetched with the same filter at start.
  const Step steps[] = {
      {true, StandingsComponent::kWins, 1, 0, nullptr, nullptr},  // already on: nothing sent
      {false, StandingsComponent::kUsers, 1, 0, nullptr, nullptr},
      {true, StandingsComponent::kEarnings, 2, 0, kUsers, "filter=earnings"},
      {true, StandingsComponent::kEarnings, 2, 0, nullptr, nullptr},
      {false, StandingsComponent::kWrestlers, 2, 1, kWrestlers, "filter=earnings"},
      {false, StandingsComponent::kWrestlers, 2, 1, nullptr, nullptr},
      {true, StandingsComponent::kWins, 2, 2, kWrestlers, "filter=wins"},
      {false, StandingsComponent::kUsers, 3, 2, kUsers, "filter=wins"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.isFilter ? "filter " : "type ") + step.value);
    if (step.isFilter)
      screen.SetFilter(step.value);
    else
      screen.SetType(step.value);
    Settle();
    EXPECT_EQ(peer.Hits(kUsers), step.users);
    EXPECT_EQ(peer.Hits(kWrestlers), step.wrestlers);
    if (step.path) {
      EXPECT_EQ(peer.LastForm(step.path), step.form);
    }
    // Expected looks are derived from the screen's own state, so these checks prove that the views
    // agree with it; the counts and forms above prove that the state led to the right request.
    const bool users = screen.type == StandingsComponent::kUsers, wins = screen.filter == StandingsComponent::kWins;
    EXPECT_EQ(Shown(screen.playersScroller), users);
    EXPECT_EQ(Shown(screen.wrestlersScroller), !users);
    EXPECT_EQ(Shown(screen.playersBtnOn), users);
    EXPECT_EQ(Shown(screen.wrestlersBtnOn), !users);
    EXPECT_EQ(Shown(screen.wrestlersBtnOff), users);
    EXPECT_EQ(Shown(screen.winsBtnOn), wins);
    EXPECT_EQ(Shown(screen.earningsBtnOn), !wins);
    EXPECT_EQ(Shown(screen.earningsBtnOff), wins);
    // Both lists must carry the current filter, including the one hidden at this step.
    EXPECT_EQ(s.users->filter, screen.filter);
    EXPECT_EQ(s.wrestlers->filter, screen.filter);
  }
}

TEST_F(StandingsTest, RowsAreNumberedInTheOrderReceivedWithMedalsForTheFirstThree) {
  // The values cover a separator (12000), a tie (two nines, which still take places 2 and 3) and a
  // zero, which is shown as "0" and not left blank.
  peer.Reply(kUsers, UsersReply({{"Thunder Alley", 12000}, {"Harbor Brawlers", 9}, {"Sky High", 9}, {"Iron Circuit", 3}, {"Copper", 0}}));
  Open();
  ASSERT_EQ(UserRows().size(), 5u);
  struct Expect {
    const char* name;
    const char* wins;
    int medal;  // 1..3, or 0 for the number
    const char* rankText;
  };
  const Expect rows[] = {{"Thunder Alley", "12,000", 1, ""}, {"Harbor Brawlers", "9", 2, ""}, {"Sky High", "9", 3, ""},
                         {"Iron Circuit", "3", 0, "4"},      {"Copper", "0", 0, "5"}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(rows[i].name);
    const RenderUserRow& row = UserRow(i);
    EXPECT_EQ(row.rank, int(i) + 1);
    EXPECT_EQ(row.userName->text, rows[i].name);
    EXPECT_EQ(row.winsText->text, rows[i].wins);
    EXPECT_TRUE(Shown(row.winsWrap));
    EXPECT_FALSE(Shown(row.earningsWrap));
    EXPECT_EQ(Shown(row.firstRank), rows[i].medal == 1);
    EXPECT_EQ(Shown(row.secondRank), rows[i].medal == 2);
    EXPECT_EQ(Shown(row.thirdRank), rows[i].medal == 3);
    EXPECT_EQ(Shown(row.otherRank), rows[i].medal == 0);
    EXPECT_EQ(row.rankText->text, rows[i].rankText);
  }
  EXPECT_FALSE(Shown(s.users->noUsersFoundTextWrap));
}

TEST_F(StandingsTest, EarningsShowWithSeparatorsAndAFreshListReplacesTheRows) {
  StandingsComponent& screen = Open();
  // 1234567 needs two separators, while 999 is the largest whole number that needs none.
  peer.Reply(kUsers, UsersReply({{"Thunder Alley", 1234567}, {"Harbor Brawlers", 999}}, /*byEarnings=*/true));
  screen.SetFilter(StandingsComponent::kEarnings);
  Settle();
  ASSERT_EQ(UserRows().size(), 2u);
  EXPECT_EQ(UserRow(0).earningsText->text, "1,234,567");
  EXPECT_TRUE(Shown(UserRow(0).earningsWrap));
  EXPECT_FALSE(Shown(UserRow(0).winsWrap));
  EXPECT_EQ(UserRow(1).earningsText->text, "999");

  // One row follows two, so a list that merely appended would end with three.
  peer.Reply(kUsers, UsersReply({{"Sky High", 5}}));
  screen.SetFilter(StandingsComponent::kWins);
  Settle();
  ASSERT_EQ(UserRows().size(), 1u) << "the list is emptied before each render";
  EXPECT_EQ(UserRow(0).userName->text, "Sky High");
}

TEST_F(StandingsTest, AWrestlerRowShowsItsCardAndItsOwnerOrNoOwner) {
  // The second wrestler has no user key at all. The filter is still wins, so the rows show 7 and
  // not 5000.
  peer.Reply(kWrestlers, R"({"status":0,"wrestler_season_stats":[)"
                         R"({"wins":7,"earnings":5000,"wrestler":{"id":3,"name":"Flint Payne","user":{"id":2,"name":"Thunder Alley"}}},)"
                         R"({"wins":6,"earnings":100,"wrestler":{"id":4,"name":"Loner"}}]})");
  StandingsComponent& screen = Open();
  screen.SetType(StandingsComponent::kWrestlers);
  Settle();
  std::vector<View*> rows = s.wrestlers->scrollListContent->Children();
  ASSERT_EQ(rows.size(), 2u);
  const RenderTopWrestler& owned = *rows[0]->GetComponent<RenderTopWrestler>();
  const RenderTopWrestler& loner = *rows[1]->GetComponent<RenderTopWrestler>();
  EXPECT_EQ(owned.playerNameText->text, "Thunder Alley");
  EXPECT_EQ(loner.playerNameText->text, "") << "an absent owner gives an empty name";
  EXPECT_TRUE(Shown(owned.wrestlerCardView));
  EXPECT_EQ(CardOn(owned.wrestlerCardView).wrestler->name, "Flint Payne");
  EXPECT_FALSE(CardOn(owned.wrestlerCardView).showStats);
  EXPECT_EQ(owned.winsText->text, "7");
  EXPECT_TRUE(Shown(owned.firstRank));
  EXPECT_TRUE(Shown(loner.secondRank));
  EXPECT_FALSE(Shown(s.wrestlers->noWrestlersFoundTextWrap));
}

TEST_F(StandingsTest, AnEmptyReplyShowsTheEmptyViewAndFailuresKeepTheList) {
  Open();
  EXPECT_TRUE(Shown(s.users->noUsersFoundTextWrap));
  EXPECT_TRUE(UserRows().empty());

  peer.Reply(kUsers, UsersReply({{"Thunder Alley", 4}}));
  StandingsComponent& screen = *s.screen;
  // Render is called directly because choosing the filter or type already on sends nothing.
  screen.Render();
  Settle();
  ASSERT_EQ(UserRows().size(), 1u);
  EXPECT_FALSE(Shown(s.users->noUsersFoundTextWrap));

  struct Case {
    std::string body;
    int status;
    std::vector<std::string> events;
  };
  // A 500 status and an unreadable body with status 200 are reported alike, while a readable reply
  // with a negative status carries its own message to the event.
  const Case cases[] = {{"", 500, {"server failure"}},
                        {"{broken", 200, {"server failure"}},
                        {R"({"status":-1,"message":"Season over."})", 200, {"logic Season over."}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.body);
    // Events pile up across the loop, so they are cleared to compare this case alone.
    events.clear();
    peer.Reply(kUsers, k.body, k.status);
    screen.Render();
    Settle();
    EXPECT_EQ(events, k.events);
    // The row comes from the good reply before the loop, and it has to outlast the three failures
    // in turn.
    ASSERT_EQ(UserRows().size(), 1u);
    EXPECT_EQ(UserRow(0).userName->text, "Thunder Alley");
    EXPECT_EQ(LoaderText(), "");
  }
}
