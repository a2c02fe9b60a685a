#pragma once
// The hire screen's template: a full screen over "Main" with its back button,
// the player's balance, this week's offers and the confirmation pop-up
// ("AttemptHireWrestler" confirms, "CancelHire" and its close button cancel).
// The offer rows and the list's feeding are the area's bindings.
class HireWrestlerComponent;
class RenderWrestlerOffers;
class View;

struct HireScreen {
  HireWrestlerComponent& screen;
  RenderWrestlerOffers& list;
};

HireScreen BuildHireScreen(View& root);
