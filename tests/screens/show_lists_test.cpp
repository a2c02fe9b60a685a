/*
 * Builds the list screens for show cards, recent shows, a wrestler's results and a show's match
 * types, with the show picture on its own, and checks what their rows show and open. The helpers
 * in the unnamed namespaces put together each screen's views and the JSON for its models, and a
 * test then renders ready data or scripts a reply and settles. Rows are clones made by Render, so
 * a test looks them up under `scrollListContent` after rendering and again after a new fetch.
 * Screens that a row opens are replaced by counting ones, which keep what they were given and how
 * often they were rendered.
 */
#include <string>
#include <vector>

#include "core/openers/open_match_results_modal.h"
#include "core/openers/open_recent_shows_modal.h"
#include "models/build.h"
#include "models/wrestler.h"
#include "shows_fixture.h"

using namespace ShowsTest;

class ShowListsTest : public ScreenTest {
 protected:
  // A fixture member is constructed before SetUp runs and destroyed after TearDown, so the zone
  // already holds while the scene loads. EST5 is UTC less five hours all year.
  ZoneGuard zone{"EST5"};
};

// --- show-card rows -------------------------------------------------------------

namespace {
// What a show-card test needs to reach after building: the list to render and the one opener its
// rows use for match types.
struct ShowCardListViews {
  Ref<RenderShowCards> list;
  Ref<OpenShowMatchTypesModal> matchTypes;  // the opener every row shares here
};

// A row with every field; `withButtons` false leaves out the preview and
// withdraw buttons and the entrants and draw-date texts. The preview button
// is made hidden unless `previewShown`.
Template ShowCardRow(bool withButtons, Ref<OpenShowMatchTypesModal> matchTypes, bool previewShown) {
  // Captured by value because the builder runs later, once for each row the list makes, when the
  // arguments of this function are gone.
  return Template("ShowCard", [withButtons, matchTypes, previewShown](View& v) {
    ShowCardComponent& row = v.AddComponent<ShowCardComponent>();
    row.showNameText = TextChild(v, "showNameText");
    row.showDateText = TextChild(v, "showDateText");
    row.renderShowImage = ShowImageOn(v);
    row.openShowMatchTypesModal = matchTypes;
    if (withButtons) {
      row.entriesCount = TextChild(v, "entriesCount");
      row.drawDateText = TextChild(v, "drawDateText");
      row.withdrawBtn = v.CreateChild("withdrawBtn");
      row.previewBtn = v.CreateChild("previewBtn");
      // Set here so that a test can tell a button the row switched itself from one it left alone.
      row.previewBtn->SetActive(previewShown);
    }
    // Lets the row find the list it sits in; the pick test below sees the outcome as
    // `ParentUIContainer` being the list's content view.
    AnswerRowWithItsList(row);
  });
}

// The opener and the list are both made under `parent`, so destroying the parent's children
// removes the whole set between cases.
ShowCardListViews BuildShowCardList(View& parent, bool withButtons, bool previewShown = false) {
  View& opener = parent.CreateChild("Opener");
  OpenShowMatchTypesModal& matchTypes = opener.AddComponent<OpenShowMatchTypesModal>();
  using Types = CountingScreen<ShowMatchTypesComponentBase>;
  // A counting screen takes the place of the real one, so opening it makes no call and the test
  // can read the show it was handed.
  matchTypes.showMatchTypesModalTemplate = Template("ShowMatchTypes", [](View& v) { v.AddComponent<Types>(); });
  View& listView = parent.CreateChild("RenderShowCards");
  RenderShowCards& list = listView.AddComponent<RenderShowCards>();
  list.showCardTemplate = ShowCardRow(withButtons, matchTypes, previewShown);
  list.scrollListContent = listView.CreateChild("scrollListContent");
  list.noShowCardsWrap = listView.CreateChild("noShowCardsWrap");
  // Starts hidden, so that finding it shown later proves the list showed it.
  list.noShowCardsWrap->SetActive(false);
  AnswerWithContent(list);
  return {list, matchTypes};
}

Array<Models::ShowCard> Cards(const std::vector<CardSpec>& specs) {
  Array<Models::ShowCard> cards = MakeArray<Models::ShowCard>();
  // The cards go through the same JSON that the scripted replies carry, so the rows are tested on
  // parsed models and not on hand-filled ones.
  for (const CardSpec& c : specs) cards->push_back(Models::ParseModel<Models::ShowCard>(CardJson(c)));
  return cards;
}
}  // namespace

