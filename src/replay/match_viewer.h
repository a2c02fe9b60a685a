#pragma once
// MatchViewer: watching a decided match, a short show in three acts. It
// fetches the match, announces it on the match screen, walks each entrant in
// through the entrance, then hands the match to the player in the ring; when
// the player leaves the winner screen the viewer closes. The shell shows the
// viewer's view and starts the fetch (GameManager::CallMatchViewer).
//
// The scene wires the acts together: the match screen's finish to
// EndMatchScreen, each entrance's finish to CheckNextEntrance, the player's
// finish to EndMatchViewer. A failed fetch raises OnServerFailure or
// OnLogicFailure; the viewer does not hide itself then, the scene's bindings
// decide what the player sees.
#include <cstdint>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderEntranceWay;
class RenderMatch;
class RenderMatchScreen;
namespace Models {
class MatchReplay;
class MatchResult;
}  // namespace Models

class MatchViewer : public MatchViewerBase {
 public:
  static constexpr const char* kLoading = "Loading match details...";
  static constexpr const char* kLoaded = "Match loaded...";

  Ptr<Models::MatchReplay> matchReplay;
  Ptr<Models::MatchResult> matchResult;  // held; not used
  Events::MatchReplay OnGetMatchDetailsSuccessful;  // declared; never raised
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  Ref<RenderMatchScreen> renderMatchScreen;
  Ref<View> matchScreen;
  Ref<RenderEntranceWay> renderEntranceWay;
  Ref<View> entranceWay;
  // How many entrances have been started for the current showing.
  int32_t entranceCount = 0;
  Ref<RenderMatch> renderMatch;
  Ref<View> matchRing;

  // Fetches the match of matchID and, once it arrives, starts the first act.
  void AttemptGetMatchDetails() override;
  void Render() { AttemptGetMatchDetails(); }
  // The first act, from a cleanly drawn match screen and the first entrant.
  void ShowMatchScreen();
  void StartMatchReplay() { ShowMatchScreen(); }
  void EndMatchScreen();
  // The next entrant's entrance, or the ring once every entrant is in.
  void CheckNextEntrance();
  void ShowEntranceWay(int index);
  void StartMatch();
  // Hides the ring and the whole viewer.
  void EndMatchViewer();
  void Destroy();

 private:
  // Hides the three acts, so a showing never opens on what the last one left.
  void HideActs();
};
