#pragma once
// RenderShowImage: the picture of a show, wherever a show is pictured (the
// show-card rows and details, the recent shows, the match screen, the
// community overview). The scene makes one picture per show; the user sets
// showID from the show's id and calls Render().
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

class RenderShowImage : public Component {
 public:
  int32_t showID = 0;
  // The picture of show id n is element n - 1.
  std::vector<Ref<View>> showImages;

  // Shows the picture of showID alone; an id without a picture shows none
  // (with a warning).
  void Render();
  // Hides every picture.
  void DisableAll();
  void Destroy();
};
