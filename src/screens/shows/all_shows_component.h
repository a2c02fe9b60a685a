#pragma once
// AllShowsComponent: the all-shows pop-up. It draws nothing itself: what the
// pop-up lists is scene content.
#include "platform/component.h"
#include "platform/view.h"

class AllShowsComponent : public Component {
 public:
  void Render() {}
  void Destroy() { GetView().Destroy(); }
};
