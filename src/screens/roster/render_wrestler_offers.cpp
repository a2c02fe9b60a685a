/*
 * Asks for a parent container first and draws nothing if that request fails. Each cloned row then
 * receives its offer, a listener that passes the pick on, and the same container, all before its
 * Render, which reads the offer.
 */
#include "screens/roster/render_wrestler_offers.h"

#include "core/openers/parent_rule.h"
#include "models/wrestler.h"
#include "screens/roster/wrestler_offer_component.h"

void RenderWrestlerOffers::Render(const Array<Models::WrestlerOffer>& offers) {
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  CloneRows<WrestlerOfferComponent>(
      wrestlerOfferTemplate, scrollListContent, offers,
      [this](WrestlerOfferComponent& row, const Ptr<Models::WrestlerOffer>& offer) {
        row.offer = offer;
        row.OnOfferSelectedEvent.AddListener(*this, [this](Ptr<Models::WrestlerOffer> o) { OfferSelectedEvent(o); });
        row.ParentUIContainer = ParentUIContainer;
        row.Render();
      });
}

void RenderWrestlerOffers::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
