#pragma once
// RenderAllMoveCard: one card of the player's collection in the deck screen's
// selector. A card already given to a wrestler shows the in-use marker and
// cannot be picked; any other card shows its use button.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderAllMoveCard : public Component {
 public:
  Ptr<Models::UserMoveCard> userMoveCard;
  Ref<View> moveCardObj;  // carries the RenderMoveCard
  Ref<View> useBtn;
  Ref<View> inUseWrapper;
  ::AllCardSelectedEvent OnAllCardSelectedEvent;

  void Render();
  // The use button: raises OnAllCardSelectedEvent with the card.
  void ChooseCard() { OnAllCardSelectedEvent.Invoke(userMoveCard); }
  void Destroy() { GetView().Destroy(); }
};
