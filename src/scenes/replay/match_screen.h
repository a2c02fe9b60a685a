#pragma once
// The match screen, the first act of the viewer: the show's picture at the
// top, the match type and its rule, a line-up of up to six figures (two
// entrants stand larger, named, with "VS" between them) and the skip button.
//
// View paths, from "matchScreen":
//   renderShowImage/Show1..N, matchTypeText, winConditionText,
//   avatars/Avatar1..6 (figures), wrestlerName1 (with VS), wrestlerName2,
//   SkipMatchScreen.
class RenderMatchScreen;
class View;

namespace MatchViewerScreens {
RenderMatchScreen& BuildMatchScreen(View& viewer);
}  // namespace MatchViewerScreens
