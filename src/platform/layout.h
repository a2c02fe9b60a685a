#pragma once
// The layout pass: computes View::worldRect for every active view under
// `root` placed in `canvas`, applying layout groups and recording scroll
// extents. Run by the renderer before drawing and by hit testing.
#include "platform/rect.h"

class View;

void ApplyLayout(View& root, const Rect& canvas);

// The reference canvas of the portrait game.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
