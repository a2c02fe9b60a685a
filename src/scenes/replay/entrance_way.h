#pragma once
// The entrance, the second act of the viewer: one entrant at a time walks
// onto the stage under the spotlight, with a name plate and the skip button.
//
// View paths, from "entranceWay":
//   Stage, Caption, avatarGO (the figure), namePlate/wrestlerName, SkipEntrance.
class RenderEntranceWay;
class View;

namespace MatchViewerScreens {
RenderEntranceWay& BuildEntranceWay(View& viewer);
// The entrant walks in and the name plate drops in; played for each entrant,
// since the entrance stays shown from the first entrant to the ring.
void StepIn(RenderEntranceWay& entrance);
}  // namespace MatchViewerScreens
