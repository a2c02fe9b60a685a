#pragma once
// Maps the 1080 x 1920 reference canvas onto an output of any pixel size,
// keeping the portrait aspect: the canvas is scaled to fit and centred, the
// bars left over (letterboxing) stay the clear colour.
#include <algorithm>
#include <cmath>

#include "platform/layout.h"
#include "platform/rect.h"


struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct CanvasMap {
  int outputW = 540, outputH = 960;
  float scale = 0.5f;  // output pixels per view unit
  float originX = 0, originY = 0;  // where canvas (0, 0) lands, in pixels

  static CanvasMap Fit(int outputW, int outputH) {
    CanvasMap m;
    m.outputW = std::max(1, outputW);
    m.outputH = std::max(1, outputH);
    m.scale = std::min(m.outputW / kCanvasWidth, m.outputH / kCanvasHeight);
    m.originX = std::floor((m.outputW - kCanvasWidth * m.scale) / 2);
    m.originY = std::floor((m.outputH - kCanvasHeight * m.scale) / 2);
    return m;
  }

  // Edges are rounded one by one so that neighbouring rects share their edge
  // pixel and nothing leaves a gap or an overlap.
  PixelRect ToPixels(const Rect& r) const {
    int x0 = static_cast<int>(std::lround(originX + r.x * scale));
    int y0 = static_cast<int>(std::lround(originY + r.y * scale));
    int x1 = static_cast<int>(std::lround(originX + (r.x + r.w) * scale));
    int y1 = static_cast<int>(std::lround(originY + (r.y + r.h) * scale));
    return {x0, y0, x1 - x0, y1 - y0};
  }
  int ToPixels(float units) const { return static_cast<int>(std::lround(units * scale)); }
  // Output pixel -> canvas units (for pointer input).
  Vec2 ToCanvas(float px, float py) const { return {(px - originX) / scale, (py - originY) / scale}; }
  // The whole canvas in output pixels.
  PixelRect CanvasPixels() const { return ToPixels({0, 0, kCanvasWidth, kCanvasHeight}); }
};

inline PixelRect IntersectPixels(const PixelRect& a, const PixelRect& b) {
  int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
  return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}
