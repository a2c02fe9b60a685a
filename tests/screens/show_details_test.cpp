/*
 * Opens the show details screen through its opener, answers its call with a scripted reply and
 * reads back the views, texts and match rows that result. `Open` scripts the reply, opens card 7
 * and settles. The template's builder runs during that opening, fills `d` and hooks the recorders,
 * so `d` has to be read after an opening and then stands for the latest screen. `events` and
 * `matchRaises` live as long as the test, so the tests that loop over several openings reset the
 * one they check and empty Panel first.
 */
#include <string>
#include <vector>

#include "models/wrestler.h"
#include "shows_fixture.h"

using namespace ShowsTest;

// The details screen opened by its opener under Panel, as the recent shows,
// the profile and the news open it.
class ShowDetailsTest : public ScreenTest {
 protected:
  // The base SetUp has to run first: PanelOpener needs `views.panel` and the scene root, which are
  // there once the base has loaded the Main scene.
  void SetUp() override {
    ScreenTest::SetUp();
    opener = &PanelOpener<OpenShowCardDetailsModal>();
    // The builder runs when the opener makes the screen, so the listeners are in place before
    // Settle lets the reply arrive, and a second opening gets listeners of its own.
    opener->showCardDetailsTemplate = Template("ShowCardDetailsComponent", [this](View& v) {
      BuildDetails(v, &d);
      RecordFailures(*d.screen, events);
      d.screen->OnShowMatchesEvent.AddListener(*d.screen, [this](Array<Models::Match>) { ++matchRaises; });
    });
  }
  // Opens the details of card 7 answered with `reply` and lets it arrive.
  void Open(const std::string& reply, int status = 200) {
    // The reply must be scripted before the opener sends the call. Settle then runs until no call
    // is in flight, so a caller can check the finished screen at once.
    peer.Reply(kDetails, reply, status);
    opener->showCardID = 7;
    opener->Open();
    Settle();
  }
  std::vector<View*> MatchRows() const { return d.matches->scrollListContent->Children(); }
  // `at` throws for a missing row instead of reading past the end. The reference points into the
  // row's view and is good only while the list keeps that row.
  RenderMatchRecap& MatchRow(size_t i) const { return *MatchRows().at(i)->GetComponent<RenderMatchRecap>(); }
  // The names on the entrant cards that are shown, in order.
  std::vector<std::string> ShownEntrants() const {
    std::vector<std::string> names;
    // Reads each card's own active flag, so the result does not depend on the pop-up around it
    // being open. Hidden cards are skipped because they can still carry a name from an earlier
    // match.
    for (const Ref<View>& v : d.screen->wrestlerViews)
      if (v->ActiveSelf()) names.push_back(CardOn(v).wrestleName->text);
    return names;
  }

  // The warnings about entrants (the plain cards here warn of their missing parts).
  std::vector<std::string> EntrantWarnings() const {
    std::vector<std::string> out;
    for (const std::string& m : log.Messages(LogLevel::Warning))
      if (m.find("entrants") != std::string::npos) out.push_back(m);
    return out;
  }

  // EST5 is five hours behind UTC with no daylight saving, so the expected times do not depend on
  // the machine's own zone.
  ZoneGuard zone{"EST5"};
  OpenShowCardDetailsModal* opener = nullptr;
  DetailsViews d;
  int matchRaises = 0;
  std::vector<std::string> events;
};

