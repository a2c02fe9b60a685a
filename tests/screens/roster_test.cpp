/*
 * Drives the roster screen, its list, its rows and the pickable wrestler item, and checks the
 * requests they send and the views and events that result. Most tests register a reply, open the
 * roster and call the methods that taps would call, settling after each fetch. A fetch replaces
 * the rows, so a row taken earlier must not be used after it. Some settings outlive a screen,
 * namely firstLoad, seenBeta and lastNewsID, and tests about them fetch again or build several
 * screens in a row.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_wrestler_profile.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "roster_fixture.h"
#include "screens/roster/choose_wrestler_component.h"

namespace {
constexpr const char* kRoster = "/api/wrestler/getMyWrestlers";
}  // namespace

class RosterTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The default list has one named wrestler and one still called "Rename Me", so row 1 is the
    // one that can be named.
    peer.Reply(kRoster, RosterReply({{"Cruz Control"}, {"Rename Me"}}));
  }
  // Makes a roster screen and lets its start and first fetch finish.
  RosterViews OpenRoster() {
    RosterViews r = BuildRoster(*views.tabContainer);
    // Bound before Settle(), because the screen fetches as it starts and a failure of that first
    // fetch would otherwise go unrecorded.
    RecordFailures(*r.screen, events);
    Settle();
    return r;
  }
  // Asked of the list on each call, since the pointers are good only until the next fetch replaces
  // the rows.
  std::vector<View*> Rows(const RosterViews& r) const { return r.list->scrollListContent->Children(); }
  MyWrestlerComponent& Row(const RosterViews& r, size_t i) const {
    // at() throws on an index past the end, so a row that is missing ends the test instead of
    // reading beyond the vector.
    return *Rows(r).at(i)->GetComponent<MyWrestlerComponent>();
  }
  // The row's buttons that are shown, in a fixed order.
  std::string ButtonsOf(const MyWrestlerComponent& row) const {
    // Names are joined by single spaces, as in "enterShow moves". A row with no button shown gives
    // an empty string.
    std::string shown;
    for (auto [name, button] : {std::pair{"name", &row.nameBtn}, std::pair{"enterShow", &row.enterShowBtn},
                                std::pair{"awaitingMatch", &row.awaitingMatchBtn}, std::pair{"moves", &row.movesBtn}})
      if (Shown(*button)) shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
  }

  std::vector<std::string> events;
};

// The first roster screen made against a server is silent in every fetch it
// makes; the next screen shows both loader texts for each of its fetches.
TEST_F(RosterTest, OnlyTheFirstScreenEverMadeFetchesWithoutLoaderTexts) {
  struct Fetch {
    const char* what;
    std::function<void(WrestlersComponent&)> run;
  };
  // The order matters: the search comes after the switch to the retired list, which is the one
  // with a search row. "start" does nothing itself, as the screen makes that fetch on its own.
  const std::vector<Fetch> fetches = {
      {"start", [](WrestlersComponent&) {}},
      {"retired list", [](WrestlersComponent& s) { s.ToggleRetired(1); }},
      {"search", [](WrestlersComponent& s) {
         s.searchText->SetText("Cruz");
         s.SearchKeyword();
       }},
      {"active list", [](WrestlersComponent& s) { s.ToggleRetired(0); }},
      {"refetch", [](WrestlersComponent& s) { s.AttemptGetMyWrestlers(); }},
  };
  // The settings are kept between the two passes. The first screen stores firstLoad, and finding
  // it there makes the second one show its texts.
  for (bool firstScreen : {true, false}) {
    SCOPED_TRACE(firstScreen ? "first screen" : "second screen");
    views.tabContainer->DestroyChildren();
    RosterViews r = BuildRoster(*views.tabContainer);
    int hits = peer.Hits(kRoster);
    for (const Fetch& f : fetches) {
      SCOPED_TRACE(f.what);
      if (std::string(f.what) == "start") {
        // One frame without any time passing sends the request but leaves it unanswered, so the
        // loader's first text can be read below.
        app.RunFrame(app.Now());  // the screen starts and fetches
      } else {
        f.run(*r.screen);
      }
      EXPECT_EQ(LoaderText(), firstScreen ? "" : WrestlersComponent::kLoading);
      Settle();
      // Each step must send exactly one request, and the count carries on from step to step.
      EXPECT_EQ(peer.Hits(kRoster), ++hits);
      EXPECT_EQ(LoaderText(), firstScreen ? "" : WrestlersComponent::kReady);
      if (!firstScreen) {
        EXPECT_EQ(LoaderIcon(), 1);
      }
      // Otherwise the text of this fetch could still be there when the next one is checked.
      LetLoaderClose();
    }
    EXPECT_EQ(settings->GetString("firstLoad"), "Y");
  }
}

TEST_F(RosterTest, StartShowsTheActiveListAndTheBetaNoticeUntilItIsClosed) {
  RosterViews r = OpenRoster();
  WrestlersComponent& s = *r.screen;
  EXPECT_TRUE(Shown(s.activeBtn));
  EXPECT_FALSE(Shown(s.retiredBtn));
  EXPECT_FALSE(Shown(s.searchWrap));
  EXPECT_TRUE(Shown(s.wrestlersCountText)) << "shown once the active list arrived";
  EXPECT_EQ(peer.Field(kRoster, "retired"), "0");
  EXPECT_EQ(peer.Field(kRoster, "keyword"), "");
  EXPECT_TRUE(Shown(s.betaMessage));

  // Closing the notice stores seenBeta, which is what keeps it hidden on the next screen.
  s.CloseBetaMessage();
  EXPECT_FALSE(Shown(s.betaMessage));
  EXPECT_EQ(settings->GetInt("seenBeta"), 1);
  // Destroys the first screen, so r and s must not be used after this line.
  views.tabContainer->DestroyChildren();
  RosterViews again = OpenRoster();
  EXPECT_FALSE(Shown(again.screen->betaMessage));
}

TEST_F(RosterTest, TheToggleShowsTheViewsOfTheChosenList) {
  RosterViews r = OpenRoster();
  WrestlersComponent& s = *r.screen;
  struct Case {
    int retired;
    bool activeViews;  // activeBtn, noActiveWrap, wrestlersCountText
    bool retiredViews;  // retiredBtn, searchWrap, noRetiredWrap
  };
  // Going to 1, back to 0 and to 1 again checks both directions. The value 2 shows that only 1
  // selects the retired views, although the number itself is still sent to the server.
  for (Case c : {Case{1, false, true}, Case{0, true, false}, Case{1, false, true}, Case{2, true, false}}) {
    SCOPED_TRACE(c.retired);
    s.ToggleRetired(c.retired);
    Settle();
    EXPECT_EQ(peer.Field(kRoster, "retired"), std::to_string(c.retired));
    // Own flags are compared because the list is not empty here: noWrestlersWrap is hidden, and
    // with it the two texts inside.
    for (const Ref<View>* v : {&s.activeBtn, &s.noActiveWrap, &s.wrestlersCountText})
      EXPECT_EQ((*v)->ActiveSelf(), c.activeViews) << (*v)->Name();
    for (const Ref<View>* v : {&s.retiredBtn, &s.searchWrap, &s.noRetiredWrap})
      EXPECT_EQ((*v)->ActiveSelf(), c.retiredViews) << (*v)->Name();
  }
}

TEST_F(RosterTest, AKeywordUnderFourCharactersShowsTheHintAndKeepsTheOneInUse) {
  RosterViews r = OpenRoster();
  WrestlersComponent& s = *r.screen;
  // The search row belongs to the retired list, so that list has to be chosen first.
  s.ToggleRetired(1);
  Settle();
  struct Case {
    const char* typed;
    bool hint;
    const char* keywordAfter;
  };
  // "Zoë" is three characters in four bytes.
  const Case cases[] = {{"Cruz", false, "Cruz"}, {"Bob", true, "Cruz"}, {"Zoë", true, "Cruz"},
                        {"", true, "Cruz"},      {"Bobs", false, "Bobs"}};
  // "Cruz" is sent and stays in use while three short keywords bring up the hint and send nothing.
  // "Bobs" then hides the hint and takes its place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    int hits = peer.Hits(kRoster);
    s.searchText->SetText(c.typed);
    s.SearchKeyword();
    Settle();
    EXPECT_EQ(Shown(s.showSearchHelp), c.hint);
    EXPECT_EQ(s.keywordSearch, c.keywordAfter);
    EXPECT_EQ(peer.Hits(kRoster), hits + (c.hint ? 0 : 1));
    // The peer reports the latest request it got, so after a refused keyword this still reads the
    // one sent before.
    EXPECT_EQ(peer.Field(kRoster, "keyword"), c.keywordAfter);
  }
  // The active list has no search row, so no keyword filters it; the
  // retired list keeps its keyword.
  s.ToggleRetired(0);
  Settle();
  EXPECT_EQ(peer.Field(kRoster, "keyword"), "");
  s.ToggleRetired(1);
  Settle();
  EXPECT_EQ(peer.Field(kRoster, "keyword"), "Bobs");
}

TEST_F(RosterTest, EachRowShowsTheButtonsOfItsWrestlersState) {
  struct Case {
    WrestlerSpec wrestler;
    const char* buttons;
  };
  // An unnamed wrestler, which includes one with an empty name, offers only naming, even when
  // retired. Retiring a named one takes away enterShow and moves, but awaitingMatch stays while a
  // show is coming up.
  const Case cases[] = {
      {{""}, "name"},
      {{"Rename Me"}, "name"},
      {{"please rename"}, "name"},
      {{"RENAME ME"}, "enterShow moves"},  // only the two spellings mark an unnamed wrestler
      {{"Cruz Control"}, "enterShow moves"},
      {{"Cruz Control", 0, true}, "awaitingMatch moves"},
      {{"Old Timer", 1}, ""},
      {{"Old Timer", 1, true}, "awaitingMatch"},
      {{"Rename Me", 1}, "name"},
  };
  // All cases go into a single reply, and rows keep the order of the reply, so row i belongs to
  // case i.
  std::vector<WrestlerSpec> specs;
  for (const Case& c : cases) specs.push_back(c.wrestler);
  peer.Reply(kRoster, RosterReply(specs));
  RosterViews r = OpenRoster();
  // Stops the test on a mismatch, since the loop below looks up a row for each case.
  ASSERT_EQ(Rows(r).size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].wrestler.name + (cases[i].wrestler.retired ? " (retired)" : ""));
    EXPECT_EQ(ButtonsOf(Row(r, i)), cases[i].buttons);
    EXPECT_TRUE(Shown(Row(r, i).wrestlerView));
    EXPECT_EQ(CardOn(Row(r, i).wrestlerView).wrestleName->text, cases[i].wrestler.name);
  }
  // Nine cases give nine rows, and the retired ones among them are counted too.
  EXPECT_EQ(r.list->wrestlersCountText->text, "9/10");
}

TEST_F(RosterTest, TheListIsReplacedOnEachFetchAndAnEmptyOneShowsTheEmptyView) {
  RosterViews r = OpenRoster();
  ASSERT_EQ(Rows(r).size(), 2u);
  EXPECT_EQ(Row(r, 0).wrestler->name, "Cruz Control");
  EXPECT_EQ(r.list->wrestlersCountText->text, "2/10");
  EXPECT_FALSE(Shown(r.list->noWrestlersWrap));

  // Three new names after two old ones: appending would leave five rows, replacing leaves three.
  peer.Reply(kRoster, RosterReply({{"Cruz Control"}, {"Big Ben"}, {"Rename Me"}}));
  r.screen->AttemptGetMyWrestlers();
  Settle();
  EXPECT_EQ(Rows(r).size(), 3u);
  EXPECT_EQ(r.list->wrestlersCountText->text, "3/10");

  // The reply is empty before the toggle, so the fetch made by ToggleRetired() already brings back
  // no wrestlers.
  peer.Reply(kRoster, RosterReply({}));
  r.screen->ToggleRetired(1);
  Settle();
  EXPECT_TRUE(Rows(r).empty());
  EXPECT_TRUE(Shown(r.list->noWrestlersWrap));
  EXPECT_TRUE(Shown(r.screen->noRetiredWrap));
  EXPECT_FALSE(Shown(r.screen->noActiveWrap));
  EXPECT_EQ(r.list->wrestlersCountText->text, "3/10") << "an empty list leaves the count as it was";
}

TEST_F(RosterTest, EveryListArrivalAsksTheShellForNewsToNotify) {
  // Id 42 makes a round trip: it is stored as lastNewsID after the first list and sent back as
  // last_news_id with the second.
  peer.Reply(kNotify, R"({"status":0,"news_item":{"id":42,"title":"Title Change","description":"New champ."}})");
  RosterViews r = OpenRoster();
  EXPECT_EQ(peer.Hits(kNotify), 1);
  EXPECT_EQ(views.shell->inAppNotificationsModal->modalTitle->text, "Title Change");
  EXPECT_EQ(settings->GetInt("lastNewsID"), 42);
  r.screen->ToggleRetired(1);
  Settle();
  EXPECT_EQ(peer.Hits(kNotify), 2);
  EXPECT_EQ(peer.Field(kNotify, "last_news_id"), "42");
}

TEST_F(RosterTest, FailedFetchesRaiseTheirEventsAndOnlyALaterScreenShowsARefusal) {
  // The loader's text and icon are those of a later screen, which shows it.
  const ReplyCase cases[] = {
      // A reply without the member reads as an empty list, which is a valid answer.
      {"no list in the reply", R"({"status":0})", 200, {}, WrestlersComponent::kReady, 1},
      {"HTTP error", "{}", 500, {"server failure"}, WrestlersComponent::kLoading, 0},
      {"unreadable body", "<html>", 200, {"server failure"}, WrestlersComponent::kLoading, 0},
      {"refusal", R"({"status":-1,"message":"No session."})", 200, {"logic No session."}, "No session.", 2},
  };
  for (bool firstScreen : {true, false}) {
    for (const ReplyCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (firstScreen ? ", first screen" : ", later screen"));
      // A first screen stores firstLoad itself, so without this reset only the first case would
      // run as one.
      if (firstScreen)
        settings->DeleteKey("firstLoad");
      else
        settings->SetString("firstLoad", "Y");
      events.clear();
      views.tabContainer->DestroyChildren();
      // Must be in place before OpenRoster(), because the screen fetches as soon as it starts.
      peer.Reply(kRoster, c.body, c.status);
      RosterViews r = OpenRoster();
      if (firstScreen) {
        // A silent screen still raises its failure events. It only leaves the loader alone, even
        // when the server refuses with a message.
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(LoaderText(), "");
      } else {
        ExpectReported(c, events);
      }
      EXPECT_TRUE(Rows(r).empty());
      LetLoaderClose();
    }
  }
}

TEST_F(RosterTest, ARenameOrAShowEntryThroughTheRowsOpenersRedrawsTheRow) {
  RosterViews r = OpenRoster();
  MyWrestlerComponent& unnamed = Row(r, 1);
  View& rowView = unnamed.GetView();
  // The shared row template has no openers, so they are added to this one row, with modals that
  // carry just the base components.
  auto& naming = rowView.AddComponent<OpenNameWrestlerModal>();
  naming.nameWrestlerModalTemplate = Template("NameWrestlerModal", [](View& v) { v.AddComponent<NameWrestlerModalBase>(); });
  auto& entering = rowView.AddComponent<OpenEnterShowModal>();
  entering.enterShowTemplate = Template("EnterShowModal", [](View& v) { v.AddComponent<EnterShowModalBase>(); });
  unnamed.openNameWrestlerModal = naming;
  unnamed.openEnterShowModal = entering;

  unnamed.CallNameWrestlerModal();
  ASSERT_EQ(views.panel->ChildCount(), 1u) << "opened under the shell's panel";
  auto* modal = views.panel->Child(0)->GetComponent<NameWrestlerModalBase>();
  EXPECT_EQ(modal->wrestler, unnamed.wrestler);
  // Plays the part of the modal reporting a name. The opener passes it on to the row, which
  // renames its wrestler and redraws without a fetch.
  modal->OnWrestlerNamedEvent.Invoke("Mick Fury");
  EXPECT_EQ(unnamed.wrestler->name, "Mick Fury");
  EXPECT_EQ(ButtonsOf(unnamed), "enterShow moves");
  EXPECT_EQ(CardOn(unnamed.wrestlerView).wrestleName->text, "Mick Fury") << "the card is drawn again";

  // Each call adds one more subscription to the opener's event.
  unnamed.CallNameWrestlerModal();
  EXPECT_EQ(naming.OnWrestlerNamedEvent.ListenerCount(), 2u);

  unnamed.CallEnterShowModal();
  // Neither of the two naming modals was closed, so they hold places 0 and 1 and the entry modal
  // is child 2.
  auto* entry = views.panel->Child(2)->GetComponent<EnterShowModalBase>();
  entry->OnEnterShowEvent.Invoke(MakePtr<Models::ShowEntry>());
  // The entry gives the wrestler an upcoming show, so enterShow makes way for awaitingMatch.
  EXPECT_EQ(ButtonsOf(unnamed), "awaitingMatch moves");
  EXPECT_NE(unnamed.wrestler->upcomingShow, nullptr);
}

TEST_F(RosterTest, TheListPassesItsRowsEventsOnAndRowsNobodyAnswersRemoveThemselves) {
  RosterViews r = OpenRoster();
  std::vector<std::string> selected;
  int closed = 0;
  r.list->OnWrestlerSelectedEvent.AddListener([&](Ptr<Models::Wrestler> w) { selected.push_back(w->name); });
  r.list->OnClosedProfileEvent.AddListener([&] { ++closed; });
  // The events are raised on different rows to show that the list passes on those of each, along
  // with the right wrestler.
  Row(r, 0).WrestlerSelectedEvent();
  Row(r, 1).ClosedProfileEvent();
  EXPECT_EQ(selected, std::vector<std::string>{"Cruz Control"});
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Row(r, 0).ParentUIContainer.Is(views.panel)) << "the row's own request answered";

  // A row template that binds no request: each row removes itself as it starts.
  r.list->wrestlerTemplate = Template("Bare", [](View& v) { v.AddComponent<MyWrestlerComponent>(); });
  // Rows are made when a list arrives, so the bare template takes effect with this fetch.
  r.screen->AttemptGetMyWrestlers();
  Settle();
  EXPECT_TRUE(Rows(r).empty());
}

TEST_F(RosterTest, TheProfileOpensForTheRowsWrestler) {
  RosterViews r = OpenRoster();
  MyWrestlerComponent& row = Row(r, 0);
  auto& profile = row.GetView().AddComponent<OpenWrestlerProfile>();
  using Profile = CountingScreen<WrestlerProfileComponentBase>;
  profile.wrestlerProfileTemplate = Template("WrestlerProfile", [](View& v) { v.AddComponent<Profile>(); });
  row.openWrestlerProfile = profile;
  row.CallWrestlerProfile();
  ASSERT_EQ(views.panel->ChildCount(), 1u);
  auto* opened = views.panel->Child(0)->GetComponent<Profile>();
  EXPECT_EQ(opened->wrestler, row.wrestler);
  // The counting screen shows that opening a profile draws it exactly once.
  EXPECT_EQ(opened->renders, 1);
}

TEST_F(RosterTest, APickableWrestlerShowsItsCardWithoutStatBarsAndReportsThePick) {
  View& host = app.SceneRoot().CreateChild("ChooseWrestler");
  ChooseWrestlerComponent& choose = host.AddComponent<ChooseWrestlerComponent>();
  choose.wrestlerView = CardView(host);
  // The first render has no wrestler yet and must hide the card instead of failing.
  choose.Render();
  EXPECT_FALSE(Shown(choose.wrestlerView)) << "nothing without a wrestler";

  choose.wrestler = MakePtr<Models::Wrestler>();
  choose.wrestler->name = "Cruz Control";
  // Turned on beforehand so that the render has something to switch off.
  CardOn(choose.wrestlerView).showStats = true;
  choose.Render();
  EXPECT_TRUE(Shown(choose.wrestlerView));
  EXPECT_FALSE(CardOn(choose.wrestlerView).showStats);
  EXPECT_EQ(CardOn(choose.wrestlerView).wrestleName->text, "Cruz Control");
  Ptr<Models::Wrestler> picked;
  choose.OnWrestlerSelectedEvent.AddListener([&](Ptr<Models::Wrestler> w) { picked = w; });
  choose.WrestlerSelectedEvent();
  // The listener must be given the very object the item holds, not another with equal values.
  EXPECT_EQ(picked, choose.wrestler);
}
