/*
 * Fetches a decided match and plays it as three views that take turns on screen. Each method
 * starts one act and returns; control comes back through EndMatchScreen, CheckNextEntrance or
 * EndMatchViewer when that act finishes. Between those calls, entranceCount alone tells how far
 * the showing has come. matchReplay has to be set before ShowMatchScreen, since the match screen
 * and the ring are handed that same object.
 */
#include "replay/match_viewer.h"

#include "api/http_response.h"
#include "api/match.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/match.h"
#include "replay/render_entrance_way.h"
#include "replay/render_match.h"
#include "replay/render_match_screen.h"

void MatchViewer::AttemptGetMatchDetails() {
  HideActs();
  CallShellLoader(kLoading, GameManager::kIconSpinner);
  ExecuteCall<API::Match::GetMatchDetails::Request>(
      *this, matchID,
      [this](Ptr<API::Match::GetMatchDetails::Response> response) {
        // A response can arrive without a replay; it is reported as a server failure and the acts
        // stay hidden.
        if (!response->matchReplay) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kLoaded, GameManager::kIconCheck);
        matchReplay = response->matchReplay;
        ShowMatchScreen();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

namespace {
// Hands the match to an act's renderer, shows the act and draws it.
template <class Act>
void Perform(Act* act, const Ref<View>& view, const Ptr<Models::MatchReplay>& replay) {
  if (!act) return;
  // Set before Render, because RenderMatch::Render returns at once when it has no replay.
  act->matchReplay = replay;
  SetShown(view, true);
  act->Render();
}
}  // namespace

void MatchViewer::HideActs() {
  SetShown(matchScreen, false);
  SetShown(entranceWay, false);
  SetShown(matchRing, false);
}

void MatchViewer::ShowMatchScreen() {
  HideActs();
  entranceCount = 0;
  Perform(renderMatchScreen.Get(), matchScreen, matchReplay);
}

void MatchViewer::EndMatchScreen() {
  SetShown(matchScreen, false);
  CheckNextEntrance();
}

void MatchViewer::CheckNextEntrance() {
  const int index = entranceCount;
  // A missing replay, match or entry list counts as zero entrants, so the ring opens straight
  // away.
  const Models::Match* match = matchReplay ? matchReplay->match.get() : nullptr;
  const size_t entrants = match && match->entries ? match->entries->size() : 0;
  // Counted before the entrance starts: a skipped entrance finishes inside
  // ShowEntranceWay and must find the next entrant already due.
  ++entranceCount;
  // With 2 entrants, the calls at index 0 and 1 start entrances and the third call, at index 2,
  // opens the ring.
  if (static_cast<size_t>(index) >= entrants)
    StartMatch();
  else
    ShowEntranceWay(index);
}

void MatchViewer::ShowEntranceWay(int index) {
  if (!renderEntranceWay) return;
  // A null wrestler is passed on as it is: the entrance then finishes in the next frame and the
  // chain continues.
  renderEntranceWay->wrestler = renderMatchScreen ? renderMatchScreen->getMatchEntryWrestler(index) : nullptr;
  SetShown(entranceWay, true);
  renderEntranceWay->Render();
}

void MatchViewer::StartMatch() {
  SetShown(entranceWay, false);
  Perform(renderMatch.Get(), matchRing, matchReplay);
}

void MatchViewer::EndMatchViewer() {
  SetShown(matchRing, false);
  if (GameManager* shell = GameManager::Instance()) shell->EndMatchViewer();
}

void MatchViewer::Destroy() { GetView().Destroy(); }
