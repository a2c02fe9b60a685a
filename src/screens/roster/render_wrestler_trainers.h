#pragma once
// RenderWrestlerTrainers: the training picker's list of trainers (the
// player's own, or the public ones). It clones one WrestlerTrainerComponent
// item per trainer into its list content, shows its empty view for an empty
// list, and passes a picked trainer on. Render adds items; the scene clears
// the list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderWrestlerTrainers : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template wrestlerOfferTemplate;  // an item carrying a WrestlerTrainerComponent
  Ref<View> scrollListContent;
  Ref<View> noTrainersText;
  Events::RequestParent OnRequestParentEvent;
  ::WrestlerSelectedEvent OnWrestlerSelectedEvent;

  void Render(const Array<Models::Wrestler>& wrestlers);
  void ClearContainer();
  void WrestlerSelectedEvent(const Ptr<Models::Wrestler>& wrestler) { OnWrestlerSelectedEvent.Invoke(wrestler); }
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }
};
