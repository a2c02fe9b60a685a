/*
 * Builds the shell's pop-ups and wires their taps. The banner, error pop-up and loader are built
 * once under the shell: a component on the host gets references to the inner parts, the inner view
 * is hidden, and both are stored on GameManager so other code can reach them. The cannot-afford
 * pop-up has no hidden state; its template builds a fresh one per clone, and closing it destroys
 * the component's clone.
 */
#include "scenes/shell/pop_ups.h"

#include "core/cant_afford_modal.h"
#include "core/error_modal.h"
#include "core/game_manager.h"
#include "core/in_app_notifications_modal.h"
#include "core/loader_modal.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

void BuildErrorModal(View& root, GameManager& shell) {
  View& host = root.CreateChild("ErrorModal", RectTransform::Fill());
  ErrorModal& errors = host.AddComponent<ErrorModal>();
  Kit::ModalHandle modal = Kit::ModalFrame(host, "modal", "Something went wrong", {888, 700});
  TextStyle s = Body();
  s.valign = VAlign::Top;
  // Starts empty and is handed to the component as the place for the message. The bottom inset
  // keeps long text clear of the OK button.
  errors.modalText = Kit::Label(modal.body, "modalText", "", s, Inset(0, 0, 0, kButtonHeight + kMargin)).text;
  Kit::ButtonHandle ok =
      Kit::PrimaryButton(modal.body, "HideModal", "OK", At({0.5f, 1}, {480, kButtonHeight}, {0, 0}, {0.5f, 1}));
  Kit::OnTap(ok, errors, [&errors] { errors.HideModal(); });
  Kit::OnTap(modal.close, errors, [&errors] { errors.HideModal(); });
  errors.modal = modal.view;
  // Hide the inner view, not the host: the component sits on the host and has to stay active while
  // nothing is shown.
  modal.view.SetActive(false);
  shell.errorView = modal.view;
  shell.errorModal = errors;
}

void BuildBanner(View& root, GameManager& shell) {
  View& host = root.CreateChild("InAppNotificationsModal", RectTransform::Fill());
  InAppNotificationsModal& banner = host.AddComponent<InAppNotificationsModal>();
  Kit::BannerHandle modal = Kit::Banner(host, "modal", "", "");
  // The whole banner is the tap target, so there is no separate button to wire.
  Kit::OnTap(modal, banner, [&banner] { banner.TapOnNotification(); });
  banner.modal = modal.view;
  banner.modalTitle = modal.title.text;
  banner.modalText = modal.text.text;
  modal.view.SetActive(false);
  shell.inAppNotificationsView = modal.view;
  shell.inAppNotificationsModal = banner;
}

void BuildLoader(View& root, GameManager& shell) {
  View& host = root.CreateChild("LoaderModal", RectTransform::Fill());
  LoaderModal& loader = host.AddComponent<LoaderModal>();
  Kit::LoaderHandle view = Kit::Loader(host, "loader");
  // The three icons are passed separately so that LoaderModal can switch between them; they share
  // one message label.
  loader.loader = view.view;
  loader.loaderText = view.message.text;
  loader.loaderIcon = view.spinner.view;
  loader.loaderCheck = view.check.view;
  loader.loaderErrorIcon = view.error.view;
  view.view.SetActive(false);
  shell.loader = view.view;
  shell.loaderModal = loader;
}

Template CantAffordTemplate() {
  return Template("CantAffordModal", [](View& root) {
    root.rect = RectTransform::Fill();
    CantAffordModal& modal = root.AddComponent<CantAffordModal>();
    Kit::ModalHandle frame = Kit::ModalFrame(root, "Frame", "Not enough coins", {888, 700});
    TextStyle s = Body();
    s.valign = VAlign::Top;
    Kit::Label(frame.body, "Message", "You do not have enough coins for that yet. Win matches and shows to earn more.", s,
               Inset(0, 0, 0, kButtonHeight + kMargin));
    Kit::ButtonHandle ok =
        Kit::PrimaryButton(frame.body, "Destroy", "OK", At({0.5f, 1}, {480, kButtonHeight}, {0, 0}, {0.5f, 1}));
    // One handler serves both ways out, so OK and the close button cannot drift apart.
    auto close = [&modal] { modal.Destroy(); };
    Kit::OnTap(ok, modal, close);
    Kit::OnTap(frame.close, modal, close);
  });
}
