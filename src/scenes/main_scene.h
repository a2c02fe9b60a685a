#pragma once
// The scene "Main": the shell (scenes/shell/) and what each tab, the inbox
// and the match viewer show (one template per screen, scenes/screen_templates.h).
// The failure bindings every screen uses are in scenes/shell/bind_failures.h.
#include "scenes/shell/bind_failures.h"

class View;

void BuildMainScene(View& root);
