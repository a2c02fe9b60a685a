#pragma once
// RenderAvatarThumb: only the head of a wrestler's figure.
#include <vector>

#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

namespace Models {
class WrestlerAvatar;
}

class RenderAvatarThumb : public Component {
 public:
  Ptr<Models::WrestlerAvatar> wrestlerAvatar;
  // Head n (the head's id) is element n - 1.
  std::vector<Ref<View>> heads;

  void Render() { renderHead(); }
  // Shows the avatar's head. Without one the thumbnail is left empty (and
  // the log says so), so it never shows the head of the wrestler before.
  void renderHead();
  void hideAllHeads();
  void Destroy();
};
