#include "scenes/roster/name_wrestler_pop_up.h"

#include "api/wrestler.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "screens/roster/name_wrestler_modal.h"

using namespace Theme;
using Kit::At;

namespace {
constexpr float kWidth = 888, kHeight = 700;
constexpr float kInner = kWidth - 2 * kMargin;
// The pop-up sits high, clear of the loader in the middle of the screen (and
// of a phone's keyboard), so the error line stays readable under both.
constexpr float kTop = 160;
// The longest name the game keeps.
constexpr size_t kNameLimit = 24;
}  // namespace

NameWrestlerModal& BuildNameWrestlerModal(View& root) {
  root.rect = RectTransform::Fill();
  NameWrestlerModal& modal = root.AddComponent<NameWrestlerModal>();
  root.AddComponent<API::Wrestler::NameWrestler::Request>();

  Kit::ModalHandle frame = Kit::ModalFrame(root, "Frame", "Name your wrestler", {kWidth, kHeight});
  frame.panel.view.rect = At({0.5f, 0}, {kWidth, kHeight}, {0, kTop}, {0.5f, 0});
  TextStyle hint = Small();
  hint.valign = VAlign::Top;
  Kit::Label(frame.body, "Hint", "The crowd will chant this name for a whole career, so pick it well.", hint,
             At({0, 0}, {kInner, 88}));

  Kit::InputFieldHandle field = Kit::InputField(frame.body, "nameText", "Wrestler name", At({0, 0}, {kInner, 120}, {0, 104}),
                                                kNameLimit);
  field.input.style = Style(kHeadingSize, kText, true);
  field.input.onSubmit.AddListener(modal, [&modal](std::string) { modal.AttemptNameWrestler(); });
  modal.nameText = field.input;

  View& error = frame.body.CreateChild("errorTextWrap", At({0, 0}, {kInner, 64}, {0, 248}));
  Kit::Picture(error, "Icon", "icons/error", At({0, 0.5f}, {48, 48}, {0, 0}, {0, 0.5f}));
  TextStyle e = Style(kSmallSize, kLoss, true);
  e.wrap = false;
  modal.ErrorText = Kit::Label(error, "ErrorText", "", e, At({0, 0.5f}, {kInner - 64, 56}, {64, 0}, {0, 0.5f})).text;
  error.SetActive(false);
  modal.errorTextWrap = error;

  const float half = (kInner - kGap) / 2;
  Kit::ButtonHandle cancel = Kit::SecondaryButton(frame.body, "Destroy", "Later", At({0, 1}, {half, kButtonHeight}, {0, 0}, {0, 1}));
  Kit::ButtonHandle save =
      Kit::PrimaryButton(frame.body, "AttemptNameWrestler", "Save Name", At({1, 1}, {half, kButtonHeight}, {0, 0}, {1, 1}));
  Kit::OnTap(save, modal, [&modal] { modal.AttemptNameWrestler(); });
  Kit::OnTap(cancel, modal, [&modal] { modal.Destroy(); });
  Kit::OnTap(frame.close, modal, [&modal] { modal.Destroy(); });
  return modal;
}