TEST_F(ShowListsTest, AShowCardRowOffersPreviewOnceDrawnAndWithdrawalBefore) {
  // `previewMadeShown` is the button's state in the template, while `withdraw` and `preview` are
  // what the row must show after Render. Only drawn 1 counts as drawn here: 2 still offers
  // withdrawal and no preview, whereas the details screen takes any value but 0 as drawn.
  struct Case {
    int drawn;
    bool previewMadeShown;
    bool withdraw, preview;
  };
  // An undrawn card's row leaves its preview button as the template made it.
  const Case cases[] = {{0, false, true, false}, {1, false, false, true}, {2, false, true, false}, {0, true, true, true},
                        {1, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("drawn " + std::to_string(c.drawn) + (c.previewMadeShown ? ", preview made shown" : ""));
    // Removes the previous case's opener and list, so each case starts with an empty panel.
    views.panel->DestroyChildren();
    ShowCardListViews v = BuildShowCardList(*views.panel, true, c.previewMadeShown);
    v.list->Render(Cards({Card().Drawn(c.drawn).Entries(5)}));
    // Checked first because the next line takes the first child without asking whether there is
    // one.
    ASSERT_EQ(v.list->scrollListContent->ChildCount(), 1u);
    const ShowCardComponent& row = *v.list->scrollListContent->Child(0)->GetComponent<ShowCardComponent>();
    EXPECT_EQ(Shown(row.withdrawBtn), c.withdraw);
    EXPECT_EQ(Shown(row.previewBtn), c.preview);
    EXPECT_EQ(row.entriesCount->text, "5");
    EXPECT_EQ(row.showDateText->text, "02:05 PM Jan 06");
    EXPECT_EQ(row.drawDateText->text, "01:45 PM Jan 06");
  }
}

TEST_F(ShowListsTest, ShowCardRowsWithoutTheirOptionalViewsStillShowTheCard) {
  ShowCardListViews v = BuildShowCardList(*views.panel, /*withButtons=*/false);
  // The first card is drawn, the case in which a row would show its preview button, and here there
  // is no button to show. The second checks that one such row does not stop the next.
  v.list->Render(Cards({Card().Drawn(1).Show(2, "Friday Fury"), Card().Id(8)}));
  ASSERT_EQ(v.list->scrollListContent->ChildCount(), 2u);
  const ShowCardComponent& row = *v.list->scrollListContent->Child(0)->GetComponent<ShowCardComponent>();
  EXPECT_EQ(row.showNameText->text, "Friday Fury");
  EXPECT_EQ(row.showDateText->text, "02:05 PM Jan 06");
  EXPECT_EQ(ShownPicture(*row.renderShowImage), 2);
  EXPECT_FALSE(v.list->noShowCardsWrap->ActiveSelf());
}

TEST_F(ShowListsTest, TheShowCardListPassesAPickOnOpensAShowsMatchTypesAndShowsItsEmptyView) {
  ShowCardListViews v = BuildShowCardList(*views.panel, true);
  v.list->Render(Cards({Card().Id(7), Card().Id(8).Show(4, "Sunday Slam")}));
  app.RunFrame(app.Now());  // the rows start and ask for their container
  std::vector<int32_t> picked;
  // Listens on the list and not on the row: the pick is raised by the row and has to be passed on
  // by the list to arrive here.
  v.list->OnShowCardSelectedEvent.AddListener([&](Ptr<Models::ShowCard> c) { picked.push_back(c->id); });
  ShowCardComponent& second = *v.list->scrollListContent->Child(1)->GetComponent<ShowCardComponent>();
  EXPECT_TRUE(second.ParentUIContainer.Is(v.list->scrollListContent.Get()));
  second.ShowCardSelectedEvent();
  EXPECT_EQ(picked, std::vector<int32_t>{8});

  second.CallShowMatchTypesModal();
  // A newly opened screen is the last child of Panel. Had nothing opened there, the last child
  // would be the list's own view, which has no such component, and the null check below would stop
  // the test.
  View* opened = views.panel->Children().back();
  auto* types = opened->GetComponent<CountingScreen<ShowMatchTypesComponentBase>>();
  ASSERT_NE(types, nullptr);
  // The row hands over its card's show as a whole, not just an id.
  EXPECT_EQ(types->show, second.showCard->show);
  EXPECT_EQ(types->show->name, "Sunday Slam");
  EXPECT_EQ(types->renders, 1);

  // Runs once with an array of no cards and once with no array at all; both must end in the empty
  // view and no rows.
  for (Array<Models::ShowCard> empty : {MakeArray<Models::ShowCard>(), Array<Models::ShowCard>()}) {
    v.list->ClearContainer();
    v.list->Render(empty);
    EXPECT_TRUE(v.list->noShowCardsWrap->ActiveSelf());
    EXPECT_EQ(v.list->scrollListContent->ChildCount(), 0u);
  }
  // Rendered straight after the empty case with no clearing in between, so it is Render itself
  // that must hide the empty view.
  v.list->Render(Cards({Card()}));
  EXPECT_FALSE(v.list->noShowCardsWrap->ActiveSelf()) << "a list again hides the empty view";
}

// --- recent shows ---------------------------------------------------------------

namespace {
// Filled by BuildRecent, so that a test can reach the screen and its list even when an opener made
// them.
struct RecentViews {
  Ref<RecentShowsModal> screen;
  Ref<RenderRecentShows> list;
};

using CountingDetails = CountingScreen<ShowCardDetailsComponentBase>;

// Puts the screen, its call and its list under `root`. It takes any view, so it serves both as the
// body of a template and for a screen built directly in Panel.
void BuildRecent(View& root, RecentViews& out) {
  RecentShowsModal& s = root.AddComponent<RecentShowsModal>();
  root.AddComponent<API::Show::GetRecentShows::Request>();
  View& listView = root.CreateChild("RenderRecentShows");
  RenderRecentShows& list = listView.AddComponent<RenderRecentShows>();
  list.scrollListContent = listView.CreateChild("scrollListContent");
  list.noRecentShowsWrap = listView.CreateChild("noRecentShowsWrap");
  list.noRecentShowsWrap->SetActive(false);
  list.recentShowTemplate = Template("RecentShow", [](View& v) {
    RenderRecentShow& row = v.AddComponent<RenderRecentShow>();
    row.timesText = TextChild(v, "timesText");
    row.showNameText = TextChild(v, "showNameText");
    row.renderShowImage = ShowImageOn(v);
    OpenShowCardDetailsModal& details = v.AddComponent<OpenShowCardDetailsModal>();
    // A template inside a template: each recent-show row carries its own details opener, unlike
    // the show-card rows, which share one.
    details.showCardDetailsTemplate = Template("Details", [](View& d) { d.AddComponent<CountingDetails>(); });
    row.openShowCardDetailsModal = details;
  });
  // Joins the fetch to the list: the cards the screen raises become the rows. Without it a
  // successful reply would leave the list bare.
  FeedList(s.OnGetShowCards, list);
  out = {Ref<RecentShowsModal>(s), Ref<RenderRecentShows>(list)};
}

std::string RecentReply(const std::vector<CardSpec>& cards) {
  std::vector<std::string> items;
  for (const CardSpec& c : cards) items.push_back(CardJson(c));
  return R"({"status":0,"show_cards":[)" + Join(items) + "]}";
}
}  // namespace

TEST_F(ShowListsTest, TheRecentShowsLoadWithTheirLoaderTextsAndEachRowOpensItsCard) {
  // 00:30 UTC on March 4 less five hours is 19:30 on March 3, so the first row must change the day
  // as well as the hour. The second card has another show and id, to tell the rows apart.
  peer.Reply(kRecent, RecentReply({Card().Id(31).Run(2).ShowDate("2025-03-04 00:30:00"),
                                   Card().Id(30).Run(2).Show(1, "Monday Mayhem")}));
  auto& opener = PanelOpener<OpenRecentShowsModal>();
  RecentViews r;
  // The builder writes into `r` by reference, so `r` must stay alive until the opening is done and
  // is empty before it.
  opener.recentShowsModal = Template("RecentShowsModal", [&r](View& v) { BuildRecent(v, r); });
  opener.Open();
  // Read before any frame has run, so this is the loader as the opening left it, with the reply
  // still to come.
  EXPECT_EQ(LoaderText(), RecentShowsModal::kGetting);
  EXPECT_EQ(LoaderIcon(), 0);
  Settle();
  EXPECT_EQ(LoaderText(), RecentShowsModal::kComplete);
  EXPECT_EQ(LoaderIcon(), 1);

  std::vector<View*> rows = r.list->scrollListContent->Children();
  ASSERT_EQ(rows.size(), 2u);
  const RenderRecentShow& first = *rows[0]->GetComponent<RenderRecentShow>();
  EXPECT_EQ(first.timesText->text, "Mar 03 07:30 PM") << "local time, month first";
  EXPECT_EQ(first.showNameText->text, "Saturday Showdown");
  EXPECT_EQ(ShownPicture(*first.renderShowImage), 3);
  RenderRecentShow& second = *rows[1]->GetComponent<RenderRecentShow>();
  EXPECT_EQ(ShownPicture(*second.renderShowImage), 1);
  EXPECT_FALSE(r.list->noRecentShowsWrap->ActiveSelf());

  second.CallShowCardDetailsModal();
  auto* details = views.panel->Children().back()->GetComponent<CountingDetails>();
  ASSERT_NE(details, nullptr) << "opened under the shell's panel";
  // Card 30 is the second row's; the first row's would be 31, so this also shows that each row
  // passes its own card.
  EXPECT_EQ(details->showCardID, 30);
  EXPECT_EQ(details->renders, 1);

  // Fetched again: the rows are replaced, and an empty reply shows the empty view.
  r.screen->AttemptGetRecentShows();
  Settle();
  // Two rows and not four: a second fetch replaces the old ones.
  EXPECT_EQ(r.list->scrollListContent->ChildCount(), 2u);
  // Scripting the same path again changes the answer for the calls that follow, which is how the
  // empty list is brought about on a screen that already has rows.
  peer.Reply(kRecent, R"({"status":0,"show_cards":[]})");
  r.screen->AttemptGetRecentShows();
  Settle();
  EXPECT_EQ(r.list->scrollListContent->ChildCount(), 0u);
  EXPECT_TRUE(r.list->noRecentShowsWrap->ActiveSelf());
}

TEST_F(ShowListsTest, AFailedRecentShowsFetchRaisesItsEvent) {
  // The HTTP error leaves the getting text and the spinner in place, while the refusal replaces
  // them with the server's message and the error icon.
  const ReplyCase cases[] = {
      {"HTTP error", "{}", 502, {"server failure"}, RecentShowsModal::kGetting, 0},
      {"refusal", R"({"status":-1,"message":"Sign in again."})", 200, {"logic Sign in again."}, "Sign in again.", 2},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    views.panel->DestroyChildren();
    LetLoaderClose();
    peer.Reply(kRecent, c.body, c.status);
    // Built in place with no opener, so the test has to call Render itself to start the fetch.
    // That leaves room to attach the recorders first.
    View& root = views.panel->CreateChild("RecentShowsModal");
    RecentViews r;
    BuildRecent(root, r);
    std::vector<std::string> events;
    RecordFailures(*r.screen, events);
    r.screen->Render();
    Settle();
    ExpectReported(c, events);
    EXPECT_FALSE(r.list->noRecentShowsWrap->ActiveSelf()) << "a failure is not an empty list";
  }
}

// --- a wrestler's results ------------------------------------------------------

namespace {
// Filled by BuildResults in the same way as the recent-shows pair.
struct ResultsViews {
  Ref<MatchResultsModal> screen;
  Ref<RenderMatchResults> list;
};

// No Request component is added, because this screen takes its results from the wrestler it is
// given and makes no call.
void BuildResults(View& root, ResultsViews& out) {
  MatchResultsModal& s = root.AddComponent<MatchResultsModal>();
  View& listView = root.CreateChild("RenderMatchResults");
  RenderMatchResults& list = listView.AddComponent<RenderMatchResults>();
  list.scrollListContent = listView.CreateChild("scrollListContent");
  list.noResultsWrap = listView.CreateChild("noResultsWrap");
  list.noResultsWrap->SetActive(false);
  list.resultTemplate = Template("MatchResult", [](View& v) {
    MatchResultComponent& row = v.AddComponent<MatchResultComponent>();
    row.showNameText = TextChild(v, "showNameText");
    row.showDateText = TextChild(v, "showDateText");
    row.matchTypeText = TextChild(v, "matchTypeText");
    row.winBox = v.CreateChild("winBox");
    row.loseBox = v.CreateChild("loseBox");
    AnswerRowWithItsList(row);
  });
  AnswerWithContent(list);
  // The results raised by the screen feed the list, as the fetched cards do for the recent shows.
  FeedList(s.OnGetMatchResults, list);
  out = {Ref<MatchResultsModal>(s), Ref<RenderMatchResults>(list)};
}

// A wrestler whose results are the given (match id, winner) pairs.
Ptr<Models::Wrestler> WrestlerWithResults(const std::vector<std::pair<int, int>>& results) {
  std::vector<std::string> items;
  for (auto [match, winner] : results) {
    // The card's id is kept apart from the match's: match 41 sits on card 141, so opening by the
    // wrong one of the two would be seen. The date, 02:00 UTC on January 7, is 9 PM on January 6
    // in the test's zone.
    std::string card = CardJson(Card().Id(match + 100).Run(2).Show(2, "Friday Fury").ShowDate("2025-01-07 02:00:00"));
    items.push_back(R"({"id":)" + std::to_string(match) + R"(,"winner":)" + std::to_string(winner) + R"(,"match":)" +
                    MatchJson(Match(match).Completed(1).Type("Hardcore Match").OnCard(card)) + "}");
  }
  return Models::ParseModel<Models::Wrestler>(R"({"id":5,"name":"Cruz Control","match_results":[)" + Join(items) + "]}");
}
}  // namespace

TEST_F(ShowListsTest, EachResultShowsItsShowItsMatchAndWhetherTheWrestlerWon) {
  auto& opener = PanelOpener<OpenMatchResultsModal>();
  ResultsViews r;
  opener.matchResultsModalTemplate = Template("MatchResultsModal", [&r](View& v) { BuildResults(v, r); });
  opener.wrestler = WrestlerWithResults({{41, 1}, {42, 0}, {43, 2}});
  // A null wrestler is also valid input and gives an empty list, so a failed parse is caught here
  // and not mistaken for missing rows.
  ASSERT_NE(opener.wrestler, nullptr);
  opener.Open();
  EXPECT_EQ(peer.Hits("/api/wrestler/getMyWrestlers"), 0);  // nothing is fetched
  // No Settle is needed: the results come with the wrestler, so the rows are there as soon as Open
  // returns.
  std::vector<View*> rows = r.list->scrollListContent->Children();
  ASSERT_EQ(rows.size(), 3u);
  const bool won[] = {true, false, false};  // only winner 1 is a win
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const MatchResultComponent& row = *rows[i]->GetComponent<MatchResultComponent>();
    EXPECT_EQ(row.winBox->ActiveSelf(), won[i]);
    // Exactly one of the two boxes is shown on each row, never both and never neither.
    EXPECT_EQ(row.loseBox->ActiveSelf(), !won[i]);
    EXPECT_EQ(row.showNameText->text, "Friday Fury");
    EXPECT_EQ(row.showDateText->text, "09:00 PM Jan 06");
    EXPECT_EQ(row.matchTypeText->text, "Hardcore Match");
    EXPECT_TRUE(row.ParentUIContainer.Is(r.list->scrollListContent.Get()));
  }
  EXPECT_FALSE(r.list->noResultsWrap->ActiveSelf());

  // A wrestler with no results and no wrestler at all must look the same to the player.
  for (Ptr<Models::Wrestler> w : {WrestlerWithResults({}), Ptr<Models::Wrestler>()}) {
    r.screen->wrestler = w;
    // The three rows from the opening are still there at the first pass, so Render has to remove
    // them itself; nothing is cleared by hand.
    r.screen->Render();
    EXPECT_TRUE(r.list->noResultsWrap->ActiveSelf());
    EXPECT_EQ(r.list->scrollListContent->ChildCount(), 0u);
  }
}

