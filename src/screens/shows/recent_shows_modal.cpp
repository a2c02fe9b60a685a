/*
 * Runs one fetch for each Render and hands the cards to the listeners. A refusal puts its message
 * in the loader before OnLogicFailure is raised, while a server failure only raises its event.
 */
#include "screens/shows/recent_shows_modal.h"

#include "api/http_response.h"
#include "api/show.h"
#include "core/execute_call.h"
#include "core/shell_loader.h"

void RecentShowsModal::AttemptGetRecentShows() {
  CallShellLoader(kGetting, GameManager::kIconSpinner);
  ExecuteCall<API::Show::GetRecentShows::Request>(
      *this,
      [this](Ptr<API::Show::GetRecentShows::Response> response) {
        CallShellLoader(kComplete, GameManager::kIconCheck);
        OnGetShowCards.Invoke(response->showCards);
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}
