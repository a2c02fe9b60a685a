/*
 * Edits the field by whole UTF-8 code points and reports a change only when the text really
 * differs. Insert and SetText share AppendLimited, which enforces the limit.
 */
#include "platform/text_input.h"

#include "platform/view.h"

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Appends whole code points of `src` to `dst` while it holds fewer than
// `limit` (0: no limit).
void AppendLimited(std::string& dst, std::string_view src, size_t limit) {
  size_t have = TextInput::CodePointCount(dst);
  for (size_t i = 0; i < src.size();) {
    size_t len = 1;
    while (i + len < src.size() && IsContinuation(static_cast<unsigned char>(src[i + len]))) ++len;
    if (limit && have >= limit) break;
    dst.append(src.substr(i, len));
    ++have;
    i += len;
  }
}
}  // namespace

size_t TextInput::CodePointCount(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if (!IsContinuation(c)) ++n;
  return n;
}

void TextInput::Insert(std::string_view utf8) {
  std::string before = text;
  AppendLimited(text, utf8, characterLimit);
  if (text != before) onValueChanged.Invoke(text);
}

void TextInput::Backspace() {
  if (text.empty()) return;
  // Steps back over continuation bytes to the lead byte: for "aé" (61 C3 A9) end goes from 2 to 1,
  // and the erase leaves "a".
  size_t end = text.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  text.erase(end);
  onValueChanged.Invoke(text);
}

void TextInput::SetText(std::string_view utf8) {
  std::string before = text;
  // `utf8` must not view this field's own text, which is cleared before `utf8` is read.
  text.clear();
  AppendLimited(text, utf8, characterLimit);
  if (text != before) onValueChanged.Invoke(text);
}

bool TextInput::ShowsError() const { return errorLine && errorLine->ActiveInHierarchy(); }