TEST_F(ShowListsTest, WatchingAResultClosesEveryOpenedScreenBeforeTheViewerOpens) {
  RecordingViewer& viewer = InstallViewer(*views.shell, app.SceneRoot());
  views.panel->CreateChild("WrestlerProfileComponent(Clone)");
  // Has no "(Clone)" at the end of its name, which is what sets it apart from the two views that
  // must go.
  View& kept = views.panel->CreateChild("PlacedInTheEditor");
  View& results = views.panel->CreateChild("MatchResultsModal(Clone)");
  ResultsViews r;
  BuildResults(results, r);
  r.screen->wrestler = WrestlerWithResults({{41, 1}, {42, 0}});
  r.screen->Render();
  // Gives the rows a frame to start before one of them is used.
  app.RunFrame(app.Now());
  // The second row is match 42. Its own screen is one of the clones being closed, so the row and
  // `r` must not be used after this call.
  r.list->scrollListContent->Child(1)->GetComponent<MatchResultComponent>()->CallMatchViewer();
  EXPECT_EQ(viewer.fetched, std::vector<int32_t>{42});
  // The viewer noted Panel's children at the moment it was asked to fetch, so this checks the
  // order of the two steps and not just the end result.
  EXPECT_EQ(viewer.panelAtFetch, std::vector<std::string>{"PlacedInTheEditor"}) << "the clones went first";
  EXPECT_TRUE(Shown(views.shell->matchViewerView));
  app.RunFrame(app.Now());
  // Looks at the views themselves a frame later: the one left must be the very view made above,
  // not another of the same name.
  EXPECT_EQ(views.panel->Children(), std::vector<View*>{&kept});
}

