#pragma once
// RenderChooseWrestlers: the training picker's list of the player's own
// wrestlers. It clones one WrestlerTrainerComponent item per wrestler into
// its list content and passes a picked wrestler on; an empty list shows no
// items and no empty view. Render adds items; the scene clears the list
// first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderChooseWrestlers : public Component {
 public:
  Ref<View> ParentUIContainer;  // declared; this list neither asks for a container nor passes one on
  Template wrestlerOfferTemplate;  // an item carrying a WrestlerTrainerComponent
  Ref<View> scrollListContent;
  ::WrestlerSelectedEvent OnWrestlerSelectedEvent;

  void Render(const Array<Models::Wrestler>& wrestlers);
  void ClearContainer();
  void WrestlerSelectedEvent(const Ptr<Models::Wrestler>& wrestler) { OnWrestlerSelectedEvent.Invoke(wrestler); }
  void Destroy() { GetView().Destroy(); }
};
