#include "scenes/start_retry_modal.h"

#include "core/login_manager.h"

void StartRetryModal::ShowForLogin() {
  retryLogin_ = true;
  if (actionLabel) actionLabel->SetText("Try again");
  if (modal) modal->SetActive(true);
}

void StartRetryModal::ShowForSignUp() {
  retryLogin_ = false;
  if (actionLabel) actionLabel->SetText("OK");
  if (modal) modal->SetActive(true);
}

void StartRetryModal::HideModal() {
  if (modal) modal->SetActive(false);
}

void StartRetryModal::Retry() {
  HideModal();
  if (retryLogin_ && loginManager) loginManager->AttemptLoginWithToken();
}
