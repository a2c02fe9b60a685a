/*
 * Draws the wrestler's card with its stats off, once a wrestler is set.
 */
#include "screens/roster/choose_wrestler_component.h"

#include "avatar/wrestler_card_component.h"

void ChooseWrestlerComponent::Render() {
  if (!wrestler) return;
  ShowWrestlerCard(wrestlerView, wrestler, /*showStats=*/false);
}
