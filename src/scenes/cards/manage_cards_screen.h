#pragma once
// The collection screen's template: the mode buttons with their hints, the
// warning shown while a card is picked, the grid of cards four to a row, the
// merge bar at the foot, the empty view with "Buy a pack", and the pop-ups
// over it all (a card's full view, the merged card, the merge tutorial).
// Views are named after the fields; the items are the area's binding.
class ManageMoveCardsComponent;
class View;

ManageMoveCardsComponent& BuildManageCardsScreen(View& root);
