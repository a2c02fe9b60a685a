#pragma once
// MatchResultComponent: one match a wrestler fought: the show, when it ran,
// the kind of match, and whether the wrestler won or lost. Tapping it closes
// every opened screen and plays the match's replay.
#include <string>
#include <string_view>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/view.h"

class MatchResultComponent : public Component {
 public:
  Ptr<Models::MatchResult> matchResult;
  Ref<View> ParentUIContainer;
  Ref<Text> showNameText, showDateText, matchTypeText;
  Ref<View> winBox, loseBox;
  Events::RequestParent OnRequestParentEvent;

  // Without a result nothing happens.
  void Render();
  // Closes every cloned screen (this row's pop-up too), then opens the
  // replay of the result's match.
  void CallMatchViewer();
  static std::string GetFormattedDate(const std::string& date, std::string_view format);
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }

 protected:
  void Start() override;
};
