/*
 * Fills one row with a fought match and opens its replay on a tap. Render copes with a result
 * whose match, card, show or type is unset by skipping the texts that depend on it.
 */
#include "screens/shows/match_result_component.h"

#include "core/game_manager.h"
#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/match.h"
#include "models/show.h"
#include "screens/shows/show_views.h"

void MatchResultComponent::Start() { RequestRowParent(*this, OnRequestParentEvent, ParentUIContainer); }

void MatchResultComponent::Render() {
  if (!matchResult) return;
  // Both boxes are hidden first, so a row drawn again never shows a win and a loss together.
  SetShown(winBox, false);
  SetShown(loseBox, false);
  if (const Ptr<Models::Match>& match = matchResult->match) {
    if (const Ptr<Models::ShowCard>& card = match->showCard) {
      if (showNameText && card->show) showNameText->SetText(card->show->name);
      if (showDateText) showDateText->SetText(GetFormattedDate(card->showDate, ShowDates::kCardFormat));
    }
    if (matchTypeText && match->type) matchTypeText->SetText(match->type->name);
  }
  // Stands outside the match check, so the outcome shows even without match details; any winner
  // value but 1 counts as a loss.
  SetShown(matchResult->winner == 1 ? winBox : loseBox, true);
}

void MatchResultComponent::CallMatchViewer() {
  if (!matchResult || !matchResult->match) return;
  const int32_t matchID = matchResult->match->id;
  // The shell is checked before anything closes, so without one the screens stay up.
  GameManager* shell = GameManager::Instance();
  if (!shell) return;
  // Closing the clones destroys this row too; it is freed after the frame.
  shell->ClearAllClones();
  shell->CallMatchViewer(matchID);
}

std::string MatchResultComponent::GetFormattedDate(const std::string& date, std::string_view format) {
  return FormatShowDate(date, format);
}
