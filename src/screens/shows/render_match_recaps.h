#pragma once
// RenderMatchRecaps: the matches of a show card. It clones one
// RenderMatchRecap row per match into its list content and passes on a row's
// wish to watch the match or to see its entrants. There is no empty view.
// Render adds rows; the scene clears the list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderMatchRecaps : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template matchRecapTemplate;  // a row carrying a RenderMatchRecap
  Ref<View> scrollListContent;
  Events::RequestParent OnRequestParentEvent;
  ::WatchMatchSelectedEvent OnWatchMatchSelectedEvent;
  ::SeeWrestlersSelectedEvent OnSeeWrestlersSelectedEvent;

  void Render(const Array<Models::Match>& matches);
  void ClearContainer();
  void WatchMatchSelectedEvent(const Ptr<Models::Match>& match) { OnWatchMatchSelectedEvent.Invoke(match); }
  void SeeWrestlersSelectedEvent(const Array<Models::MatchEntry>& entries) {
    OnSeeWrestlersSelectedEvent.Invoke(entries);
  }
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }
};
