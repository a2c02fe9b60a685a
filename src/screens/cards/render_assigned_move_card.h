#pragma once
// RenderAssignedMoveCard: one slot of a wrestler's deck, or its signature or
// finisher slot. A slot with a card shows the card and, where the card may be
// taken out, its remove button; an empty deck slot shows the add button.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderAssignedMoveCard : public Component {
 public:
  Ptr<Models::WrestlerMoveCard> wrestlerMoveCard;
  Ref<View> moveCardObj;  // carries the RenderMoveCard
  Ref<View> removeBtn;
  Ref<View> addMoveBtn;
  bool showRemove = true;
  ::AssignedCardSelectedEvent OnAssignedCardSelectedEvent;
  Events::Event OnAddCardSelectedEvent;

  void Render();
  void RenderAdd();
  // The remove button: raises OnAssignedCardSelectedEvent with the card.
  void ChooseCard() { OnAssignedCardSelectedEvent.Invoke(wrestlerMoveCard); }
  // The add button: raises OnAddCardSelectedEvent.
  void TriggerAddCard() { OnAddCardSelectedEvent.Invoke(); }
  void Destroy() { GetView().Destroy(); }
};
