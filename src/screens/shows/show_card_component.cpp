/*
 * Fills a card row with its show's name and picture, both dates and the entrant count, picks the
 * button that suits the card's state, and hands the show to the match types opener.
 */
#include "screens/shows/show_card_component.h"

#include "core/openers/open_show_match_types_modal.h"
#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/show.h"
#include "screens/shows/show_views.h"

void ShowCardComponent::Start() { RequestRowParent(*this, OnRequestParentEvent, ParentUIContainer); }

void ShowCardComponent::Render() {
  if (!showCard) return;
  checkPreviewWithdrawBtns();
  if (showNameText && showCard->show) showNameText->SetText(showCard->show->name);
  if (showDateText) showDateText->SetText(GetFormattedDate(showCard->showDate, ShowDates::kCardFormat));
  if (drawDateText) drawDateText->SetText(GetFormattedDate(showCard->drawDate, ShowDates::kCardFormat));
  // A card without an entries list counts as 0 entrants.
  if (entriesCount) entriesCount->SetText(std::to_string(showCard->entries ? showCard->entries->size() : 0));
  RenderPictureOf(renderShowImage, showCard->show);
}

void ShowCardComponent::checkPreviewWithdrawBtns() {
  if (!showCard || !withdrawBtn || !previewBtn) return;
  // Withdraw is hidden first and comes back only for an undrawn card: drawn 1 ends with preview
  // shown, drawn 0 with withdraw shown.
  SetShown(withdrawBtn, false);
  SetShown(showCard->drawn == 1 ? previewBtn : withdrawBtn, true);
}

std::string ShowCardComponent::GetFormattedDate(const std::string& date, std::string_view format) {
  return FormatShowDate(date, format);
}

void ShowCardComponent::CallShowMatchTypesModal() {
  if (!openShowMatchTypesModal || !showCard) return;
  openShowMatchTypesModal->show = showCard->show;
  openShowMatchTypesModal->Open();
}
