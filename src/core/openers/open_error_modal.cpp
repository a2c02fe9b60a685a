/*
 * Both entry points end in ShowError, which hands the text to GameManager::CallError. The apology
 * stands in only for a null reply; a reply with an empty message passes that empty text on.
 */
#include "core/openers/open_error_modal.h"

#include "api/http_response.h"
#include "core/game_manager.h"
#include "platform/log.h"

namespace {
void ShowError(const std::string& text) {
  GameManager* shell = GameManager::Instance();
  if (!shell) {
    Log::Warning("No GameManager to show the error pop-up; nothing shown.");
    return;
  }
  shell->CallError(text);
}
}  // namespace

void OpenErrorModal::Open() { ShowError(kApology); }

void OpenErrorModal::OpenWithResponse(const Ptr<HttpResponse>& response) {
  // A failure without its reply still deserves a message.
  ShowError(response ? response->message : std::string(kApology));
}
