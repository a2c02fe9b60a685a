/*
 * Shows the loader with a message and one of three icons; the close timer starts with the message,
 * not with the showing.
 */
#include "core/loader_modal.h"

#include "core/view_helpers.h"

namespace {
Sequence HideAfter(LoaderModal& modal, double seconds) {
  co_await Wait(seconds);
  modal.HideLoader();
}
}  // namespace

void LoaderModal::ShowLoader() { SetShown(loader, true); }
void LoaderModal::HideLoader() { SetShown(loader, false); }

void LoaderModal::SetLoaderText(const std::string& text) {
  if (loaderText) loaderText->SetText(text);
  StartSequence(HideAfter(*this, kCloseAfterSeconds));
}

void LoaderModal::ShowOnly(const Ref<View>& icon) {
  // Compares addresses, so `icon` must be one of these three members; a copy would match none and
  // hide them all.
  for (const Ref<View>* each : {&loaderIcon, &loaderCheck, &loaderErrorIcon})
    SetShown(*each, each == &icon);
}

void LoaderModal::ShowLoadingIcon() { ShowOnly(loaderIcon); }
void LoaderModal::ShowCheck() { ShowOnly(loaderCheck); }
void LoaderModal::ShowErrorIcon() { ShowOnly(loaderErrorIcon); }

void LoaderModal::Destroy() { GetView().Destroy(); }
