/*
 * Holds a colour as four 8-bit channels, opaque white by default, and converts hex text to one at
 * compile time or run time.
 */
#pragma once
#include <cstdint>
#include <string_view>

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Color, Color) = default;
  Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  // "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque white.
  static constexpr Color Hex(std::string_view hex) {
    auto nib = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return 0;
    };
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {};
    // Two hex digits make one channel, high digit first: "8F" is 8 * 16 + 15 = 143.
    auto byte = [&](size_t i) { return static_cast<uint8_t>(nib(hex[i]) * 16 + nib(hex[i + 1])); };
    return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : uint8_t{255}};
  }
};
