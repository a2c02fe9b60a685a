#pragma once
// MessagePanelTimer: runs the waits that hide the ring's message panel. Hiding
// a view stops its sequences for good, so a wait owned by the ring would die
// when the player leaves the ring and the panel would open the next match
// with a stale message. This component sits on a view that stays active (as
// the loader's timers do); each wait always completes.
#include "platform/component.h"
#include "platform/ref.h"

class MessagePanelTimer : public Component {
 public:
  // Hides `panel` `seconds` from now, whatever it shows by then. Never
  // cancelled, never restarted by a later call.
  void HideAfter(Ref<View> panel, double seconds);
};

// The wait itself, for whichever component runs it.
Sequence HidePanelLater(Ref<View> panel, double seconds);
