/*
 * Turns a list of reigns into rows cloned from a template, or shows the no-history view when the
 * list is null or empty. Rows pile up over repeated calls until ClearContainer destroys them.
 */
#include "screens/community/render_champ_histories.h"

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "screens/community/render_championship_history.h"

void RenderChampHistories::Render(const Array<Models::ChampionshipHistory>& championshipHistory) {
  SetShown(noHistoryWrap, false);
  if (!championshipHistory || championshipHistory->empty()) {
    SetShown(noHistoryWrap, true);
    return;
  }
  CloneRows<RenderChampionshipHistory>(champHistoryTemplate, scrollListContent, championshipHistory,
                                       [](RenderChampionshipHistory& row, const Ptr<Models::ChampionshipHistory>& reign) {
                                         // The reign has to be set before the row's Render, which
                                         // stops early on a null one.
                                         row.championshipHistory = reign;
                                         row.Render();
                                       });
}

void RenderChampHistories::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
