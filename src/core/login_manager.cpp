/*
 * Chooses between logging in with a stored token and registering. CheckLogin takes the token path
 * whenever the key exists; a reply with a user starts the delayed scene change, installs that user
 * in Config and then tells the listeners, while a refusal opens the registration screen. A server
 * failure is only logged and raised as OnServerFailure, leaving the initial loader as it is.
 */
#include "core/login_manager.h"

#include "api/session.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/session_constants.h"
#include "core/setting_keys.h"
#include "core/view_helpers.h"
#include "models/user.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/settings.h"

void LoginManager::CheckLogin() {
  Settings& settings = Settings::Current();
  if (settings.HasKey(SettingKeys::kToken)) {
    // An empty stored token is still tried: the server decides.
    token = settings.GetString(SettingKeys::kToken);
    AttemptLoginWithToken();
  } else {
    CallSignUp();
  }
}

void LoginManager::AttemptLoginWithToken() {
  SetShown(initialLoader, true);
  ExecuteCall<API::Session::LoginWithToken::Request>(
      *this, token, kPlatformText, AppVersionText(),
      [this](Ptr<API::Session::UserResponse> response) { LoginWithTokenParsed(response); },
      [this](int32_t) { LoginServerFailure(); },
      // The server refused the token: register anew. The stored token stays
      // until a registration replaces it.
      [this](Ptr<HttpResponse>) { CallSignUp(); });
}

void LoginManager::CallSignUp() {
  SetShown(SignUpPage, true);
  SetShown(initialLoader, false);
}

Sequence LoginManager::WaitForMainScene() {
  co_await Wait(kMainSceneDelaySeconds);
  if (App* app = App::Current()) app->LoadScene(kMainSceneName);
}

void LoginManager::LoginWithTokenParsed(const std::shared_ptr<API::Session::UserResponse>& response) {
  // A reply without a user counts as a server failure, and no scene change is started.
  if (!response || !response->user) {
    OnServerFailure.Invoke();
    return;
  }
  if (loadingText) loadingText->SetText("Welcome back, " + response->user->name + "!");
  // The sequence waits before it loads the scene, so the user is installed and the listeners have
  // run by then.
  StartSequence(WaitForMainScene());
  if (Config* config = Config::Instance()) config->SetUser(response);
  OnLoginWithTokenSuccessful.Invoke(response->user);
}

void LoginManager::LoginServerFailure() {
  Log::Info("OnServerFailure");
  OnServerFailure.Invoke();
}
