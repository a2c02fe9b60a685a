#pragma once
// The shows area's list pop-ups, one frame for all: the dimmed screen, a
// tall panel with the title and its close button ("Destroy"), and a list
// filling the panel's body, with an empty view where the list has one:
// the recent shows ("NO SHOWS YET"), a wrestler's results ("NO MATCHES YET"),
// a show's match types and every show. Rows and feeding are the area's
// bindings (shows_scene.cpp).
class AllShowsComponent;
class AllShowsList;
class MatchResultsModal;
class RecentShowsModal;
class RenderMatchResults;
class RenderRecentShows;
class RenderShowCards;
class ShowMatchTypesComponent;
class View;
struct RectTransform;

struct RecentShowsPopUp {
  RecentShowsModal& screen;
  RenderRecentShows& list;
};
RecentShowsPopUp BuildRecentShowsPopUp(View& root);

struct MatchResultsPopUp {
  MatchResultsModal& screen;
  RenderMatchResults& list;
};
MatchResultsPopUp BuildMatchResultsPopUp(View& root);

ShowMatchTypesComponent& BuildShowMatchTypesPopUp(View& root);

struct AllShowsPopUp {
  AllShowsComponent& screen;
  AllShowsList& list;
};
AllShowsPopUp BuildAllShowsPopUp(View& root);

// A list of show cards with its empty view ("NO SHOWS OPEN"), for a screen
// that lists cards (the show entry pop-up); its rows are the caller's to set.
RenderShowCards& BuildShowCardList(View& parent, const RectTransform& rect);
