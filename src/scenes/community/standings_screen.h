#pragma once
// The standings screen's template: a full screen with its back button, the
// two switches (players or wrestlers, wins or earnings), each half a button
// with its "On" and "Off" looks, and one scroller per list with its empty
// view. The rows of both lists are built here too; which template each list
// clones and how the lists are fed are the area's bindings.
class RenderTopUsers;
class RenderTopWrestlers;
class RenderTopWrestler;
class RenderUserRow;
class StandingsComponent;
class View;

struct StandingsScreen {
  StandingsComponent& screen;
  RenderTopUsers& users;
  RenderTopWrestlers& wrestlers;
};

StandingsScreen BuildStandingsScreen(View& root);
// A player's row: the place (medal or number), the roster's name, and the wins
// or the earnings.
RenderUserRow& BuildUserRow(View& root);
// A wrestler's row: the place, the owner's name and the wins or earnings
// over the wrestler's card (without stat bars).
RenderTopWrestler& BuildTopWrestlerRow(View& root);
