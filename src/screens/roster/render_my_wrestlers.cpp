/*
 * Draws the roster in one pass: settle the parent container, choose between the empty view and the
 * rows, then clone and wire the rows. A row needs its wrestler, listeners and container before its
 * own Render, so that call comes last in the callback.
 */
#include "screens/roster/render_my_wrestlers.h"

#include <string>

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "screens/roster/my_wrestler_component.h"

void RenderMyWrestlers::Render(const Array<Models::UserWrestler>& userWrestlers) {
  // Hidden first, so an empty view left by an earlier Render does not stay beside the rows.
  SetShown(noWrestlersWrap, false);
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  if (!userWrestlers || userWrestlers->empty()) {
    SetShown(noWrestlersWrap, true);
    return;
  }
  if (wrestlersCountText) wrestlersCountText->SetText(std::to_string(userWrestlers->size()) + kRosterLimitText);
  CloneRows<MyWrestlerComponent>(
      wrestlerTemplate, scrollListContent, userWrestlers,
      [this](MyWrestlerComponent& row, const Ptr<Models::UserWrestler>& userWrestler) {
        // A null entry still gets a row, with a null wrestler.
        row.wrestler = userWrestler ? userWrestler->wrestler : nullptr;
        row.OnWrestlerSelectedEvent.AddListener(*this, [this](Ptr<Models::Wrestler> w) { WrestlerSelectedEvent(w); });
        row.OnClosedProfileEvent.AddListener(*this, [this] { ClosedProfileEvent(); });
        row.ParentUIContainer = ParentUIContainer;
        row.Render();
      });
}

void RenderMyWrestlers::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
