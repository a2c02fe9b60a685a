/*
 * Holds the date and picture steps that the show rows and the details screen share.
 */
#include "screens/shows/show_views.h"

#include "models/base_model.h"
#include "models/show.h"
#include "replay/render_show_image.h"

std::string FormatShowDate(const std::string& serverDate, std::string_view format) {
  Models::DateTime date;
  // The server text is read as GMT; ToDateString then writes it in the requested format.
  date.SetDateTime(serverDate, "GMT");
  return date.ToDateString(format);
}

void RenderPictureOf(const Ref<RenderShowImage>& image, const Ptr<Models::Show>& show) {
  if (!image || !show) return;
  image->showID = show->id;
  image->Render();
}
