#pragma once
// The roster tab's template: the list toggle, the host buttons "Cut a Promo"
// and "Hire", the count ("3/10") or, for the retired list, the name search,
// the list of roster rows, the empty views and the one-time beta notice.
// Views are named after the fields that refer to them; the list's rows and
// what the openers open are the area's bindings (roster_scene.cpp).
class OpenCutAPromoModal;
class OpenHireWrestlerComponent;
class RenderMyWrestlers;
class View;
class WrestlersComponent;

struct WrestlersScreen {
  WrestlersComponent& screen;
  RenderMyWrestlers& list;
  OpenHireWrestlerComponent& hire;
  OpenCutAPromoModal& promo;
};

WrestlersScreen BuildWrestlersScreen(View& root);
