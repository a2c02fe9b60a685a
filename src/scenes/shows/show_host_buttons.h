#pragma once
// The two buttons that open the shows pop-ups from a tab: "All Shows" and
// "Recent Shows", side by side in `rect`, each with its opener (opening under
// the shell's Panel). Views: "ShowButtons" holding "OpenAllShowsModal" and
// "OpenRecentShowsModal".
#include "platform/rect.h"
#include "scenes/kit/kit.h"

class View;

struct ShowHostButtons {
  Kit::ButtonHandle allShows, recentShows;
};
ShowHostButtons AddShowHostButtons(View& parent, const RectTransform& rect);
