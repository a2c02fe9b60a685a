#pragma once
// The active views of a tree in drawing order, each with where it is drawn:
// its laid-out rect moved and scaled by its own and its ancestors' scale and
// tweens (a pressed button shrinks a little), the clip of the scroll views around it, and its fade. The renderer
// draws the list front to back; hit testing walks it back to front, so what
// is drawn on top is what a tap reaches. Run ApplyLayout first.
#include <vector>

#include "platform/rect.h"
#include "platform/ticks.h"

class View;

struct DrawItem {
  View* view = nullptr;
  Rect rect;        // canvas units, after scale and tweens
  Rect clip;        // canvas units; everything outside is hidden
  float alpha = 1;  // fade of tweens above and on this view
  float scale = 1;  // vertical scale (text sizes follow it)
  float shade = 1;  // a pressed button's own fill is drawn this much as bright
};

struct DrawListOptions {
  Ticks now = 0;
  bool tweens = true;  // hit testing ignores tweens: a shaking button stays where it is
};

void BuildDrawList(View& root, const Rect& canvas, const DrawListOptions& options, std::vector<DrawItem>& out);

// Lays out the children of a root view (the App's scene root or kept root)
// across the whole canvas, whatever the root's own rect, and appends them to
// `out`. The root itself is never drawn.
void ListRootChildren(View& root, const Rect& canvas, const DrawListOptions& options, std::vector<DrawItem>& out);
