#pragma once
// RenderMatchResults: a wrestler's results. It clones one
// MatchResultComponent row per result into its list content and shows its
// empty view for an empty list. Render adds rows; the scene clears the list
// first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderMatchResults : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template resultTemplate;  // a row carrying a MatchResultComponent
  Ref<View> scrollListContent;
  Ref<View> noResultsWrap;
  Events::RequestParent OnRequestParentEvent;

  void Render(const Array<Models::MatchResult>& matchResults);
  void ClearContainer();
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }
};
