/*
 * Toggles the pop-up's `modal` view, so closing keeps it reusable, while Destroy removes the
 * component's own view.
 */
#include "core/error_modal.h"

#include "core/view_helpers.h"

void ErrorModal::SetModalText(const std::string& text) {
  if (modalText) modalText->SetText(text);
}
void ErrorModal::ShowModal() { SetShown(modal, true); }
void ErrorModal::HideModal() { SetShown(modal, false); }
void ErrorModal::Destroy() { GetView().Destroy(); }
