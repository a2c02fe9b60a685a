#pragma once
// Image: a coloured panel or an SVG sprite, optionally filled only in part
// (a bar, a spinner). A view with a raycast-target image takes pointer input
// itself, so nothing below it is hit (a modal's dim blocks the screen behind).
#include <algorithm>
#include <string>

#include "platform/color.h"
#include "platform/component.h"

enum class FillMethod { None, Horizontal, Radial };

class Image : public Component {
 public:
  Image() = default;
  explicit Image(Color color) : color(color) {}
  Image(std::string sprite, Color tint = {}) : color(tint), sprite(std::move(sprite)) {}

  float Fill() const { return fill_; }
  // Kept within 0..1 whatever is asked.
  void SetFill(float value) { fill_ = std::clamp(value, 0.f, 1.f); }

  Color color{};
  std::string sprite;  // asset name without extension, e.g. "heads/3"; empty: a plain panel
  FillMethod fillMethod = FillMethod::None;
  float cornerRadius = 0;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  bool raycastTarget = false;
  // How far a soft shadow spreads below the image (view units; 0: none).
  float shadow = 0;
  bool preserveAspect = true;

 private:
  float fill_ = 1;
};
