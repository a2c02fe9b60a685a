#pragma once
// ChooseWrestlerComponent: a small pickable wrestler (the promo pickers list
// them): the card without its stat bars, and a button that reports the pick.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class ChooseWrestlerComponent : public Component {
 public:
  Ptr<Models::Wrestler> wrestler;
  Ref<View> wrestlerView;  // carries the wrestler card
  ::WrestlerSelectedEvent OnWrestlerSelectedEvent;

  // Without a wrestler nothing happens.
  void Render();
  void WrestlerSelectedEvent() { OnWrestlerSelectedEvent.Invoke(wrestler); }
  void Destroy() { GetView().Destroy(); }
};
