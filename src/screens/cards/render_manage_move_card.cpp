/*
 * Switches a collection card between its view button and its choose and un-choose buttons;
 * selecting changes which views are shown and stores no flag.
 */
#include "screens/cards/render_manage_move_card.h"

#include "core/view_helpers.h"
#include "screens/cards/card_at_rest.h"
#include "screens/cards/manage_move_cards_component.h"

void RenderManageMoveCard::Render() {
  SetShown(chosenWrap, false);
  SetShown(unChooseBtn, false);
  SetShown(chooseBtn, false);
  ShowCardAtRest(moveCardObj, userMoveCard, true);
  // Any mode other than kViewMode is treated as merge mode and gets the choose button.
  bool viewing = mode == ManageMoveCardsComponent::kViewMode;
  SetShown(viewBtn, viewing);
  SetShown(chooseBtn, !viewing);
}

void RenderManageMoveCard::SelectCard() {
  SetShown(chosenWrap, true);
  SetShown(unChooseBtn, true);
  SetShown(chooseBtn, false);
}

void RenderManageMoveCard::UnselectCard() {
  SetShown(chosenWrap, false);
  SetShown(unChooseBtn, false);
  SetShown(chooseBtn, true);
}
