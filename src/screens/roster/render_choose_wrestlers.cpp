/*
 * Each row gets its wrestler and a pick listener inside the CloneRows callback before it is asked
 * to draw, and a pick is then raised again as this list's own event.
 */
#include "screens/roster/render_choose_wrestlers.h"

#include "core/openers/parent_rule.h"
#include "models/wrestler.h"
#include "screens/roster/wrestler_trainer_component.h"

void RenderChooseWrestlers::Render(const Array<Models::Wrestler>& wrestlers) {
  CloneRows<WrestlerTrainerComponent>(
      wrestlerOfferTemplate, scrollListContent, wrestlers,
      [this](WrestlerTrainerComponent& row, const Ptr<Models::Wrestler>& wrestler) {
        row.wrestler = wrestler;
        row.OnWrestlerSelectedEvent.AddListener(*this, [this](Ptr<Models::Wrestler> w) { WrestlerSelectedEvent(w); });
        row.Render();
      });
}

void RenderChooseWrestlers::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
