#pragma once
// The host button of the card collection, for the store tab: "My Cards"
// opens the collection over the shell's Panel through its own opener, placed
// on `parent` beside the button.
#include "platform/rect.h"
#include "scenes/kit/kit.h"

class View;

Kit::ButtonHandle MyCardsButton(View& parent, const RectTransform& rect);
