#include "platform/render/draw_list.h"

#include "platform/layout.h"
#include "platform/render/tween_player.h"
#include "platform/scroll_view.h"
#include "platform/view.h"

namespace {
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
  const Rect& r = v.worldRect;
  float px = r.x + r.w * v.rect.pivot.x, py = r.y + r.h * v.rect.pivot.y;
  Xform x;
  x.sx = parent.sx * s_x;
  x.sy = parent.sy * s_y;
  x.tx = parent.sx * (px * (1 - s_x) + dx) + parent.tx;
  x.ty = parent.sy * (py * (1 - s_y) + dy) + parent.ty;
  DrawItem item{&v, x.Apply(r), clip, alpha, x.sy};
  out.push_back(item);
  if (alpha <= 0 || item.rect.w == 0 || item.rect.h == 0) {
    // Faded out or scaled to nothing: the subtree is not seen.
    return;
  }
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
