#pragma once
// Text: a UTF-8 string drawn in a style. The renderer wraps it inside the
// view's rect.
#include <string>

#include "platform/color.h"
#include "platform/component.h"

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 40;
  bool bold = false;
  Color color{};
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool uppercase = false;
  float letterSpacing = 0;
};

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string text, TextStyle style = {}) : text(std::move(text)), style(style) {}
  void SetText(std::string value) { text = std::move(value); }
  const std::string& GetText() const { return text; }

  std::string text;
  TextStyle style;
};
