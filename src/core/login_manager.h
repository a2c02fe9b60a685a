#pragma once
// LoginManager: the start scene's entry point. With a stored token it logs in
// and moves on to "Main"; without one, or when the server refuses the token,
// it hands over to the registration screen. It carries the log-in call's
// request component on its own view.
#include <memory>
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/text.h"

namespace API::Session {
struct UserResponse;
}

class LoginManager : public Component {
 public:
  static constexpr double kMainSceneDelaySeconds = 3.0;

  Ref<View> SignUpPage;
  Ref<View> initialLoader;
  Ref<Text> loadingText;
  std::string token;
  Events::User OnLoginWithTokenSuccessful;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;  // declared; log-in never raises it

  // Logs in with the stored token, or shows the registration screen.
  void CheckLogin();
  void AttemptLoginWithToken();
  void CallSignUp();
  // Sequence: loads "Main" 3 s after it is started.
  Sequence WaitForMainScene();

 private:
  void LoginWithTokenParsed(const std::shared_ptr<API::Session::UserResponse>& response);
  void LoginServerFailure();
};
