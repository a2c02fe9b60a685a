#include "gameserver/util/utf8.h"

#include <cstdint>

namespace GameServer {

namespace {

// Decodes the code point at `i` and moves `i` past it; false when the bytes there are not
// UTF-8 (overlong forms, surrogates and values beyond the Unicode range are not text).
bool NextCodePoint(std::string_view text, size_t& i, uint32_t& cp) {
  auto c = static_cast<unsigned char>(text[i]);
  size_t extra;
  if (c < 0x80) {
    extra = 0;
    cp = c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return false;
  }
  if (extra > 0 && i + extra >= text.size()) return false;
  for (size_t k = 1; k <= extra; ++k) {
    auto cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (cc & 0x3F);
  }
  static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
}

// Code points that show nothing, or change how the text around them is shown, so that
// two names with different bytes look the same: C1 controls, spaces other than U+0020,
// the format characters (soft hyphen, zero-width spaces and joiners, the marks and
// embeddings, overrides and isolates of bidirectional text, the byte order mark, the
// invisible operators, tags), line and paragraph separators, the fillers that draw as
// blanks, and variation selectors.
struct Range {
  uint32_t first, last;
};
constexpr Range kInvisible[] = {
    {0x0080, 0x00A0}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD}, {0x070F, 0x070F},   {0x08E2, 0x08E2},   {0x115F, 0x1160},
    {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

}  // namespace

std::optional<size_t> Utf8Length(std::string_view text) {
  size_t count = 0;
  uint32_t cp = 0;
  for (size_t i = 0; i < text.size(); ++count)
    if (!NextCodePoint(text, i, cp)) return std::nullopt;
  return count;
}

bool HasInvisibleCharacters(std::string_view text) {
  uint32_t cp = 0;
  for (size_t i = 0; i < text.size();) {
    if (!NextCodePoint(text, i, cp)) return false;
    for (const Range& r : kInvisible)
      if (cp >= r.first && cp <= r.last) return true;
  }
  return false;
}

bool HasControlCharacters(std::string_view text) {
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

std::string TrimSpaces(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace GameServer
