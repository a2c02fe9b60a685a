#pragma once
// The start scene's own pop-up for a server that could not be reached. The
// start scene has no shell, so its log-in and registration failures come
// here: after a failed log-in the pop-up offers to try again; after a failed
// registration it only closes, leaving the player on the registration screen
// to register again.
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/text.h"

class LoginManager;

class StartRetryModal : public Component {
 public:
  static constexpr const char* kMessage = "The server could not be reached. Check your connection and try again.";

  Ref<View> modal;
  Ref<Text> actionLabel;
  Ref<LoginManager> loginManager;

  void ShowForLogin();
  void ShowForSignUp();
  // Bound to the pop-up's button: closes it and, after a failed log-in, logs in again.
  void Retry();
  void HideModal();
  bool RetriesLogin() const { return retryLogin_; }

 private:
  bool retryLogin_ = false;
};
