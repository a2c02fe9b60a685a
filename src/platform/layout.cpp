#include "platform/layout.h"

#include <algorithm>
#include <vector>

#include "platform/layout_group.h"
#include "platform/scroll_view.h"
#include "platform/view.h"

namespace {
void LayoutSubtree(View& view, const Rect& placed);

// A grid whose cells are shared evenly over its rows, each row centred and the
// rows centred in the box; returns the rows' height (padding included).
float PlaceCentredRows(const LayoutGroup& g, const Rect& box, int cols, size_t count, std::vector<Rect>& out) {
  if (count == 0) return 2 * g.padding;
  const size_t rows = (count + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols);
  const float height = static_cast<float>(rows) * g.cellSize.y + static_cast<float>(rows - 1) * g.spacing;
  float y = box.y + (box.h - height) / 2;
  for (size_t row = 0; row < rows; ++row) {
    // The first rows take the cells that do not share out evenly.
    const size_t inRow = count / rows + (row < count % rows ? 1 : 0);
    const float width = static_cast<float>(inRow) * g.cellSize.x + static_cast<float>(inRow - 1) * g.spacing;
    float x = box.x + (box.w - width) / 2;
    for (size_t i = 0; i < inRow; ++i) {
      out.push_back({x, y, g.cellSize.x, g.cellSize.y});
      x += g.cellSize.x + g.spacing;
    }
    y += g.cellSize.y + g.spacing;
  }
  return height + 2 * g.padding + g.endPadding;
}

// Places the active children of a layout group; returns the extent they need
// along the group's axis (padding included).
float PlaceGroupChildren(const LayoutGroup& g, const Rect& box, const std::vector<View*>& kids,
                         std::vector<Rect>& out) {
  float cursor = g.padding;
  float inner = (g.kind == LayoutKind::Horizontal ? box.h : box.w) - 2 * g.padding;
  int col = 0, cols = 1;
  if (g.kind == LayoutKind::Grid)
    cols = std::max(1, static_cast<int>((box.w - 2 * g.padding + g.spacing) / (g.cellSize.x + g.spacing)));
  if (g.kind == LayoutKind::Grid && g.centerRows) return PlaceCentredRows(g, box, cols, kids.size(), out);
  float rowY = g.padding;
  for (View* k : kids) {
    Rect r;
    switch (g.kind) {
      case LayoutKind::Vertical:
        r = {box.x + g.padding, box.y + cursor, g.stretchChildren ? inner : k->rect.size.x, k->rect.size.y};
        cursor += r.h + g.spacing;
        break;
      case LayoutKind::Horizontal:
        r = {box.x + cursor, box.y + g.padding, k->rect.size.x, g.stretchChildren ? inner : k->rect.size.y};
        cursor += r.w + g.spacing;
        break;
      case LayoutKind::Grid:
        r = {box.x + g.padding + col * (g.cellSize.x + g.spacing), box.y + rowY, g.cellSize.x, g.cellSize.y};
        if (++col == cols) {
          col = 0;
          rowY += g.cellSize.y + g.spacing;
        }
        break;
    }
    out.push_back(r);
  }
  if (g.kind == LayoutKind::Grid) {
    float used = rowY + (col > 0 ? g.cellSize.y + g.spacing : 0);
    return (kids.empty() ? g.padding : used - g.spacing) + g.padding + g.endPadding;
  }
  return (kids.empty() ? cursor : cursor - g.spacing) + g.padding + g.endPadding;
}

void LayoutSubtree(View& view, const Rect& placed) {
  view.worldRect = placed;
  std::vector<View*> kids;
  for (View* k : view.Children())
    if (k->ActiveSelf() && k->IsAlive()) kids.push_back(k);

  auto* group = view.GetComponent<LayoutGroup>();
  if (group) {
    std::vector<Rect> rects;
    float extent = PlaceGroupChildren(*group, view.worldRect, kids, rects);
    group->placedExtent = extent;
    if (group->fitContent) {
      if (group->kind == LayoutKind::Horizontal)
        view.worldRect.w = extent;
      else
        view.worldRect.h = extent;
    }
    for (size_t i = 0; i < kids.size(); ++i) LayoutSubtree(*kids[i], rects[i]);
    return;
  }

  auto* scroll = view.GetComponent<ScrollView>();
  for (View* k : kids) {
    if (scroll && scroll->content.Is(k)) {
      Rect content = k->rect.Resolve(view.worldRect);
      // Lay it out once to learn its extent (a fitting group may resize it),
      // then shift it by the clamped scroll position.
      LayoutSubtree(*k, content);
      bool vertical = scroll->axis == Axis::Vertical;
      float extent = vertical ? k->worldRect.h : k->worldRect.w;
      auto* placed = k->GetComponent<LayoutGroup>();
      if (placed && (placed->kind == LayoutKind::Horizontal) != vertical) extent = std::max(extent, placed->placedExtent);
      scroll->SetExtents(extent, vertical ? view.worldRect.h : view.worldRect.w);
      // Content that fits stays where its anchors put it (a short row can be
      // centred); content that overflows starts at the viewport's leading
      // edge, so every part of it can be scrolled to.
      const bool overflows = scroll->contentExtent > scroll->viewportExtent;
      if (vertical)
        content.y = (overflows ? view.worldRect.y : content.y) - scroll->Position();
      else
        content.x = (overflows ? view.worldRect.x : content.x) - scroll->Position();
      content.w = k->worldRect.w;
      content.h = k->worldRect.h;
      LayoutSubtree(*k, content);
      continue;
    }
    LayoutSubtree(*k, k->rect.Resolve(view.worldRect));
  }
}
}  // namespace

void ApplyLayout(View& root, const Rect& canvas) { LayoutSubtree(root, root.rect.Resolve(canvas)); }
