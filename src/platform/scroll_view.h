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
  // Before the first layout the extents are unknown: the position is kept as
  // asked and clamped once the layout has measured the content.
  void SetPosition(float value) { position_ = measured_ ? std::clamp(value, 0.f, MaxPosition()) : std::max(0.f, value); }
  float Position() const { return position_; }
  float MaxPosition() const { return std::max(0.f, contentExtent - viewportExtent); }

  // Called by the layout pass with the measured extents.
  void SetExtents(float content, float viewport) {
    contentExtent = content;
    viewportExtent = viewport;
    measured_ = true;
    SetPosition(position_);
  }

  Ref<View> content;
  Axis axis = Axis::Vertical;
  // Set by the layout pass.
  float contentExtent = 0;
  float viewportExtent = 0;

 private:
  float position_ = 0;
  bool measured_ = false;
};
