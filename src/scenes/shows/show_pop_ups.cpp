/*
 * Builds the list pop-ups of the shows area from shared steps: PopUpList makes the frame with its
 * hint and list, ListRenderer attaches the component that fills the list, and HiddenEmptyState
 * lays an empty view over the same area. Each pop-up's builder adds its screen component first,
 * because the frame's close button needs it. The components are returned so that the caller can
 * bind rows and data. BuildShowCardList uses the same list and empty view without a frame.
 */
#include "scenes/shows/show_pop_ups.h"

#include <string>

#include "api/show.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/shows/all_shows_list.h"
#include "screens/shows/all_shows_component.h"
#include "screens/shows/match_results_modal.h"
#include "screens/shows/recent_shows_modal.h"
#include "screens/shows/render_match_results.h"
#include "screens/shows/render_recent_shows.h"
#include "screens/shows/render_show_cards.h"
#include "screens/shows/show_match_types_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr Vec2 kPanelSize{1000, 1600};

struct ListFrame {
  View& body;
  Kit::ScrollListHandle list;
};

// The pop-up's frame, closed by `screen`'s Destroy, with its list under
// `hint` (a line of what the list is).
template <class Screen>
ListFrame PopUpList(View& root, const std::string& title, const std::string& hint, Screen& screen) {
  root.rect = RectTransform::Fill();
  Kit::ModalHandle frame = Kit::ModalFrame(root, "Frame", title, kPanelSize);
  frame.close.view.SetName("Destroy");
  Kit::OnTap(frame.close, screen, [&screen] { screen.Destroy(); });
  TextStyle s = Small();
  s.wrap = false;
  Kit::Label(frame.body, "Hint", hint, s, Kit::Strip(0, 48, 0, 0));
  // Starts 24 below the hint, which ends at 48; an empty view that takes the list's place has to
  // use the same inset of 72.
  Kit::ScrollListHandle list = Kit::ScrollList(frame.body, "List", Inset(0, 72, 0, 0));
  list.layout.padding = 0;
  return {frame.body, list};
}

// The list's renderer, which names the list, cloning its rows into the list's content.
template <class Renderer>
Renderer& ListRenderer(const Kit::ScrollListHandle& list, const std::string& name) {
  // Replaces the plain name "List" it was built with, so the view goes by its renderer's name.
  list.view.SetName(name);
  Renderer& renderer = list.view.AddComponent<Renderer>();
  // Rows are children of the content, so clearing it, as AllShowsList does before filling, leaves
  // the list and this renderer in place.
  renderer.scrollListContent = list.content;
  return renderer;
}

// An empty view in the list's place, hidden until its renderer shows it.
Ref<View> HiddenEmptyState(View& parent, const std::string& name, const std::string& picture, const std::string& heading,
                           const std::string& hint, const RectTransform& rect) {
  View& empty = Kit::EmptyState(parent, name, picture, heading, hint);
  // Overrides whatever place EmptyState chose, so that the view lies exactly over the list.
  empty.rect = rect;
  empty.SetActive(false);
  return empty;
}
}  // namespace

RecentShowsPopUp BuildRecentShowsPopUp(View& root) {
  RecentShowsModal& screen = root.AddComponent<RecentShowsModal>();
  root.AddComponent<API::Show::GetRecentShows::Request>();
  ListFrame f = PopUpList(root, "Recent Shows", "The latest cards and their results", screen);
  RenderRecentShows& list = ListRenderer<RenderRecentShows>(f.list, "RenderRecentShows");
  list.noRecentShowsWrap = HiddenEmptyState(f.body, "noRecentShowsWrap", "icons/main_event", "No shows yet",
                                            "Shows run all day; check back soon", Inset(0, 72, 0, 0));
  return {screen, list};
}

MatchResultsPopUp BuildMatchResultsPopUp(View& root) {
  MatchResultsModal& screen = root.AddComponent<MatchResultsModal>();
  ListFrame f = PopUpList(root, "Results", "Tap a match to watch it again", screen);
  RenderMatchResults& list = ListRenderer<RenderMatchResults>(f.list, "RenderMatchResults");
  list.noResultsWrap = HiddenEmptyState(f.body, "noResultsWrap", "icons/world_title", "No matches yet",
                                        "Enter this wrestler into a show from its profile", Inset(0, 72, 0, 0));
  return {screen, list};
}

ShowMatchTypesComponent& BuildShowMatchTypesPopUp(View& root) {
  ShowMatchTypesComponent& screen = root.AddComponent<ShowMatchTypesComponent>();
  root.AddComponent<API::Show::GetShowMatchTypes::Request>();
  ListFrame f = PopUpList(root, "Match Types", "The matches this show puts on its card", screen);
  // The screen itself is given the list's content, so there is no separate renderer and the view
  // keeps the name "List".
  screen.scrollListContent = f.list.content;
  return screen;
}

AllShowsPopUp BuildAllShowsPopUp(View& root) {
  AllShowsComponent& screen = root.AddComponent<AllShowsComponent>();
  ListFrame f = PopUpList(root, "All Shows", "Every show of the season", screen);
  AllShowsList& list = ListRenderer<AllShowsList>(f.list, "AllShowsList");
  // The request goes beside AllShowsList, on the list's view, because AttemptGetShows runs its
  // call from that component and not from the screen.
  f.list.view.AddComponent<API::Show::GetShows::Request>();
  return {screen, list};
}

RenderShowCards& BuildShowCardList(View& parent, const RectTransform& rect) {
  // The wrapper gives the list and its empty view a common parent, so both can simply fill it and
  // the caller places them with one rect.
  View& wrap = parent.CreateChild("ShowCards", rect);
  Kit::ScrollListHandle scroll = Kit::ScrollList(wrap, "List", RectTransform::Fill());
  scroll.layout.padding = 0;
  RenderShowCards& list = ListRenderer<RenderShowCards>(scroll, "RenderShowCards");
  list.noShowCardsWrap = HiddenEmptyState(wrap, "noShowCardsWrap", "icons/main_event", "No shows open",
                                          "A new card opens soon", RectTransform::Fill());
  return list;
}
