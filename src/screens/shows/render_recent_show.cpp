/*
 * Fills the row from its card and hands the card's id to the details opener on request.
 */
#include "screens/shows/render_recent_show.h"

#include "core/openers/open_show_card_details_modal.h"
#include "models/show.h"
#include "screens/shows/show_views.h"

void RenderRecentShow::Render() {
  if (!showCard) return;
  if (timesText) timesText->SetText(GetFormattedDate(showCard->showDate, ShowDates::kRecentFormat));
  // A card without its show leaves the name as it was; the date above is still written.
  if (showNameText && showCard->show) showNameText->SetText(showCard->show->name);
  RenderPictureOf(renderShowImage, showCard->show);
}

void RenderRecentShow::CallShowCardDetailsModal() {
  if (!openShowCardDetailsModal || !showCard) return;
  openShowCardDetailsModal->showCardID = showCard->id;
  openShowCardDetailsModal->Open();
}

std::string RenderRecentShow::GetFormattedDate(const std::string& date, std::string_view format) {
  return FormatShowDate(date, format);
}
