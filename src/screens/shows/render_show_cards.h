#pragma once
// RenderShowCards: a list of show cards (the cards open for entry, for one).
// It clones one ShowCardComponent row per card into its list content, shows
// its empty view for an empty list and passes a picked card on. Render adds
// rows; the scene clears the list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderShowCards : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template showCardTemplate;  // a row carrying a ShowCardComponent
  Ref<View> scrollListContent;
  Ref<View> noShowCardsWrap;
  Events::RequestParent OnRequestParentEvent;
  ::ShowCardSelectedEvent OnShowCardSelectedEvent;

  void Render(const Array<Models::ShowCard>& showCards);
  // Destroys every row.
  void ClearContainer();
  void ShowCardSelectedEvent(const Ptr<Models::ShowCard>& showCard) { OnShowCardSelectedEvent.Invoke(showCard); }
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }
};
