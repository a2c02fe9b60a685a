/*
 * Hides a panel after a delay, in a sequence that takes its Ref by value.
 */
#include "replay/message_panel_timer.h"

Sequence HidePanelLater(Ref<View> panel, double seconds) {
  co_await Wait(seconds);
  if (panel) panel->SetActive(false);
}

void MessagePanelTimer::HideAfter(Ref<View> panel, double seconds) {
  StartSequence(HidePanelLater(std::move(panel), seconds));
}
