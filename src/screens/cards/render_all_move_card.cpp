/*
 * Draws one selector entry: both markers are hidden first, then the card's assigned flag picks the
 * one to show.
 */
#include "screens/cards/render_all_move_card.h"

#include "core/view_helpers.h"
#include "models/card.h"
#include "screens/cards/card_at_rest.h"

void RenderAllMoveCard::Render() {
  SetShown(inUseWrapper, false);
  SetShown(useBtn, false);
  if (!ShowCardAtRest(moveCardObj, userMoveCard, false)) return;
  SetShown(userMoveCard->assigned ? inUseWrapper : useBtn, true);
}
