#pragma once
// RenderTopUsers: the players' standings, one RenderUserRow per player in
// rank order, or the empty view. Render adds rows; the scene empties the
// list first (ClearContainer).
#include <string>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderTopUsers : public Component {
 public:
  Template userRowTemplate;  // a row carrying a RenderUserRow
  Ref<View> scrollListContent;
  Ref<View> noUsersFoundTextWrap;
  Events::RequestParent OnRequestParentEvent;  // declared; not raised
  std::string filter;                          // copied into each row

  void Render(const Array<Models::UserSeasonStats>& list);
  void ClearContainer();
  void Destroy() { GetView().Destroy(); }
};
