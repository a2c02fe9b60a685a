/*
 * Fills one row from its reign, and on a tap hands the reign's match to the shell. The reign must
 * be set first: without it Render only hides the button and CallMatchViewer does nothing.
 */
#include "screens/community/render_championship_history.h"

#include <string>

#include "core/game_manager.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "screens/community/champion_figure.h"
#include "screens/community/community_component.h"
#include "screens/shows/show_views.h"

void RenderChampionshipHistory::Render() {
  // Hidden before the null check, so a row with no reign, or with match id 0, offers no replay.
  SetShown(matchBtn, false);
  if (!championshipHistory) return;
  const Models::ChampionshipHistory& reign = *championshipHistory;
  if (reign.wrestler && wrestlerName) wrestlerName->SetText(reign.wrestler->name);
  if (reign.matchID > 0) SetShown(matchBtn, true);
  if (startDateText) startDateText->SetText(FormatShowDate(reign.startDate, CommunityComponent::kReignFormat));
  if (endDateText)
    endDateText->SetText(reign.endDate.empty() ? std::string(CommunityComponent::kNotAvailable)
                                               : FormatShowDate(reign.endDate, CommunityComponent::kReignFormat));
  if (defenseTotalText) defenseTotalText->SetText(std::to_string(reign.defenseTotal));
  if (reign.wrestler) ShowChampionFigure(championAvatar, reign.wrestler);
}

void RenderChampionshipHistory::CallMatchViewer() {
  if (!championshipHistory) return;
  // The id is read before the screens are closed, so the replay call needs nothing from this row.
  const int32_t matchID = championshipHistory->matchID;
  GameManager* shell = GameManager::Instance();
  if (!shell) return;
  shell->ClearAllClones();
  shell->CallMatchViewer(matchID);
}
