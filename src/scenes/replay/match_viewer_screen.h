#pragma once
// The match viewer's content, placed in the shell's matchViewerView: a
// backdrop that keeps taps off the screens below, the match screen, the
// entrance and the ring, with MatchViewer and its match call on the root.
// Each act starts hidden; the viewer shows one at a time.
//
// View paths, from the viewer's root: Backdrop, matchScreen/..., entranceWay/...,
// matchRing/... (see match_screen.h, entrance_way.h, match_ring.h).
class MatchViewer;
class RenderEntranceWay;
class RenderMatch;
class RenderMatchScreen;
class View;

namespace MatchViewerScreens {
struct Parts {
  MatchViewer& viewer;
  RenderMatchScreen& matchScreen;
  RenderEntranceWay& entrance;
  RenderMatch& ring;
};

// Builds the viewer into `root`. The ring's message timer goes on
// `timerHost`, a view outside the viewer that stays active while the shell
// hides the viewer.
Parts BuildMatchViewer(View& root, View& timerHost);
}  // namespace MatchViewerScreens
