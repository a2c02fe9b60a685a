#pragma once
// RenderManageMoveCard: one card of the collection screen. In view mode the
// card opens its full view; in merge mode it has a choose button, and once
// picked the chosen marker with an un-choose button.
#include <cstdint>
#include <string>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderManageMoveCard : public Component {
 public:
  Ptr<Models::UserMoveCard> userMoveCard;
  Ref<View> moveCardObj;  // carries the RenderMoveCard
  Ref<View> chooseBtn;
  Ref<View> chosenWrap;
  Ref<View> viewBtn;
  Ref<View> unChooseBtn;
  std::string mode = "view";
  int32_t index = 0;  // the card's position in the screen's collection
  ::ManageCardSelectedEvent OnManageCardSelectedEvent;

  // Draws the card at rest for the current mode, its chosen marker hidden.
  void Render();
  void SelectCard();
  void UnselectCard();
  // The view, choose and un-choose buttons: raises OnManageCardSelectedEvent.
  void ChooseCard() { OnManageCardSelectedEvent.Invoke(userMoveCard, index); }
  void Destroy() { GetView().Destroy(); }
};
