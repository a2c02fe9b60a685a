/*
 * Loads one of two standings lists, chosen by type and ranked by filter, and passes each reply on
 * through an event without storing it. SetFilter and SetType record a new choice and then run
 * Render, which switches the views and sends the request.
 */
#include "screens/community/standings_component.h"

#include "api/standings.h"
#include "core/execute_call.h"
#include "core/view_helpers.h"
#include "screens/community/render_top_users.h"
#include "screens/community/render_top_wrestlers.h"

void StandingsComponent::Render() {
  // Both lists get the filter before the request goes out, because they copy it into their rows: a
  // stale value would show wins in a list ranked by earnings.
  if (renderTopUsers) renderTopUsers->filter = filter;
  if (renderTopWrestlers) renderTopWrestlers->filter = filter;
  const bool users = type == kUsers;
  SetShown(wrestlersBtnOff, users);
  SetShown(playersBtnOn, users);
  SetShown(wrestlersBtnOn, !users);
  SetShown(playersBtnOff, !users);
  if (users)
    AttemptGetTopUsers();
  else
    AttemptGetTopWrestlers();
  SetShown(wrestlersScroller, !users);
  SetShown(playersScroller, users);
}

void StandingsComponent::SetFilter(const std::string& value) {
  if (value == filter) return;
  filter = value;
  const bool wins = filter == kWins;
  // Only a change of filter switches these four buttons; Render leaves them alone, so at the start
  // they keep the template's state.
  SetShown(winsBtnOn, wins);
  SetShown(earningsBtnOff, wins);
  SetShown(winsBtnOff, !wins);
  SetShown(earningsBtnOn, !wins);
  Render();
}

void StandingsComponent::SetType(const std::string& value) {
  if (value == type) return;
  type = value;
  Render();
}

void StandingsComponent::AttemptGetTopUsers() {
  ExecuteCall<API::Standings::GetTopUsers::Request>(
      *this, filter,
      [this](Ptr<API::Standings::GetTopUsers::Response> response) {
        OnGetTopUsersSuccessful.Invoke(response->usersSeasonStats);
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}

void StandingsComponent::AttemptGetTopWrestlers() {
  ExecuteCall<API::Standings::GetTopWrestlers::Request>(
      *this, filter,
      [this](Ptr<API::Standings::GetTopWrestlers::Response> response) {
        OnGetTopWrestlersSuccessful.Invoke(response->wrestlerSeasonStats);
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}
