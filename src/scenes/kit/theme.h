#pragma once
// The game's one look: palette, type scale and spacing, in view units of the
// 1080 x 1920 canvas. Every screen takes its colours and sizes from here, so
// a change of palette is one edit.
#include "platform/color.h"
#include "platform/text.h"

namespace Theme {
// Palette.
inline constexpr Color kArena = Color::Hex("#12131A");
inline constexpr Color kSurface = Color::Hex("#1D2030");
inline constexpr Color kRaised = Color::Hex("#272B40");
inline constexpr Color kLine = Color::Hex("#3A3F5C");
inline constexpr Color kText = Color::Hex("#F2F3F7");
inline constexpr Color kMuted = Color::Hex("#9AA0BC");
inline constexpr Color kAccent = Color::Hex("#E8463A");
inline constexpr Color kGold = Color::Hex("#F2C14E");
inline constexpr Color kGain = Color::Hex("#3DBE6B");
inline constexpr Color kLoss = Color::Hex("#E5484D");
inline constexpr Color kWarn = Color::Hex("#F59F3A");
inline constexpr Color kHighFlyer = Color::Hex("#3FA7F5");
inline constexpr Color kPowerhouse = Color::Hex("#E8463A");
inline constexpr Color kBrawler = Color::Hex("#F2913A");
inline constexpr Color kTechnical = Color::Hex("#8E6CF0");
inline constexpr Color kDim = Color::Hex("#000000B3");       // 70% black behind modals
inline constexpr Color kLightDim = Color::Hex("#00000059");  // behind the loader

// The colour of a wrestler style by its id (1 high-flyer, 2 powerhouse,
// 3 brawler, 4 technical); the line colour for any other id.
constexpr Color StyleColor(int styleId) {
  switch (styleId) {
    case 1: return kHighFlyer;
    case 2: return kPowerhouse;
    case 3: return kBrawler;
    case 4: return kTechnical;
    default: return kLine;
  }
}

// Type scale.
inline constexpr float kTitleSize = 64;
inline constexpr float kHeadingSize = 48;
inline constexpr float kBodySize = 40;
inline constexpr float kSmallSize = 32;
inline constexpr float kCaptionSize = 32;  // nothing smaller: about 11 points on a phone
inline constexpr float kHeadingSpacing = 4;  // letters of headings stand apart

// Spacing and sizes.
inline constexpr float kMargin = 48;      // screen edges, and between groups
inline constexpr float kGap = 24;         // between related items
inline constexpr float kTouch = 132;      // the smallest touch target, on each side
inline constexpr float kButtonHeight = 144;
inline constexpr float kButtonRadius = 24;
inline constexpr float kPanelRadius = 24;
inline constexpr float kModalRadius = 32;
inline constexpr float kOutline = 4;
inline constexpr float kShadow = 28;        // spread of the soft shadow under modals, the loader, banners, cards
inline constexpr float kHeaderHeight = 160;
inline constexpr float kTabBarHeight = 180;

// Motion, in seconds.
inline constexpr double kTweenSeconds = 0.3;
inline constexpr double kBarSlideSeconds = 0.3;

inline TextStyle Style(float size, Color color = kText, bool bold = false, HAlign align = HAlign::Left) {
  TextStyle s;
  s.size = size;
  s.color = color;
  s.bold = bold;
  s.align = align;
  return s;
}
// Headings: bold capitals with wide letter spacing.
inline TextStyle Heading(float size = kHeadingSize, Color color = kText, HAlign align = HAlign::Left) {
  TextStyle s = Style(size, color, true, align);
  s.uppercase = true;
  s.letterSpacing = kHeadingSpacing;
  s.wrap = false;
  return s;
}
inline TextStyle Title() { return Heading(kTitleSize, kGold); }
inline TextStyle Body(Color color = kText) { return Style(kBodySize, color); }
inline TextStyle Small(Color color = kMuted) { return Style(kSmallSize, color); }
inline TextStyle Caption(Color color = kMuted) { return Style(kCaptionSize, color); }
// Coins and damage numbers are bold.
inline TextStyle Number(float size = kBodySize, Color color = kGold) { return Style(size, color, true); }
}  // namespace Theme
