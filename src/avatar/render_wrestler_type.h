#pragma once
// RenderWrestlerType: the icon of a wrestler's fighting style.
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

namespace Models {
class WrestlerType;
}

class RenderWrestlerType : public Component {
 public:
  Ptr<Models::WrestlerType> wrestlerType;
  Ref<View> technicalIcon, brawlerIcon, highflyerIcon, powerhouseIcon;

  // Shows the icon of the type's id (1 high-flyer, 2 powerhouse, 3 brawler,
  // 4 technical); any other id, or no type, shows none.
  void Render();
  void Destroy();
};
