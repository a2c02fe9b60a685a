/*
 * Switches scene pictures by one-based id. Showing one leaves the others as they are, so a caller
 * that wants a single picture hides the array first.
 */
#include "replay/indexed_pictures.h"

#include <string>

#include "core/view_helpers.h"
#include "platform/log.h"

void HideIndexedPictures(const std::vector<Ref<View>>& pictures) {
  for (const Ref<View>& picture : pictures) SetShown(picture, false);
}

void ShowIndexedPicture(const std::vector<Ref<View>>& pictures, int32_t n, const char* what) {
  // Id 0 would pass the size test alone and wrap to a huge index at n - 1; with 3 pictures, ids 1
  // to 3 pass.
  if (n < 1 || static_cast<size_t>(n) > pictures.size()) {
    Log::Warning(std::string(what) + " " + std::to_string(n) + " has no picture (there are " +
                 std::to_string(pictures.size()) + "): none shown.");
    return;
  }
  SetShown(pictures[static_cast<size_t>(n) - 1], true);
}