// --- match types ---------------------------------------------------------------

namespace {
// Purse and damage are passed as text and written without quotes, so a case decides how the number
// is spelled in the JSON, such as 2.0 against 2. They must be valid JSON numbers.
std::string MatchTypeJson(int id, const std::string& name, int winCondition, const std::string& purse,
                          const std::string& damage) {
  return R"({"id":)" + std::to_string(id) + R"(,"win_condition":)" + std::to_string(winCondition) +
         R"(,"match_type":{"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","purse_multiplier":)" + purse +
         R"(,"career_damage_multiplier":)" + damage + "}}";
}

Template MatchTypeRow() {
  return Template("ShowMatchType", [](View& v) {
    RenderShowMatchTypeItem& row = v.AddComponent<RenderShowMatchTypeItem>();
    row.matchTypeName = TextChild(v, "matchTypeName");
    row.winConditionText = TextChild(v, "winConditionText");
    // A marker text: if it is still there after Render, the row did not touch the field.
    row.winConditionText->SetText("as made");
    row.purseM = TextChild(v, "purseM");
    row.careerDamageM = TextChild(v, "careerDamageM");
  });
}
}  // namespace

TEST_F(ShowListsTest, AShowsMatchTypesListTheirRulesAndMultipliersWithoutAnyLoader) {
  struct Case {
    int winCondition;
    const char* purse;  // as the server writes it
    const char* damage;
    const char* purseShown;
    const char* damageShown;
    const char* rule;
  };
  // The multipliers are shown without needless zeros: 2.0 becomes "2" and 1.0 becomes "1", while
  // 1.25 keeps both decimals. Win condition 9 has no rule text, so its row must leave the
  // template's "as made" in place.
  const Case cases[] = {
      {1, "1.5", "2", "1.5", "2", "This match will be decided by Pinfall or Submission."},
      {2, "1.2", "1.0", "1.2", "1",
       "This match will be decided by throwing all the opponents over the top rope until one wrestler remains."},
      {3, "1.8", "1.1", "1.8", "1.1", "This match will be decided by Pinfall only."},
      {4, "2.0", "1.25", "2", "1.25", "This match will be decided by Submission only."},
      {5, "1", "0.7", "1", "0.7", "This match will be decided by escaping the cage first."},
      {9, "1", "1", "1", "1", "as made"},
  };
  std::vector<std::string> items;
  // Ids and names count from 1 by position, apart from the win condition: the last case is "Type
  // 6" with condition 9.
  for (size_t i = 0; i < std::size(cases); ++i)
    items.push_back(MatchTypeJson(int(i) + 1, "Type " + std::to_string(i + 1), cases[i].winCondition, cases[i].purse,
                                  cases[i].damage));
  peer.Reply(kMatchTypes, R"({"status":0,"show_match_types":[)" + Join(items) + "]}");

  auto& opener = PanelOpener<OpenShowMatchTypesModal>();
  // Stays null until the builder runs inside Open; the template is set up before the screen
  // exists.
  ShowMatchTypesComponent* screen = nullptr;
  opener.showMatchTypesModalTemplate = Template("ShowMatchTypesComponent", [&screen](View& v) {
    screen = &v.AddComponent<ShowMatchTypesComponent>();
    v.AddComponent<API::Show::GetShowMatchTypes::Request>();
    screen->scrollListContent = v.CreateChild("scrollListContent");
    screen->showMatchTypeTemplate = MatchTypeRow();
  });
  opener.show = Models::ParseModel<Models::Show>(ShowJson(4, "Sunday Slam"));
  opener.Open();
  EXPECT_EQ(LoaderText(), "") << "no loader while fetching";
  Settle();
  EXPECT_EQ(LoaderText(), "") << "nor on success";
  // The id comes from the show given to the opener and is read back from the request as text.
  EXPECT_EQ(peer.Field(kMatchTypes, "show_id"), "4");
  std::vector<View*> rows = screen->scrollListContent->Children();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("win condition " + std::to_string(cases[i].winCondition));
    const RenderShowMatchTypeItem& row = *rows[i]->GetComponent<RenderShowMatchTypeItem>();
    EXPECT_EQ(row.matchTypeName->text, "Type " + std::to_string(i + 1));
    EXPECT_EQ(row.purseM->text, cases[i].purseShown);
    EXPECT_EQ(row.careerDamageM->text, cases[i].damageShown);
    EXPECT_EQ(row.winConditionText->text, cases[i].rule);
  }
}

