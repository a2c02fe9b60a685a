#pragma once
// RenderWrestlerGear: previews one piece of ring gear on the first body of
// its family, without a head, through the figure of `wrestlerAvatarObj`.
#include <string>

#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

namespace Models {
class Gear;
}

class RenderWrestlerGear : public Component {
 public:
  // A view carrying a RenderWrestlerAvatar.
  Ref<View> wrestlerAvatarObj;
  Ptr<Models::Gear> gear;

  // The body the gear is previewed on: "highflyer" for "HF-" keys, else
  // "brawler" for "B-", else "technical" for "T-", else "powera".
  std::string GetBodyKey() const;
  void Render();
  void Destroy();
};
