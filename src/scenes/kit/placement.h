#pragma once
// Short names for the placements the kit and the scenes use most.
#include "platform/rect.h"

namespace Kit {
// Fills the parent less the given insets on each side.
inline RectTransform Inset(float left, float top, float right, float bottom) {
  RectTransform r;
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.pivot = {0, 0};
  r.offset = {left, top};
  r.size = {-(left + right), -(top + bottom)};
  return r;
}
// A box of `size` whose `pivot` sits `offset` away from the `anchor` point of
// the parent (pivot defaults to the anchor itself).
inline RectTransform At(Vec2 anchor, Vec2 size, Vec2 offset = {}, Vec2 pivot = {-1, -1}) {
  return RectTransform::At(anchor, size, offset, pivot);
}
// Stretched across the parent less `left` and `right`, `height` high, its top
// `top` below the parent's top: a line of a row whose width is the list's.
inline RectTransform Strip(float top, float height, float left = 0, float right = 0) {
  RectTransform r;
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0};
  r.pivot = {0, 0};
  r.offset = {left, top};
  r.size = {-(left + right), height};
  return r;
}
}  // namespace Kit