TEST_F(ShowDetailsTest, TheCardsDrawAndRunDecideWhatItShowsAndItsMatchesAreListedOnce) {
  struct Case {
    int drawn, run;
    bool notDrawn, showDate, drawDate, past, matches;
    int raises;
  };
  // Two values act side by side. Drawn 0 shows the not-drawn text and the draw date; run 2 swaps
  // the show date for the past-show view. The matches appear if the card is drawn or its run is 2,
  // and each of the two raises the event once: drawn 1 with run 2 gives 2 raises, drawn 0 with run
  // 2 gives 1.
  const Case cases[] = {
      {0, 0, true, true, true, false, false, 0},
      {1, 0, false, true, false, false, true, 1},
      {1, 2, false, false, false, true, true, 2},  // raised twice, listed once
      {0, 2, true, false, true, true, true, 1},
      {3, 1, false, true, false, false, true, 1},  // any drawn value but 0 is drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("drawn " + std::to_string(c.drawn) + ", run " + std::to_string(c.run));
    views.panel->DestroyChildren();
    matchRaises = 0;
    CardSpec card = Card().Drawn(c.drawn).Run(c.run).Matches({Match(1), Match(2), Match(3)});
    Open(DetailsReply(card));
    const ShowCardDetailsComponent& s = *d.screen;
    EXPECT_EQ(Shown(s.notDrawnText), c.notDrawn);
    EXPECT_EQ(Shown(s.showDateTextWrap), c.showDate);
    EXPECT_EQ(Shown(s.drawDateTextWrap), c.drawDate);
    EXPECT_EQ(Shown(s.pastShowWrap), c.past);
    EXPECT_EQ(Shown(s.matchesWrap), c.matches);
    EXPECT_EQ(matchRaises, c.raises);
    // Three matches must give three rows even where the event was raised twice; adding to the list
    // on each raise would give six.
    EXPECT_EQ(MatchRows().size(), c.raises ? 3u : 0u);
    EXPECT_EQ(s.showNameText->text, "Saturday Showdown");
    EXPECT_EQ(s.showDateText->text, "02:05 PM Jan 06");
    EXPECT_EQ(s.drawDateText->text, "01:45 PM Jan 06");
    EXPECT_EQ(ShownPicture(*s.renderShowImage), 3);
  }
}

