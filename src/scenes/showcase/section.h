#pragma once
// A section of a showcase list: a row `height` high with a muted heading.
#include <string>

#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

namespace Showcase {
// Where a section's content starts below its heading.
inline constexpr float kSectionTop = 96;

inline View& Section(View& content, const std::string& name, const std::string& title, float height) {
  View& row = Kit::ListRow(content, name, height);
  Kit::Label(row, "Heading", title, Theme::Heading(Theme::kSmallSize, Theme::kMuted),
             Kit::At({0, 0}, {900, 64}, {Theme::kMargin, 20}, {0, 0}));
  return row;
}
}  // namespace Showcase
