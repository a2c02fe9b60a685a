#pragma once
// Written by assets/tools/make_art.py with the heads: the skin tone of
// head n (the server's head id) is element n - 1. The figure tints the
// body's skin layer with it, so skin always matches the head.
#include <array>

#include "platform/color.h"

namespace Avatar {
inline constexpr std::array<Color, 12> kHeadTones = {{
    Color::Hex("#F3CFA9"),
    Color::Hex("#DDA46E"),
    Color::Hex("#B07442"),
    Color::Hex("#73472A"),
    Color::Hex("#F3CFA9"),
    Color::Hex("#DDA46E"),
    Color::Hex("#B07442"),
    Color::Hex("#73472A"),
    Color::Hex("#F3CFA9"),
    Color::Hex("#DDA46E"),
    Color::Hex("#B07442"),
    Color::Hex("#73472A"),
}};
}  // namespace Avatar
