#pragma once
// The timed finish of the viewer's intro screens: a screen stands for its
// time, then raises its finished event; a skip stops the wait for good and
// raises the event at once.
#include "core/events.h"
#include "platform/component.h"
#include "platform/sequence.h"

// Starts on `owner` the wait that raises `finished` after `seconds` (a zero
// wait ends in the next frame) and keeps it in `pending`, replacing a wait
// still pending there, so the screen finishes once.
void StartPendingFinish(Component& owner, SequenceHandle& pending, Events::Event& finished, double seconds);

// Stops the wait in `pending` and raises `finished` at once. Does nothing
// while no wait is pending, so a skip after the finish cannot finish twice.
void SkipPendingFinish(Component& owner, SequenceHandle& pending, Events::Event& finished);
