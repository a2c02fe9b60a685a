#pragma once
// ScrollView: shows a window onto its content view, which may be taller (or
// wider) than the view. `position` is how far the content is scrolled, in view
// units, kept within 0..(content - viewport) along the scrolling axis.
#include <algorithm>

#include "platform/component.h"
#include "platform/rect.h"
#include "platform/ref.h"

class ScrollView : public Component {
 public:
  // Scrolls by `delta` units, clamped to the content (extents from the last layout).
  void ScrollBy(float delta) { SetPosition(position_ + delta); }
  void SetPosition(float value) { position_ = std::clamp(value, 0.f, MaxPosition()); }
  float Position() const { return position_; }
  float MaxPosition() const { return std::max(0.f, contentExtent - viewportExtent); }

  Ref<View> content;
  Axis axis = Axis::Vertical;
  // Set by the layout pass.
  float contentExtent = 0;
  float viewportExtent = 0;

 private:
  float position_ = 0;
};
