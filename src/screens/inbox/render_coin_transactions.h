#pragma once
// RenderCoinTransactions: the coin history, one row per transaction in the
// order received. An empty history shows no rows and nothing else. Render
// adds rows; the scene empties the list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderCoinTransactions : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template coinTransactionTemplate;  // a row carrying a RenderCoinTransaction
  Ref<View> scrollListContent;
  Events::RequestParent OnRequestParentEvent;

  void Render(const Array<Models::CoinTransaction>& coinTransactions);
  void ClearContainer();
  void Destroy() { GetView().Destroy(); }
};
