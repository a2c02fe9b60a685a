/*
 * Builds one row per match and relays each row's two events through this list's own, so the scene
 * subscribes once here rather than to every row.
 */
#include "screens/shows/render_match_recaps.h"

#include "core/openers/parent_rule.h"
#include "models/match.h"
#include "screens/shows/render_match_recap.h"

void RenderMatchRecaps::Render(const Array<Models::Match>& matches) {
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  CloneRows<RenderMatchRecap>(
      matchRecapTemplate, scrollListContent, matches, [this](RenderMatchRecap& row, const Ptr<Models::Match>& match) {
        row.match = match;
        row.OnWatchMatchSelectedEvent.AddListener(*this, [this](Ptr<Models::Match> m) { WatchMatchSelectedEvent(m); });
        row.OnSeeWrestlersSelectedEvent.AddListener(
            *this, [this](Array<Models::MatchEntry> entries) { SeeWrestlersSelectedEvent(entries); });
        // Comes last because Render reads row.match, which has to be set by then.
        row.Render();
      });
}

void RenderMatchRecaps::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
