#pragma once
// How openers and list renderers find the container they place views in.
// An unset container falls back to the shell's Panel (with a warning, once:
// the container is kept for later calls); without a shell nothing is placed.
#include "core/events.h"
#include "platform/ref.h"

class View;

// Applies the rule to `parentUIContainer`; returns whether a container is set.
bool ApplyParentRule(Ref<View>& parentUIContainer);

// For list renderers and rows: raises `onRequestParentEvent` with a setter
// that stores the answer in `parentUIContainer` (a listener answers before
// the raise returns), then applies the rule. Returns whether a container is set.
bool RequestParentContainer(Events::RequestParent& onRequestParentEvent, Ref<View>& parentUIContainer);
