/*
 * Drives registration from the story pages to the main scene. GoNext steps storyCount through the
 * pages, while AttemptGetNewToken checks terms and name before sending the request. Each of the
 * three reply handlers clears registering_, so another attempt can start. A reply with a user also
 * calls GoNext, so registering turns a page just as a tap does.
 */
#include "core/sign_up_component.h"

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

namespace {
constexpr const char* kRegistering = "Registering new roster name...";
constexpr const char* kIssueFound = "Registration issue found...";
constexpr const char* kRegistered = "Registration successful. Welcome!";
constexpr const char* kSyncing = "Welcome to Ringvale! Syncing App to your phone...";

}  // namespace

void SignUpComponent::GoNext() {
  // storyCount is the page being left, not the one being entered: at 1, storyB is hidden and
  // storyC appears with the terms panel. At 3 the last page is left and the main scene follows.
  switch (storyCount) {
    case 0:
      SetShown(storyA, false);
      SetShown(storyB, true);
      break;
    case 1:
      SetShown(storyB, false);
      SetShown(storyC, true);
      SetShown(termsAcceptPanel, true);
      break;
    case 2:
      SetShown(storyC, false);
      SetShown(storyD, true);
      break;
    default:
      // The break leaves only the switch, so a negative count changes no view but still rises: -1
      // becomes 0, and the next call turns the first page.
      if (storyCount < 0) break;
      SetShown(storyC, false);
      SetShown(storyD, false);
      GoToMainScene();
      break;
  }
  ++storyCount;
}

void SignUpComponent::ShowFullTerms() { SetShown(fullTerms, true); }
void SignUpComponent::HideFullTerms() { SetShown(fullTerms, false); }

void SignUpComponent::AcceptTermsOfService() {
  acceptedTerms = true;
  Settings::Current().SetInt(SettingKeys::kTerms, 1);
  SetShown(termsAcceptPanel, false);
}

void SignUpComponent::AttemptGetNewToken() {
  // A second tap while the first registration is on its way would register
  // a second roster and orphan the first one.
  if (registering_) return;
  // Both messages from an earlier attempt are cleared first, so what shows afterwards belongs to
  // this attempt.
  SetShown(errorTextWrap, false);
  SetShown(errorTerms, false);
  if (!acceptedTerms) {
    SetShown(errorTerms, true);
    return;
  }
  ShowSpinner(true);
  SetSignInText(kRegistering);
  SetShown(signInLoader, true);
  // Only the empty name is refused here; every other check is the server's.
  std::string name = OrgNameText ? OrgNameText->GetText() : std::string();
  if (name.empty()) {
    SetSignInText(kIssueFound);
    StartSequence(WaitForLoaderText());
    SetError("Enter a name.");
    return;
  }
  // The guard takes the result of ExecuteCall, so a false result leaves the next tap free to try
  // again. The three handlers reset it once a reply or failure arrives.
  registering_ = ExecuteCall<API::Session::GetNewToken::Request>(
      *this, name, kPlatformText, AppVersionText(),
      [this](Ptr<API::Session::UserResponse> response) { GetNewTokenParsed(response); },
      [this](int32_t) { GetNewTokenServerFailure(); },
      [this](Ptr<HttpResponse> response) { GetNewTokenLogicFailure(response); });
}

void SignUpComponent::SetSignInText(const std::string& text) {
  if (signInText) signInText->SetText(text);
}

void SignUpComponent::SetError(const std::string& text) {
  if (ErrorText) ErrorText->SetText(text);
  SetShown(errorTextWrap, true);
}

void SignUpComponent::GoToMainScene() {
  ShowSpinner(true);
  SetSignInText(kSyncing);
  SetShown(signInLoader, true);
  StartSequence(WaitForMainScene());
}

Sequence SignUpComponent::WaitForLoaderText() {
  co_await Wait(kLoaderTextSeconds);
  SetShown(signInLoader, false);
}

Sequence SignUpComponent::WaitForMainScene() {
  co_await Wait(kMainSceneDelaySeconds);
  // Checked after the wait, since the app is looked up only when the delay has passed; without
  // one, no scene is loaded.
  if (App* app = App::Current()) app->LoadScene(kMainSceneName);
}

// Keeps the two views exclusive: true shows the loading icon and hides the check, false does the
// reverse.
void SignUpComponent::ShowSpinner(bool spinner) {
  SetShown(signInLoadingIcon, spinner);
  SetShown(signInCheck, !spinner);
}

void SignUpComponent::GetNewTokenParsed(const std::shared_ptr<API::Session::UserResponse>& response) {
  registering_ = false;
  // A reply without a user is reported as a server failure, and storyCount stays put so the player
  // remains on the same page.
  if (!response || !response->user) {
    // The loader keeps its registering message.
    OnServerFailure.Invoke();
    return;
  }
  ShowSpinner(false);
  SetSignInText(kRegistered);
  StartSequence(WaitForLoaderText());
  // Config receives the user before GoNext and the success event, so listeners run after the
  // session data was handed over.
  if (Config* config = Config::Instance()) config->SetUser(response);
  GoNext();
  OnGetNewTokenSuccessful.Invoke(response->user);
}

void SignUpComponent::GetNewTokenServerFailure() {
  registering_ = false;
  SetSignInText(kIssueFound);
  StartSequence(WaitForLoaderText());
  Log::Info("OnServerFailure");
  OnServerFailure.Invoke();
}

// Unlike GetNewTokenServerFailure, this puts the server's message on the screen itself before
// raising its event with the reply.
void SignUpComponent::GetNewTokenLogicFailure(const Ptr<HttpResponse>& response) {
  registering_ = false;
  SetSignInText(kIssueFound);
  StartSequence(WaitForLoaderText());
  Log::Info("OnLogicFailure");
  SetError(response ? response->message : std::string());
  OnLogicFailure.Invoke(response);
}
