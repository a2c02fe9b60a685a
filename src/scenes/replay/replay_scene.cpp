// The replay area's bindings: the match viewer that the shell shows, its three
// acts handed on one to the next, and a failed fetch reported and closed, so
// the player is never left before an empty viewer.
#include "core/game_manager.h"
#include "platform/view.h"
#include "replay/match_viewer.h"
#include "replay/render_entrance_way.h"
#include "replay/render_match.h"
#include "replay/render_match_screen.h"
#include "scenes/replay/entrance_way.h"
#include "scenes/replay/match_viewer_screen.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"

namespace {
void CloseViewer() {
  if (GameManager* shell = GameManager::Instance()) shell->EndMatchViewer();
}
}  // namespace

namespace Templates {
Template MatchViewer(Ref<View> timerHost) {
  return Template("MatchViewer", [timerHost](View& root) {
    // Without a host outside the viewer the timer lives in the viewer; an
    // elimination message left when the viewer closes then waits for the next match.
    View& host = timerHost ? *timerHost : root;
    MatchViewerScreens::Parts p = MatchViewerScreens::BuildMatchViewer(root, host);
    ::MatchViewer& viewer = p.viewer;
    RenderEntranceWay& entrance = p.entrance;

    p.matchScreen.OnFinishedMatchScreen.AddListener(viewer, [&viewer, &entrance] {
      viewer.EndMatchScreen();
      MatchViewerScreens::StepIn(entrance);
    });
    entrance.OnFinishedEntranceScreen.AddListener(viewer, [&viewer, &entrance] {
      viewer.CheckNextEntrance();
      MatchViewerScreens::StepIn(entrance);
    });
    p.ring.OnFinishedMatchReplay.AddListener(viewer, [&viewer] { viewer.EndMatchViewer(); });

    BindServerFailure(viewer.OnServerFailure, viewer);
    BindLogicFailure(viewer.OnLogicFailure, viewer);
    viewer.OnServerFailure.AddListener(viewer, [] { CloseViewer(); });
    viewer.OnLogicFailure.AddListener(viewer, [](Ptr<HttpResponse>) { CloseViewer(); });
  });
}
}  // namespace Templates
