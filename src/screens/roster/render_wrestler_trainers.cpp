/*
 * Clears the empty view, settles the parent container, then either shows the empty view or clones
 * the rows.
 */
#include "screens/roster/render_wrestler_trainers.h"

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "screens/roster/wrestler_trainer_component.h"

void RenderWrestlerTrainers::Render(const Array<Models::Wrestler>& wrestlers) {
  SetShown(noTrainersText, false);
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  // A null list and a list of no trainers are treated alike. The empty view was hidden above, so
  // it comes back only on this path.
  if (!wrestlers || wrestlers->empty()) {
    SetShown(noTrainersText, true);
    return;
  }
  CloneRows<WrestlerTrainerComponent>(
      wrestlerOfferTemplate, scrollListContent, wrestlers,
      [this](WrestlerTrainerComponent& row, const Ptr<Models::Wrestler>& wrestler) {
        row.wrestler = wrestler;
        row.OnWrestlerSelectedEvent.AddListener(*this, [this](Ptr<Models::Wrestler> w) { WrestlerSelectedEvent(w); });
        // The row shares this list's container, set before it draws.
        row.ParentUIContainer = ParentUIContainer;
        row.Render();
      });
}

void RenderWrestlerTrainers::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