TEST_F(ShowListsTest, OnlyARefusedMatchTypesFetchShowsItsMessage) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    std::vector<std::string> events;  // never "coins": a list costs nothing
    const char* loader;
  };
  // Unlike the screens with a loader, an HTTP error here leaves no text at all, since no loader
  // was opened for the fetch. The refusal is the one case that opens it.
  const Case cases[] = {
      {"refusal", R"({"status":-1,"message":"That show does not exist."})", 200, {"logic That show does not exist."},
       "That show does not exist."},
      {"HTTP error", "{}", 500, {"server failure"}, ""},
  };
  std::vector<std::string> events;  // kept across the cases: an earlier screen must stay silent
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LetLoaderClose();
    peer.Reply(kMatchTypes, c.body, c.status);
    // Panel is not emptied between cases, so the first screen is still there when the second one
    // fails, which is what the shared `events` is meant to catch.
    View& root = views.panel->CreateChild("ShowMatchTypesComponent");
    ShowMatchTypesComponent& screen = root.AddComponent<ShowMatchTypesComponent>();
    root.AddComponent<API::Show::GetShowMatchTypes::Request>();
    events.clear();
    // Hooks the coin event too, so that a wrongly raised one would appear in `events` and fail the
    // comparison.
    RecordFailuresAndCoins(screen, events);
    screen.show = Models::ParseModel<Models::Show>(ShowJson(99, "Gone"));
    screen.Render();
    Settle();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(LoaderText(), c.loader);
    // True when the expected text is not empty. With the loader closed, its icon says nothing
    // about this case, so it is checked only for the refusal.
    if (*c.loader) {
      EXPECT_EQ(LoaderIcon(), 2);
    }
  }
}

