// The shows area's bindings: the show card details, the recent shows, a
// wrestler's results, a show's match types and every show; the rows their
// lists clone and what the rows' openers open; how each list is fed (emptied,
// then rendered, so a card raised twice shows its matches once); and which
// failures reach the shell.
#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_show_match_types_modal.h"
#include "platform/view.h"
#include "scenes/list_bindings.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "scenes/shows/all_shows_list.h"
#include "scenes/shows/enter_show_pop_up.h"
#include "scenes/shows/show_card_details_screen.h"
#include "scenes/shows/show_pop_ups.h"
#include "scenes/shows/show_rows.h"
#include "scenes/shows/show_card_list.h"
#include "screens/shows/all_shows_component.h"
#include "screens/shows/enter_show_modal.h"
#include "screens/shows/match_result_component.h"
#include "screens/shows/match_results_modal.h"
#include "screens/shows/recent_shows_modal.h"
#include "screens/shows/render_match_recap.h"
#include "screens/shows/render_match_recaps.h"
#include "screens/shows/render_match_results.h"
#include "screens/shows/render_recent_show.h"
#include "screens/shows/render_recent_shows.h"
#include "screens/shows/render_show_cards.h"
#include "screens/shows/render_show_match_type_item.h"
#include "screens/shows/show_card_component.h"
#include "screens/shows/show_card_details_component.h"
#include "screens/shows/show_match_types_component.h"

namespace {
// The reference the builder returns is dropped, since a match row has no opener to fill in; its
// events reach the screen through the list that clones it.
Template MatchRecapRowTemplate() {
  return Template("MatchRecap", [](View& root) { BuildMatchRecapRow(root); });
}

Template RecentShowRowTemplate() {
  return Template("RecentShow", [](View& root) {
    // The row's opener has to be told what to open, so the details template is handed over while
    // the row is being built.
    BuildRecentShowRow(root).details.showCardDetailsTemplate = Templates::ShowCardDetailsComponent();
  });
}

Template MatchResultRowTemplate() {
  return Template("MatchResult", [](View& root) { BuildMatchResultRow(root); });
}

Template ShowMatchTypeRowTemplate() {
  return Template("ShowMatchType", [](View& root) { BuildShowMatchTypeRow(root); });
}

Template ShowRowTemplate() {
  return Template("Show", [](View& root) {
    BuildShowRow(root).matchTypes.showMatchTypesModalTemplate = Templates::ShowMatchTypesComponent();
  });
}

// `buttons` is captured by value: the builder is kept in the returned template and can run after
// this call has ended, when a reference to the parameter would dangle. The pick label is left at
// its default, "Enter Show".
Template ShowCardRowTemplate(ShowCardRowButtons buttons) {
  return Template("ShowCard", [buttons](View& root) {
    BuildShowCardRow(root, buttons).matchTypes.showMatchTypesModalTemplate = Templates::ShowMatchTypesComponent();
  });
}
}  // namespace

// Gives the list its row and its content answer but no feed: the caller connects the event that
// brings the cards, as EnterShowModal does for its own list with FeedList.
RenderShowCards& ShowCardList(View& parent, const RectTransform& rect, ShowCardRowButtons buttons) {
  RenderShowCards& list = BuildShowCardList(parent, rect);
  list.showCardTemplate = ShowCardRowTemplate(buttons);
  AnswerWithContent(list);
  return list;
}

namespace Templates {
// The matches travel from the screen's event into the list, and the player's taps travel back from
// the list to the screen. Inside this namespace the function hides the class of the same name, so
// the type needs its leading `::`; the same holds for the match types and enter-show pop-ups
// below.
Template ShowCardDetailsComponent() {
  return Template("ShowCardDetailsComponent", [](View& root) {
    ShowCardDetailsScreen s = BuildShowCardDetailsScreen(root);
    s.matches.matchRecapTemplate = MatchRecapRowTemplate();
    AnswerWithContent(s.matches);

    ::ShowCardDetailsComponent& screen = s.screen;
    RenderMatchRecaps& matches = s.matches;
    FeedList(screen.OnShowMatchesEvent, matches);
    // The list only reports which match was picked; the screen does the opening, so a row needs no
    // knowledge of the viewer.
    matches.OnWatchMatchSelectedEvent.AddListener(screen, [&screen](Ptr<Models::Match> match) {
      screen.CallMatchViewer(match);
    });
    matches.OnSeeWrestlersSelectedEvent.AddListener(screen, [&screen](Array<Models::MatchEntry> entries) {
      screen.ShowMatchWrestlers(entries);
    });
    BindServerFailure(screen.OnServerFailure, screen);
  });
}

Template RecentShowsModal() {
  return Template("RecentShowsModal", [](View& root) {
    RecentShowsPopUp p = BuildRecentShowsPopUp(root);
    // The row template is set before the feed is bound, so a list rendered by the first event
    // already has a row to clone.
    p.list.recentShowTemplate = RecentShowRowTemplate();
    FeedList(p.screen.OnGetShowCards, p.list);
    BindServerFailure(p.screen.OnServerFailure, p.screen);
  });
}

Template MatchResultsModal() {
  return Template("MatchResultsModal", [](View& root) {
    MatchResultsPopUp p = BuildMatchResultsPopUp(root);
    // Row first, then the content answer and the feed, as in the card details: a render without
    // the template would have nothing to clone.
    p.list.resultTemplate = MatchResultRowTemplate();
    AnswerWithContent(p.list);
    FeedList(p.screen.OnGetMatchResults, p.list);
  });
}

// No FeedList here: the screen component holds the row template itself, so there is no separate
// list to connect to an event.
Template ShowMatchTypesComponent() {
  return Template("ShowMatchTypesComponent", [](View& root) {
    ::ShowMatchTypesComponent& screen = BuildShowMatchTypesPopUp(root);
    screen.showMatchTypeTemplate = ShowMatchTypeRowTemplate();
    BindServerFailure(screen.OnServerFailure, screen);
  });
}

// The screen's successful fetch fills the list, a pick in the list goes back to the screen as an
// attempt to enter, and two kinds of refusal leave through the shell.
Template EnterShowModal() {
  return Template("EnterShowModal", [](View& root) {
    EnterShowPopUp p = BuildEnterShowPopUp(root);
    ::EnterShowModal& screen = p.screen;
    FeedList(screen.OnGetShowsToEnterSuccessful, p.list);
    p.list.OnShowCardSelectedEvent.AddListener(screen, [&screen](Ptr<Models::ShowCard> card) {
      screen.AttemptEnterShow(card);
    });
    BindServerFailure(screen.OnServerFailure, screen);
    // Lack of coins is raised on an event of its own, so the server binding above does not cover
    // it.
    BindCoinFailure(screen.OnCoinFailure, screen);
  });
}

// The list component raises its own failures, so it is passed both as the source of the events and
// as their owner, where the other pop-ups pass their screen.
Template AllShowsComponent() {
  return Template("AllShowsComponent", [](View& root) {
    AllShowsPopUp p = BuildAllShowsPopUp(root);
    p.list.showTemplate = ShowRowTemplate();
    // This pop-up shows no loader: a refusal's message goes to the error pop-up.
    BindServerFailure(p.list.OnServerFailure, p.list);
    BindLogicFailure(p.list.OnLogicFailure, p.list);
  });
}
}  // namespace Templates
