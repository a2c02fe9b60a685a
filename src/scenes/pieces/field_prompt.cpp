/*
 * Builds the pop-up from kit parts and hands the pieces back, without binding any taps.
 * FieldPrompt takes a modal frame, moves its panel to the top of the screen, then fills the body
 * downwards with hint, field and error line, the buttons being pinned to the bottom.
 */
#include "scenes/pieces/field_prompt.h"

#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

using namespace Theme;
using Kit::At;

namespace Pieces {
namespace {
constexpr float kWidth = 888, kHeight = 760, kTop = 160, kInner = kWidth - 2 * kMargin;
}  // namespace

FieldPromptHandle FieldPrompt(View& parent, std::string name, const FieldPromptSpec& look) {
  Kit::ModalHandle frame = Kit::ModalFrame(parent, std::move(name), look.title, {kWidth, kHeight});
  // Replaces the placement ModalFrame gave the panel: anchor and pivot are both top centre, so
  // kTop is the gap above it.
  frame.panel.view.rect = At({0.5f, 0}, {kWidth, kHeight}, {0, kTop}, {0.5f, 0});
  TextStyle hint = Small();
  hint.valign = VAlign::Top;
  Kit::Label(frame.body, "Hint", look.hint, hint, At({0, 0}, {kInner, 128}));

  Kit::InputFieldHandle field = Kit::InputField(frame.body, look.field, look.placeholder, At({0, 0}, {kInner, kTouch}, {0, 144}),
                                                look.characterLimit);

  // Starts 144 below the field's top, so kTouch must not exceed 144 or the two overlap.
  View& error = frame.body.CreateChild(look.errorWrap, At({0, 0}, {kInner, 64}, {0, 288}));
  Kit::Picture(error, "Icon", "icons/error", At({0, 0.5f}, {48, 48}, {0, 0}, {0, 0.5f}));
  TextStyle e = Style(kSmallSize, kLoss, true);
  e.wrap = false;
  Kit::LabelHandle errorText = Kit::Label(error, look.errorText, "", e, At({0, 0.5f}, {kInner - 64, 56}, {64, 0}, {0, 0.5f}));
  error.SetActive(false);
  field.input.errorLine = error;  // the field takes the red outline while its error shows

  // Halves pinned to opposite bottom corners leave exactly kGap between the buttons.
  const float half = (kInner - kGap) / 2;
  Kit::ButtonHandle cancel =
      Kit::SecondaryButton(frame.body, look.cancel, look.cancelLabel, At({0, 1}, {half, kButtonHeight}, {0, 0}, {0, 1}));
  Kit::ButtonHandle confirm =
      Kit::PrimaryButton(frame.body, look.confirm, look.confirmLabel, At({1, 1}, {half, kButtonHeight}, {0, 0}, {1, 1}));
  // Order matters: cancel and confirm share a type, so swapping them would still compile.
  return {frame, field, error, errorText.text, cancel, confirm};
}
}  // namespace Pieces