// --- the show picture ------------------------------------------------------------

TEST_F(ShowListsTest, TheShowPictureShowsOnlyItsShowsPicture) {
  // Made with 4, so that id 4 still finds a picture and id 5 is the first one past the end.
  RenderShowImage& image = ShowImageOn(app.SceneRoot(), 4);
  struct Case {
    int showID;
    int shown;
    bool warns;
  };
  // One image goes through the cases in turn, so each Render must also hide the picture before it:
  // 3 gives way to 1, and 4 to none when id 5 is unknown. Ids 5 and 0 check both ends of the
  // range.
  for (Case c : {Case{3, 3, false}, Case{1, 1, false}, Case{4, 4, false}, Case{5, 0, true}, Case{0, 0, true}}) {
    SCOPED_TRACE(c.showID);
    // The log keeps the warnings of earlier cases, so each case counts from here and expects one
    // more or none.
    size_t warnings = log.Messages(LogLevel::Warning).size();
    image.showID = c.showID;
    image.Render();
    EXPECT_EQ(ShownPicture(image), c.shown);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), warnings + (c.warns ? 1 : 0));
  }
  image.DisableAll();
  // 0 stands for no picture shown, the same answer as for an unknown id.
  EXPECT_EQ(ShownPicture(image), 0);
}
