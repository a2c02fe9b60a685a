/*
 * Draws a deck slot either with its card or with its add button, each path first hiding what the
 * other shows.
 */
#include "screens/cards/render_assigned_move_card.h"

#include "core/view_helpers.h"
#include "models/card.h"
#include "screens/cards/card_at_rest.h"

void RenderAssignedMoveCard::Render() {
  SetShown(removeBtn, false);
  SetShown(addMoveBtn, false);
  // A missing deck record is passed on as a null card.
  if (!ShowCardAtRest(moveCardObj, wrestlerMoveCard ? wrestlerMoveCard->userMoveCard : nullptr, false)) return;
  if (showRemove) SetShown(removeBtn, true);
}

void RenderAssignedMoveCard::RenderAdd() {
  SetShown(moveCardObj, false);
  SetShown(removeBtn, false);
  SetShown(addMoveBtn, true);
}
