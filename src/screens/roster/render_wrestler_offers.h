#pragma once
// RenderWrestlerOffers: the hire screen's list. It clones one
// WrestlerOfferComponent row per offer into its list content and passes a
// picked offer on. There is no empty view: no offers, no rows.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderWrestlerOffers : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template wrestlerOfferTemplate;  // a row carrying a WrestlerOfferComponent
  Ref<View> scrollListContent;
  Events::RequestParent OnRequestParentEvent;
  ::OfferSelectedEvent OnOfferSelectedEvent;

  void Render(const Array<Models::WrestlerOffer>& offers);
  void ClearContainer();
  void OfferSelectedEvent(const Ptr<Models::WrestlerOffer>& offer) { OnOfferSelectedEvent.Invoke(offer); }
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }
};
