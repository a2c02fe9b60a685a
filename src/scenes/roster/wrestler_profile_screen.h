#pragma once
// The wrestler profile's template: a full screen over "Main" with its back
// button ("Destroy"), the wrestler's figure, name, popularity, style and stat
// bars, the season record and earnings, the career damage bar, the next
// show (the show-card row of the upcoming show, or "Enter a Show"), the
// action buttons, and the four confirmations. Views are named after the
// fields; what the openers open is the area's binding (roster_scene.cpp).
class OpenChangeGearModal;
class OpenEnterShowModal;
class OpenMatchResultsModal;
class OpenMoveCardModal;
class OpenNameWrestlerModal;
class OpenShowCardDetailsModal;
class OpenShowMatchTypesModal;
class View;
class WrestlerProfileComponent;

struct WrestlerProfileScreen {
  WrestlerProfileComponent& screen;
  OpenNameWrestlerModal& naming;
  OpenEnterShowModal& enterShow;
  OpenMatchResultsModal& results;
  OpenMoveCardModal& moves;
  OpenShowCardDetailsModal& showDetails;
  OpenChangeGearModal& gear;
  OpenShowMatchTypesModal& upcomingShowTypes;  // on the upcoming show's row
};

WrestlerProfileScreen BuildWrestlerProfileScreen(View& root);
