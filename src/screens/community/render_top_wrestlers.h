#pragma once
// RenderTopWrestlers: the wrestlers' standings, one RenderTopWrestler per
// wrestler in rank order, or the empty view. Render adds rows; the scene
// empties the list first (ClearContainer).
#include <string>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderTopWrestlers : public Component {
 public:
  Template wrestlerRowTemplate;  // a row carrying a RenderTopWrestler
  Ref<View> scrollListContent;
  Ref<View> noWrestlersFoundTextWrap;
  Events::RequestParent OnRequestParentEvent;  // declared; not raised
  std::string filter;                          // copied into each row

  void Render(const Array<Models::WrestlerSeasonStats>& list);
  void ClearContainer();
  void Destroy() { GetView().Destroy(); }
};
