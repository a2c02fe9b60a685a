/*
 * Clones a row for each show card and relays a row's pick through this list's own event, so
 * listeners need not know the rows.
 */
#include "screens/shows/render_show_cards.h"

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/show.h"
#include "screens/shows/show_card_component.h"

void RenderShowCards::Render(const Array<Models::ShowCard>& showCards) {
  SetShown(noShowCardsWrap, false);
  // When this is false the method ends with the empty view hidden, even for an empty list.
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  if (!showCards || showCards->empty()) {
    SetShown(noShowCardsWrap, true);
    return;
  }
  CloneRows<ShowCardComponent>(
      showCardTemplate, scrollListContent, showCards,
      [this](ShowCardComponent& row, const Ptr<Models::ShowCard>& card) {
        row.showCard = card;
        row.OnShowCardSelectedEvent.AddListener(*this, [this](Ptr<Models::ShowCard> c) { ShowCardSelectedEvent(c); });
        row.ParentUIContainer = ParentUIContainer;
        row.Render();
      });
}

void RenderShowCards::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
