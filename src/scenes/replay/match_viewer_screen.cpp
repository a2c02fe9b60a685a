/*
 * Assembles the match viewer on one root: the request component and MatchViewer come first, then
 * the backdrop and the three acts. Each act's component and view are stored in the viewer's
 * fields, and the same references go back to the caller, which links one act's end to the next.
 */
#include "scenes/replay/match_viewer_screen.h"

#include "api/match.h"
#include "platform/image.h"
#include "platform/view.h"
#include "replay/match_viewer.h"
#include "replay/render_entrance_way.h"
#include "replay/render_match.h"
#include "replay/render_match_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/replay/entrance_way.h"
#include "scenes/replay/match_ring.h"
#include "scenes/replay/match_screen.h"

namespace MatchViewerScreens {

Parts BuildMatchViewer(View& root, View& timerHost) {
  root.rect = RectTransform::Fill();
  root.AddComponent<API::Match::GetMatchDetails::Request>();
  MatchViewer& viewer = root.AddComponent<MatchViewer>();
  Kit::Panel(root, "Backdrop", RectTransform::Fill(), Theme::kArena).image.raycastTarget = true;

  RenderMatchScreen& screen = BuildMatchScreen(root);
  viewer.renderMatchScreen = screen;
  viewer.matchScreen = screen.GetView();

  RenderEntranceWay& entrance = BuildEntranceWay(root);
  viewer.renderEntranceWay = entrance;
  viewer.entranceWay = entrance.GetView();

  RenderMatch& ring = MatchRing::Build(root, timerHost);
  // Hidden here, after the build, whereas BuildMatchScreen hides its own view before returning.
  ring.GetView().SetActive(false);
  viewer.renderMatch = ring;
  viewer.matchRing = ring.GetView();
  return {viewer, screen, entrance, ring};
}

}  // namespace MatchViewerScreens
