#pragma once
// The start scene's own pop-up for a log-in or registration that the server
// did not complete. The start scene has no shell, so those failures come
// here: after a failed log-in the pop-up offers to try again; after a failed
// registration it only closes, leaving the player on the registration screen
// to register again.
//
// It says what happened, read from the call's request (the failure event
// carries nothing): nothing answered, the server answered with an HTTP
// error, or its reply could not be read.
#include "platform/component.h"
#include "platform/http_request.h"
#include "platform/ref.h"
#include "platform/text.h"

class LoginManager;

class StartRetryModal : public Component {
 public:
  static constexpr const char* kUnreachableTitle = "No connection";
  static constexpr const char* kMessage = "The server could not be reached. Check your connection and try again.";
  static constexpr const char* kServerErrorTitle = "Server problem";
  // Followed by the status: "... an error (HTTP 503). ..."
  static constexpr const char* kHttpErrorStart = "The server answered with an error (HTTP ";
  static constexpr const char* kHttpErrorEnd = "). Try again in a moment.";
  static constexpr const char* kUnreadableMessage = "The server's reply could not be read. Try again in a moment.";

  Ref<View> modal;
  Ref<Text> titleText;
  Ref<Text> messageText;
  Ref<Text> actionLabel;
  Ref<LoginManager> loginManager;
  // The requests of the log-in and of the registration, whose last exchange
  // tells what went wrong.
  Ref<HttpRequest> loginRequest;
  Ref<HttpRequest> signUpRequest;

  void ShowForLogin();
  void ShowForSignUp();
  // Bound to the pop-up's button: closes it and, after a failed log-in, logs in again.
  void Retry();
  void HideModal();
  bool RetriesLogin() const { return retryLogin_; }

 private:
  // Writes the title and message for the exchange `runner` holds.
  void Describe(const HttpRequest* runner);
  bool retryLogin_ = false;
};
