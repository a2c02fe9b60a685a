/*
 * Clones a row for each recent card, or shows the empty view when the list is null or has none.
 */
#include "screens/shows/render_recent_shows.h"

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/show.h"
#include "screens/shows/render_recent_show.h"

void RenderRecentShows::Render(const Array<Models::ShowCard>& showCards) {
  // Reset on each call, so cards arriving after an empty list do not appear together with the
  // empty view.
  SetShown(noRecentShowsWrap, false);
  if (!showCards || showCards->empty()) {
    SetShown(noRecentShowsWrap, true);
    return;
  }
  CloneRows<RenderRecentShow>(recentShowTemplate, scrollListContent, showCards,
                              [](RenderRecentShow& row, const Ptr<Models::ShowCard>& card) {
                                row.showCard = card;
                                row.Render();
                              });
}

void RenderRecentShows::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
