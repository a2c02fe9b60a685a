#pragma once
// Layout groups place a view's active children one after another (vertical,
// horizontal) or in a grid of fixed cells, for list contents. With
// `fitContent` the group's own size along its axis grows to hold them, as a
// list inside a scroll view needs.
#include "platform/component.h"
#include "platform/rect.h"

enum class LayoutKind { Vertical, Horizontal, Grid };

class LayoutGroup : public Component {
 public:
  LayoutGroup() = default;
  explicit LayoutGroup(LayoutKind kind, float spacing = 0) : kind(kind), spacing(spacing) {}

  LayoutKind kind = LayoutKind::Vertical;
  float spacing = 0;
  float padding = 0;
  Vec2 cellSize{200, 200};  // grid only
  // Children are stretched across the group (vertical: full width; horizontal: full height).
  bool stretchChildren = true;
  bool fitContent = false;
  // Room after the last child along the axis, so that a bar laid over the
  // foot of a scrolled list hides none of it.
  float endPadding = 0;
  // Set by the layout pass: the extent the children took along the group's
  // axis. A scroll view reaches all of it, also where the group's own size
  // (without fitContent) is smaller.
  float placedExtent = 0;
  // Grid only: the cells are shared out evenly over the rows the group needs
  // (five cells in rows of three stand as three and two), each row is centred
  // across the group and the rows together are centred within it, as a line-up
  // of figures stands.
  bool centerRows = false;
};
