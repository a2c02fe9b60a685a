#pragma once
// A plain message box for what must reach a player who started the game from
// a desktop, where nobody reads standard error: a failure before the window
// opens.
#include <string>

// Shows `text` with an OK button and returns once it is closed; false when
// no box could be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& text);
