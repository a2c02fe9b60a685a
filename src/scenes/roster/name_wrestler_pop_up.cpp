/*
 * Builds the naming prompt and connects it to NameWrestlerModal. The modal gets references to the
 * input and the error views, so AttemptNameWrestler needs no arguments, and both Enter and the
 * save button call it.
 */
#include "scenes/roster/name_wrestler_pop_up.h"

#include "api/wrestler.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/pieces/field_prompt.h"
#include "screens/roster/name_wrestler_modal.h"

NameWrestlerModal& BuildNameWrestlerModal(View& root) {
  root.rect = RectTransform::Fill();
  NameWrestlerModal& modal = root.AddComponent<NameWrestlerModal>();
  root.AddComponent<API::Wrestler::NameWrestler::Request>();

  Pieces::FieldPromptHandle prompt =
      Pieces::FieldPrompt(root, "Frame",
                          {.title = "Name your wrestler",
                           .hint = "The crowd will chant this name for a whole career, so pick it well.",
                           .placeholder = "Wrestler name",
                           .characterLimit = 24,  // the longest name the game keeps
                           .field = "nameText",
                           .errorWrap = "errorTextWrap",
                           .errorText = "ErrorText",
                           .cancel = "Destroy",
                           .cancelLabel = "Later",
                           .confirm = "AttemptNameWrestler",
                           .confirmLabel = "Save Name"});
  // The submitted text is ignored here: the modal has the input itself in nameText, so Enter and
  // the button follow the same path.
  prompt.field.input.onSubmit.AddListener(modal, [&modal](std::string) { modal.AttemptNameWrestler(); });
  modal.nameText = prompt.field.input;
  modal.errorTextWrap = prompt.errorWrap;
  modal.ErrorText = prompt.errorText;
  Kit::OnTap(prompt.confirm, modal, [&modal] { modal.AttemptNameWrestler(); });
  // Cancel and the close button both destroy the pop-up without calling AttemptNameWrestler.
  Kit::OnTap(prompt.cancel, modal, [&modal] { modal.Destroy(); });
  Kit::OnTap(prompt.frame.close, modal, [&modal] { modal.Destroy(); });
  return modal;
}
