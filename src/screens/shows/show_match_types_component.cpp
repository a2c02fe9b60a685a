/*
 * Fetches the match types of the show it was given and clones a row for each from the reply.
 * Server failures and refusals go out through the two failure events, and in those cases no row is
 * added.
 */
#include "screens/shows/show_match_types_component.h"

#include "api/http_response.h"
#include "api/show.h"
#include "core/execute_call.h"
#include "core/openers/parent_rule.h"
#include "core/shell_loader.h"
#include "models/match.h"
#include "models/show.h"
#include "platform/log.h"
#include "screens/shows/render_show_match_type_item.h"

void ShowMatchTypesComponent::AttemptGetShowMatchTypes() {
  // The request needs the show's id, so a null show ends here, before any call and without raising
  // a failure event.
  if (!show) {
    Log::Warning("The match types have no show to list.");
    return;
  }
  ExecuteCall<API::Show::GetShowMatchTypes::Request>(
      *this, show->id,
      [this](Ptr<API::Show::GetShowMatchTypes::Response> response) {
        CloneRows<RenderShowMatchTypeItem>(showMatchTypeTemplate, scrollListContent, response->showMatchTypes,
                                           [](RenderShowMatchTypeItem& row, const Ptr<Models::ShowMatchType>& type) {
                                             row.showMatchType = type;
                                             row.Render();
                                           });
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}
