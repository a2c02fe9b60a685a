/*
 * Puts a failed start-scene call into words and shows the pop-up. Both Show methods record which
 * call failed, have Describe read its request, then reveal the view; Retry later acts on that
 * record.
 */
#include "scenes/start_retry_modal.h"

#include <string>

#include "core/login_manager.h"

void StartRetryModal::ShowForLogin() {
  retryLogin_ = true;
  Describe(loginRequest.Get());
  if (actionLabel) actionLabel->SetText("Try again");
  if (modal) modal->SetActive(true);
}

void StartRetryModal::ShowForSignUp() {
  retryLogin_ = false;
  Describe(signUpRequest.Get());
  if (actionLabel) actionLabel->SetText("OK");
  if (modal) modal->SetActive(true);
}

void StartRetryModal::Describe(const HttpRequest* runner) {
  // The failure is raised from inside the call's callback, while the runner
  // still holds the exchange that ended. Without one, nothing is known to
  // have answered.
  const WebRequest* exchange = runner ? runner->request.get() : nullptr;
  // A missing or unfinished exchange counts as a connection error, so the HTTP branch below is
  // reached only with a non-null exchange and can read its status code.
  WebResult result = exchange && exchange->Done() ? exchange->Result() : WebResult::ConnectionError;
  std::string title = kUnreachableTitle;
  std::string message = kMessage;
  if (result == WebResult::ProtocolError) {
    title = kServerErrorTitle;
    message = kHttpErrorStart + std::to_string(exchange->ResponseCode()) + kHttpErrorEnd;
  } else if (result == WebResult::Success || result == WebResult::DataProcessingError) {
    title = kServerErrorTitle;
    message = kUnreadableMessage;
  }
  if (titleText) titleText->SetText(title);
  if (messageText) messageText->SetText(message);
}

void StartRetryModal::HideModal() {
  if (modal) modal->SetActive(false);
}

void StartRetryModal::Retry() {
  // Closed before the new attempt, so that a failure raised during the attempt can show the pop-up
  // again without this call hiding it.
  HideModal();
  if (retryLogin_ && loginManager) loginManager->AttemptLoginWithToken();
}
