#pragma once
// CantAffordModal: the pop-up that tells the player they lack the coins for
// what they tried. Destroy is bound to its close button.
#include "platform/component.h"

class CantAffordModal : public Component {
 public:
  void Render() {}
  void Destroy() { GetView().Destroy(); }
};