TEST_F(ShowDetailsTest, ItLoadsTheCardByIdWithTheLoaderAndItsViewsHiddenUntilTheReply) {
  peer.Reply(kDetails, DetailsReply(Card().Drawn(1)));
  opener->showCardID = 42;
  opener->Open();
  // No frame has run since Open, so these views must already be hidden by the opening itself and
  // not by the reply.
  for (const Ref<View>* v : {&d.screen->notDrawnText, &d.screen->showDateTextWrap, &d.screen->drawDateTextWrap,
                             &d.screen->pastShowWrap, &d.screen->matchesWrap})
    EXPECT_FALSE(Shown(*v)) << (*v)->Name();
  EXPECT_EQ(LoaderText(), ShowCardDetailsComponent::kLoading);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(peer.Field(kDetails, "show_card_id"), "42");
  // Settle holds the clock, so the completion message is still up here and its closing timer has
  // not run out.
  EXPECT_EQ(LoaderText(), ShowCardDetailsComponent::kComplete);
  EXPECT_EQ(LoaderIcon(), 1);
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(ShowDetailsTest, AFailedOrEmptyReplyShowsNoCard) {
  // A reply with status 0 but no card counts as a server failure, just like an HTTP error or a
  // body that is not JSON, and leaves the loader on its loading text with the spinner. Only the
  // refusal puts the server's own message and the error icon in the loader.
  const ReplyCase cases[] = {
      {"no card in the reply", R"({"status":0})", 200, {"server failure"}, ShowCardDetailsComponent::kLoading, 0},
      {"HTTP error", "{}", 500, {"server failure"}, ShowCardDetailsComponent::kLoading, 0},
      {"unreadable body", "<html>", 200, {"server failure"}, ShowCardDetailsComponent::kLoading, 0},
      {"refusal", R"({"status":-1,"message":"That show card does not exist."})", 200,
       {"logic That show card does not exist."}, "That show card does not exist.", 2},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    views.panel->DestroyChildren();
    events.clear();
    // Lets the previous case's loader close, so that the text read below comes from this case.
    LetLoaderClose();
    Open(c.body, c.status);
    ExpectReported(c, events);
    EXPECT_EQ(d.screen->showCard, nullptr);
    EXPECT_FALSE(Shown(d.screen->matchesWrap));
    EXPECT_FALSE(Shown(d.screen->notDrawnText));
  }
}

TEST_F(ShowDetailsTest, TheEntrantsPopUpShowsExactlyTheMatchsWrestlersWithoutStatBars) {
  CardSpec card = Card().Drawn(1).Matches({Match(1).Entrants(4), Match(2).Entrants(2), Match(3).Entrants(9)});
  Open(DetailsReply(card));
  ASSERT_EQ(MatchRows().size(), 3u);
  // Turned on by hand so that the check further down proves the pop-up turns the bars off, and not
  // merely that they started off.
  for (const Ref<View>& v : d.screen->wrestlerViews) CardOn(v).showStats = true;

  MatchRow(0).SeeWrestlers();
  EXPECT_TRUE(Shown(d.screen->wrestlersModal));
  EXPECT_EQ(ShownEntrants(), (std::vector<std::string>{"W11", "W12", "W13", "W14"}));
  d.screen->HideWrestlersModal();
  EXPECT_FALSE(Shown(d.screen->wrestlersModal));

  MatchRow(1).SeeWrestlers();
  EXPECT_EQ(ShownEntrants(), (std::vector<std::string>{"W21", "W22"})) << "the first match's others are hidden";
  for (const Ref<View>& v : d.screen->wrestlerViews)
    if (v->ActiveSelf()) {
      EXPECT_FALSE(CardOn(v).showStats);
    }
  EXPECT_EQ(EntrantWarnings(), std::vector<std::string>{});

  // A ring holds eight: a ninth entrant is left out, and said so once.
  MatchRow(2).SeeWrestlers();
  EXPECT_EQ(ShownEntrants().size(), 8u);
  EXPECT_EQ(ShownEntrants().front(), "W31");
  EXPECT_EQ(EntrantWarnings(), std::vector<std::string>{"A match of 9 entrants: the first 8 are shown."});
  // Filling the pop-up again keeps one listener on each card.
  MatchRow(2).SeeWrestlers();
  // The first card has been filled four times by now, for matches 1, 2, 3 and 3 again, so a
  // listener added on each fill would count 4.
  EXPECT_EQ(CardOn(d.screen->wrestlerViews[0]).OnWrestlerSelectedEvent.ListenerCount(), 1u);
}

TEST_F(ShowDetailsTest, EachMatchRowShowsItsMarksAndOnlyAFoughtMatchCanBeWatched) {
  struct Case {
    MatchSpec match;
    bool watch, mainEvent, world, battle;
  };
  // Completed must be exactly 1 for the watch button: 0 and 2 both hide it. Championship 1 shows
  // the world belt, 2 the battle belt and 3 neither, and the main event icon is independent of
  // both.
  const Case cases[] = {
      {Match(1).Completed(0), false, false, false, false},
      {Match(2).Completed(1), true, false, false, false},
      {Match(3).Completed(1).Championship(1), true, false, true, false},
      {Match(4).Completed(0).Championship(2), false, false, false, true},
      {Match(5).Championship(3).MainEvent(1), false, true, false, false},
      {Match(6).Completed(2).Championship(1).MainEvent(1).Type("Steel Cage Match"), false, true, true, false},
  };
  CardSpec card = Card().Drawn(1);
  for (const Case& c : cases) card.matches.push_back(c.match);
  Open(DetailsReply(card));
  ASSERT_EQ(MatchRows().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("match " + std::to_string(cases[i].match.id));
    const RenderMatchRecap& row = MatchRow(i);
    EXPECT_EQ(Shown(row.watchMatchBtn), cases[i].watch);
    EXPECT_EQ(Shown(row.isMainEventIcon), cases[i].mainEvent);
    EXPECT_EQ(Shown(row.worldChamp), cases[i].world);
    EXPECT_EQ(Shown(row.battleBelt), cases[i].battle);
    EXPECT_EQ(row.matchTypeName->text, cases[i].match.type);
  }

  // A row drawn again for no match hides everything it showed.
  RenderMatchRecap& row = MatchRow(5);
  // Row 5 is match 6, which had its main event and world belt icons showing, so Render has
  // something to hide here.
  row.match = nullptr;
  row.Render();
  for (const Ref<View>* v : {&row.watchMatchBtn, &row.isMainEventIcon, &row.worldChamp, &row.battleBelt})
    EXPECT_FALSE(Shown(*v)) << (*v)->Name();
}

TEST_F(ShowDetailsTest, WatchingFromTheDetailsOpensTheViewerAndClosesNothing) {
  RecordingViewer& viewer = InstallViewer(*views.shell, app.SceneRoot());
  // Named like an opened clone, the kind of view that watching from a wrestler's results does
  // remove.
  View& other = views.panel->CreateChild("RecentShowsModal(Clone)");
  Open(DetailsReply(Card().Drawn(1).Run(2).Matches({Match(5).Completed(1), Match(6).Completed(1)})));
  ASSERT_EQ(MatchRows().size(), 2u);
  MatchRow(1).WatchMatch();
  EXPECT_EQ(viewer.fetched, std::vector<int32_t>{6});
  EXPECT_TRUE(Shown(views.shell->matchViewerView));
  // One more frame before looking, so that a removal put off until the next frame would be
  // noticed.
  app.RunFrame(app.Now());
  EXPECT_TRUE(Shown(d.screen->GetView()));
  EXPECT_TRUE(other.ActiveSelf());
  EXPECT_EQ(views.panel->ChildCount(), 2u) << "the details and the screen under them stay";
}
