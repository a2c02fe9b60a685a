/*
 * Runs the notification banner: showing it starts a timed hide, and tapping it hands over to the
 * shell's inbox.
 */
#include "core/in_app_notifications_modal.h"

#include "core/game_manager.h"
#include "core/view_helpers.h"

namespace {
Sequence HideAfter(InAppNotificationsModal& banner, double seconds) {
  co_await Wait(seconds);
  banner.HideModal();
}
}  // namespace

void InAppNotificationsModal::SetModalTitle(const std::string& text) {
  if (modalTitle) modalTitle->SetText(text);
}
void InAppNotificationsModal::SetModalText(const std::string& text) {
  if (modalText) modalText->SetText(text);
}

void InAppNotificationsModal::ShowModal() {
  SetShown(modal, true);
  // Shown at 0 s and again at 2 s, the banner closes at 3 s; the second timer hides it once more
  // at 5 s.
  StartSequence(HideAfter(*this, kCloseAfterSeconds));
}

void InAppNotificationsModal::HideModal() { SetShown(modal, false); }

void InAppNotificationsModal::TapOnNotification() {
  // The tap does not hide the banner itself; the timer still does.
  if (GameManager* shell = GameManager::Instance()) shell->OpenInbox();
}

void InAppNotificationsModal::Destroy() { GetView().Destroy(); }
