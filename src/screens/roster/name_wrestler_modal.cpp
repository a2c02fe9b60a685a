/*
 * Sends a typed name to the server and turns each outcome into loader text, an error line or an
 * event. An empty name stops before the call, and the wrestler's id is needed for the request. On
 * success the listeners hear the name before the view goes, while both failure paths leave the
 * pop-up open.
 */
#include "screens/roster/name_wrestler_modal.h"

#include "api/http_response.h"
#include "api/wrestler.h"
#include "core/execute_call.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "platform/text_input.h"

void NameWrestlerModal::AttemptNameWrestler() {
  CallShellLoader(kRegistering, GameManager::kIconSpinner);
  SetShown(errorTextWrap, false);
  // A missing input counts as an empty name, so it gets the same refusal.
  std::string name = nameText ? nameText->GetText() : std::string();
  if (name.empty()) {
    CallShellLoader(kNamingIssue, GameManager::kIconError);
    SetError(kEnterAName);
    return;
  }
  if (!wrestler) return;
  ExecuteCall<API::Wrestler::NameWrestler::Request>(
      *this, wrestler->id, name,
      [this, name](Ptr<API::Wrestler::NameWrestler::Response>) {
        CallShellLoader(kAccepted, GameManager::kIconCheck);
        OnWrestlerNamedEvent.Invoke(name);
        Destroy();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

void NameWrestlerModal::SetError(const std::string& text) {
  if (ErrorText) ErrorText->SetText(text);
  SetShown(errorTextWrap, true);
}
