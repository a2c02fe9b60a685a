#pragma once
// The scene "Main": the shell (scenes/shell/) and what each tab, the inbox
// and the match viewer show (one template per screen, scenes/screen_templates.h).
// The failure bindings every screen uses are in scenes/shell/bind_failures.h.
#include "scenes/shell/bind_failures.h"

#include <cstdint>

class View;

// Builds "Main"; with an `openMatch` id the match viewer opens on that match
// after the scene's first frame.
void BuildMainScene(View& root, int32_t openMatch = 0);
