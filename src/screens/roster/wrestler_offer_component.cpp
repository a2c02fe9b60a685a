/*
 * Draws the price and wrestler card of the offer its list has set; with no offer, Render changes
 * nothing. Start separately requests the row's parent container.
 */
#include "screens/roster/wrestler_offer_component.h"

#include "avatar/wrestler_card_component.h"
#include "core/openers/parent_rule.h"
#include "models/wrestler.h"
#include "platform/culture.h"

void WrestlerOfferComponent::Start() { RequestRowParent(*this, OnRequestParentEvent, ParentUIContainer); }

void WrestlerOfferComponent::Render() {
  if (!offer) return;
  if (priceText) priceText->SetText(FormatNumber(offer->price, "n0"));
  ShowWrestlerCard(wrestlerView, offer->wrestler);
}
