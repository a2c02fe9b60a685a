/*
 * Walks a view tree depth first and appends one DrawItem per live, active view, parent before
 * child, so later items lie on top. Each step hands its children a transform, a clip and an alpha
 * built up from the views above. It works from worldRect, so layout must have run first;
 * ListRootChildren does that itself, BuildDrawList does not.
 */
#include "platform/render/draw_list.h"

#include "platform/button.h"
#include "platform/layout.h"
#include "platform/render/tween_player.h"
#include "platform/scroll_view.h"
#include "platform/view.h"

namespace {
// How a pressed button is drawn: a little smaller and about 12% darker.
constexpr float kPressedScale = 0.96f;
constexpr float kPressedShade = 0.88f;

struct Xform {
  float sx = 1, sy = 1, tx = 0, ty = 0;
  Rect Apply(const Rect& r) const { return {r.x * sx + tx, r.y * sy + ty, r.w * sx, r.h * sy}; }
};

void Walk(View& v, const Xform& parent, const Rect& clip, float alpha, const DrawListOptions& o,
          std::vector<DrawItem>& out) {
  if (!v.ActiveSelf() || !v.IsAlive()) return;
  float s_x = v.scale.x, s_y = v.scale.y, dx = 0, dy = 0;
  if (o.tweens)
    if (auto* tp = v.GetComponent<TweenPlayer>()) {
      TweenPose pose = tp->PoseAt(o.now);
      s_x *= pose.scale;
      s_y *= pose.scale;
      dx = pose.dx;
      dy = pose.dy;
      alpha *= pose.alpha;
    }
  float shade = 1;
  if (o.tweens)
    if (auto* button = v.GetComponent<Button>(); button && button->ShowsPressed(o.now)) {
      s_x *= kPressedScale;
      s_y *= kPressedScale;
      shade = kPressedShade;
    }
  const Rect& r = v.worldRect;
  // A pressed button shrinks about its centre, wherever its pivot is.
  Vec2 pivot = shade < 1 ? Vec2{0.5f, 0.5f} : v.rect.pivot;
  float px = r.x + r.w * pivot.x, py = r.y + r.h * pivot.y;
  Xform x;
  x.sx = parent.sx * s_x;
  x.sy = parent.sy * s_y;
  // Scaling about the pivot moves the origin by px * (1 - s_x): with px = 100 and s_x = 0.96 that
  // is 4, and 100 * 0.96 + 4 leaves the pivot at 100. The tween offset is in the parent's units,
  // so the parent's scale applies to it too.
  x.tx = parent.sx * (px * (1 - s_x) + dx) + parent.tx;
  x.ty = parent.sy * (py * (1 - s_y) + dy) + parent.ty;
  DrawItem item{&v, x.Apply(r), clip, alpha, x.sy, shade};
  out.push_back(item);
  if (alpha <= 0 || item.rect.w == 0 || item.rect.h == 0) {
    // Faded out or scaled to nothing: the subtree is not seen.
    return;
  }
  // Only the children get the narrowed clip; the scroll view's own item keeps the outer one.
  Rect inner = clip;
  if (v.GetComponent<ScrollView>()) inner = clip.Intersect(item.rect);
  for (View* c : v.Children()) Walk(*c, x, inner, alpha, o, out);
}
}  // namespace

void BuildDrawList(View& root, const Rect& canvas, const DrawListOptions& options, std::vector<DrawItem>& out) {
  Walk(root, Xform{}, canvas, 1.f, options, out);
}

void ListRootChildren(View& root, const Rect& canvas, const DrawListOptions& options, std::vector<DrawItem>& out) {
  if (!root.ActiveSelf()) return;
  root.worldRect = canvas;
  for (View* child : root.Children()) {
    if (!child->ActiveSelf()) continue;
    ApplyLayout(*child, canvas);
    BuildDrawList(*child, canvas, options, out);
  }
}
