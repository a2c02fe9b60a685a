#pragma once
// RenderMatchRecap: one match of a show card: its kind, the main-event mark,
// the icon of the title it is fought for, the entrants button and, once the
// match has been fought, the watch button.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/view.h"

class RenderMatchRecap : public Component {
 public:
  Ptr<Models::Match> match;
  Ref<Text> matchTypeName;
  Ref<View> isMainEventIcon;
  ::WatchMatchSelectedEvent OnWatchMatchSelectedEvent;
  ::SeeWrestlersSelectedEvent OnSeeWrestlersSelectedEvent;
  Ref<View> watchMatchBtn;
  Ref<View> worldChamp, battleBelt;  // title icons

  // Hides the watch button and the three icons, then shows those the match
  // earns; without a match they stay hidden.
  void Render();
  void WatchMatch();
  void SeeWrestlers();
  void Destroy() { GetView().Destroy(); }
};
