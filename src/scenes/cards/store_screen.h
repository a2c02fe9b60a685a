#pragma once
// The store tab's template: the move-card pack's offer (its price and what
// it holds are the local server's terms), the collection's "My Cards", the
// list of gear packs with its empty view, the two confirmations, the card
// reveal and the gear preview, each covering the tab and the tab bar's place
// (the tabs are hidden meanwhile). Views are named after the fields; the
// list's rows and bindings are the area's (cards_scene.cpp).
#include <vector>

class Button;
class RenderGearPacks;
class StoreComponent;
class View;

struct StoreScreen {
  StoreComponent& screen;
  RenderGearPacks& gearPacks;
  // The confirmations' buy buttons, and every tap that steps a reveal on.
  std::vector<Button*> purchaseTaps;
  std::vector<Button*> revealTaps;
};

StoreScreen BuildStoreScreen(View& root);
// One gear-pack row: the pack's first piece on a figure, its title and
// description, "Preview" and "Buy".
void BuildGearPackRow(View& root);

// The card pack as the store offers it.
inline constexpr const char* kCardPackPrice = "2,500";
inline constexpr int kCardPackSize = 5;
