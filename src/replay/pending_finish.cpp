/*
 * Raises an event after a wait or on a skip, with one handle per screen holding the wait.
 */
#include "replay/pending_finish.h"

namespace {
// The event is held by reference across the wait, so it must outlive the sequence.
Sequence RaiseAfter(Events::Event& finished, double seconds) {
  if (seconds > 0)
    co_await Wait(seconds);
  else
    co_await NextFrame();
  finished.Invoke();
}
}  // namespace

void StartPendingFinish(Component& owner, SequenceHandle& pending, Events::Event& finished, double seconds) {
  owner.StopSequence(pending);
  pending = owner.StartSequence(RaiseAfter(finished, seconds));
}

void SkipPendingFinish(Component& owner, SequenceHandle& pending, Events::Event& finished) {
  if (!pending.IsRunning()) return;
  // Stopped before the event is raised, because a handler may start the next wait in this same
  // handle.
  owner.StopSequence(pending);
  finished.Invoke();
}
