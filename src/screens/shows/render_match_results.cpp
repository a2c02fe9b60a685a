/*
 * Turns a list of results into rows, or into the empty view when the list is null or has no
 * elements.
 */
#include "screens/shows/render_match_results.h"

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/show.h"
#include "screens/shows/match_result_component.h"

void RenderMatchResults::Render(const Array<Models::MatchResult>& matchResults) {
  // Hidden before the container check, so an empty view left by an earlier call goes away even
  // when that check ends the method.
  SetShown(noResultsWrap, false);
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  if (!matchResults || matchResults->empty()) {
    SetShown(noResultsWrap, true);
    return;
  }
  CloneRows<MatchResultComponent>(resultTemplate, scrollListContent, matchResults,
                                  [this](MatchResultComponent& row, const Ptr<Models::MatchResult>& result) {
                                    row.matchResult = result;
                                    row.ParentUIContainer = ParentUIContainer;
                                    row.Render();
                                  });
}

void RenderMatchResults::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
