#pragma once
// A pop-up that asks for one line of text (a wrestler's name, an entry fee):
// the dimmed screen behind a panel placed high, clear of the loader in the
// middle of the screen and of a phone's keyboard, so its error line stays
// readable under both; a hint, the field, the error line (hidden, with its
// icon) and two buttons, "back out" on the left and "go" on the right.
// Views take the names given in `look`; the caller binds the taps.
#include <cstddef>
#include <string>

#include "scenes/kit/kit.h"

namespace Pieces {
struct FieldPromptSpec {
  std::string title, hint, placeholder;
  size_t characterLimit = 0;
  std::string field, errorWrap, errorText;  // view names
  std::string cancel, cancelLabel, confirm, confirmLabel;
};
struct FieldPromptHandle {
  Kit::ModalHandle frame;
  Kit::InputFieldHandle field;
  View& errorWrap;
  Text& errorText;
  Kit::ButtonHandle cancel, confirm;
};
FieldPromptHandle FieldPrompt(View& parent, std::string name, const FieldPromptSpec& look);
}  // namespace Pieces
