#pragma once
// The cut-a-promo screen's template: the three steps (the player's wrestler,
// the target, the style), the two pickers over the whole screen and the
// payment question. Views are named after the fields that refer to them; the
// pickers' item template is the area's binding (promos_scene.cpp).
class CutAPromoComponent;
class View;

CutAPromoComponent& BuildCutAPromoScreen(View& root);
// A picker item: the wrestler's card (no stat bars), tapped to pick it.
void BuildPromoPickerItem(View& root);
