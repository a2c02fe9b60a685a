#pragma once
// Geometry in view units (the reference canvas is 1080 x 1920, y grows down).
// A RectTransform places a view inside its parent's rect: the anchors pick a
// region of the parent (fractions 0..1), the pivot is the fraction of the
// view's own size that sits on the anchor point, `offset` moves it, and `size`
// is the view's size where the anchors meet (or what is added to the anchored
// region where they are apart, so anchors 0..1 with size 0 fill the parent).
#include <algorithm>

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Rect Intersect(const Rect& o) const {
    float l = std::max(x, o.x), t = std::max(y, o.y);
    float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
  }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  }
};

enum class Axis { Horizontal, Vertical };

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset{};
  Vec2 size{100, 100};

  // Places the rect inside `parent`.
  Rect Resolve(const Rect& parent) const {
    float ax0 = parent.x + parent.w * anchorMin.x, ax1 = parent.x + parent.w * anchorMax.x;
    float ay0 = parent.y + parent.h * anchorMin.y, ay1 = parent.y + parent.h * anchorMax.y;
    float w = (ax1 - ax0) + size.x, h = (ay1 - ay0) + size.y;
    float px = ax0 + (ax1 - ax0) * pivot.x + offset.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + offset.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
  }

  // Sets the size along one axis keeping the anchors (the layout box's one-axis size).
  void SetSize(Axis axis, float value, const Rect& parent) {
    if (axis == Axis::Horizontal)
      size.x = value - parent.w * (anchorMax.x - anchorMin.x);
    else
      size.y = value - parent.h * (anchorMax.y - anchorMin.y);
  }

  // Common placements.
  static RectTransform Fill(float inset = 0) {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.size = {-2 * inset, -2 * inset};
    return r;
  }
  // A fixed-size box whose pivot sits at the given point of the parent.
  static RectTransform At(Vec2 anchor, Vec2 size, Vec2 offset = {}, Vec2 pivot = {-1, -1}) {
    RectTransform r;
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = (pivot.x < 0) ? anchor : pivot;
    r.size = size;
    r.offset = offset;
    return r;
  }
  // Stretched across the parent's width at a fixed height, pinned to the top (y 0)
  // or bottom (y 1) edge.
  static RectTransform Band(float edge, float height, float inset = 0) {
    RectTransform r;
    r.anchorMin = {0, edge};
    r.anchorMax = {1, edge};
    r.pivot = {0.5f, edge};
    r.size = {-2 * inset, height};
    return r;
  }
};
