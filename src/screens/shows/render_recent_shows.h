#pragma once
// RenderRecentShows: the recent shows' list. It clones one RenderRecentShow
// row per card into its list content and shows its empty view for an empty
// list. It asks for no container. Render adds rows; the scene clears the
// list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderRecentShows : public Component {
 public:
  Template recentShowTemplate;  // a row carrying a RenderRecentShow
  Ref<View> scrollListContent;
  Ref<View> noRecentShowsWrap;
  Events::RequestParent OnRequestParentEvent;  // declared; never raised

  void Render(const Array<Models::ShowCard>& showCards);
  void ClearContainer();
  void Destroy() { GetView().Destroy(); }
};
