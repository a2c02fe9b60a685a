#pragma once
// RenderMyWrestlers: the roster's list. It clones one MyWrestlerComponent row
// per wrestler into its list content, writes the "N/10" count, shows the
// empty view for an empty list, and passes its rows' events on as its own.
// Render adds rows; the scene clears the list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"
#include "platform/text.h"

class RenderMyWrestlers : public Component {
 public:
  static constexpr const char* kRosterLimitText = "/10";

  Ref<View> ParentUIContainer;
  Template wrestlerTemplate;  // a row carrying a MyWrestlerComponent
  Ref<View> scrollListContent;
  Ref<View> noWrestlersWrap;
  Ref<Text> wrestlersCountText;
  Events::RequestParent OnRequestParentEvent;
  ::WrestlerSelectedEvent OnWrestlerSelectedEvent;
  ::ClosedProfileEvent OnClosedProfileEvent;

  void Render(const Array<Models::UserWrestler>& userWrestlers);
  // Destroys every row.
  void ClearContainer();
  void WrestlerSelectedEvent(const Ptr<Models::Wrestler>& wrestler) { OnWrestlerSelectedEvent.Invoke(wrestler); }
  void ClosedProfileEvent() { OnClosedProfileEvent.Invoke(); }
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }
};
