#pragma once
// The one frame every screen that is not built yet shares: the game's screen
// frame with the screen's title, so a tab or an opener opens
// something that looks like the game while its content is still to come.
#include <string>

#include "platform/template.h"

// How the placeholder is left: a tab screen stays until another tab replaces
// it, an opened screen closes itself with its back button.
enum class PlaceholderClose { Stays, Destroys };

// A template named `screen` (clones read "<screen>(Clone)") showing `title`.
Template PlaceholderScreen(std::string screen, std::string title, PlaceholderClose close = PlaceholderClose::Destroys);
