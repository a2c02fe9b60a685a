#pragma once
// WrestlerOfferComponent: one offer of the hire screen: the wrestler's card
// and its price; tapping it picks the offer.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"

class WrestlerOfferComponent : public Component {
 public:
  Ptr<Models::WrestlerOffer> offer;
  Ref<View> ParentUIContainer;
  Ref<Text> priceText;
  Ref<View> wrestlerView;  // carries the wrestler card
  Events::RequestParent OnRequestParentEvent;
  ::OfferSelectedEvent OnOfferSelectedEvent;

  void Render();
  void OfferSelectedEvent() { OnOfferSelectedEvent.Invoke(offer); }
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }

 protected:
  void Start() override;
};
