#pragma once
// Turns SDL events into InputRouter calls. Pointer positions arrive in window
// coordinates and are mapped through the canvas map of the drawn output
// (`pixelsPerPoint` covers high-density displays).
#include "platform/render/canvas_map.h"

union SDL_Event;
class InputRouter;

// Returns false for the events that end the loop (the window's close).
bool FeedSdlEvent(const SDL_Event& e, InputRouter& input, const CanvasMap& map, float pixelsPerPoint);
