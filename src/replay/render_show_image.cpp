/*
 * Switches a view to one show's picture by hiding the whole set before showing the chosen one.
 */
#include "replay/render_show_image.h"

#include "platform/view.h"
#include "replay/indexed_pictures.h"

void RenderShowImage::Render() {
  DisableAll();
  ShowIndexedPicture(showImages, showID, "Show");
}

void RenderShowImage::DisableAll() { HideIndexedPictures(showImages); }

void RenderShowImage::Destroy() { GetView().Destroy(); }
