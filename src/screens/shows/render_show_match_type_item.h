#pragma once
// RenderShowMatchTypeItem: one kind of match of a show: its name, its rule,
// and the multipliers of its purse and of the career damage it deals, in
// their shortest decimal form ("1.5", "2").
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/view.h"

namespace Models {
class ShowMatchType;
}

class RenderShowMatchTypeItem : public Component {
 public:
  Ptr<Models::ShowMatchType> showMatchType;
  Ref<Text> matchTypeName, winConditionText, purseM, careerDamageM;

  // Without a match type nothing happens. A win condition other than 1 to 5
  // leaves the rule's text as it was.
  void Render();
  void Destroy() { GetView().Destroy(); }
};
