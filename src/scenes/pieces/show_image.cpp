/*
 * Creates one hidden picture per show, stacked on the same rect, and lists them in the
 * RenderShowImage on their parent.
 */
#include "scenes/pieces/show_image.h"

#include <string>

#include "platform/view.h"
#include "replay/render_show_image.h"
#include "scenes/kit/kit.h"
#include "shared/picture_counts.h"

namespace Pieces {
RenderShowImage& ShowImage(View& parent, std::string name, const RectTransform& rect) {
  View& root = parent.CreateChild(std::move(name), rect);
  auto& image = root.AddComponent<RenderShowImage>();
  for (int id = 1; id <= PictureCounts::kShows; ++id) {
    View& picture = Kit::Picture(root, "Show" + std::to_string(id), "shows/" + std::to_string(id), RectTransform::Fill());
    picture.SetActive(false);
    // Added in id order, so show 3 is element 2; leaving out an id would shift the later ones.
    image.showImages.push_back(picture);
  }
  return image;
}
}  // namespace Pieces
