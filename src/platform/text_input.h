#pragma once
// TextInput: a one-line UTF-8 field. The character limit counts code points;
// 0 means no limit.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/text.h"

class TextInput : public Component {
 public:
  // Appends typed text, as far as the character limit allows.
  void Insert(std::string_view utf8);
  // Removes the last code point.
  void Backspace();
  // Replaces the whole text (limited like typing).
  void SetText(std::string_view utf8);
  void Submit() { onSubmit.Invoke(text); }
  void EndEdit() {
    focused = false;
    onEndEdit.Invoke(text);
  }
  const std::string& GetText() const { return text; }

  static size_t CodePointCount(std::string_view utf8);

  std::string text;
  std::string placeholder;
  TextStyle style;
  size_t characterLimit = 0;
  bool interactable = true;
  bool focused = false;
  // The line that says what is wrong with the field's text (optional):
  // while it is shown, the field is drawn with the error outline.
  Ref<View> errorLine;
  bool ShowsError() const;
  Event<std::string> onValueChanged;
  Event<std::string> onSubmit;
  Event<std::string> onEndEdit;
};
