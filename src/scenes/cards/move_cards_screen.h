#pragma once
// The deck screen's template: the wrestler's name and stat bars, the
// signature and finisher slots with their buttons (or their no-card views),
// the deck of slots, and the selector over it that lists the collection. One
// scroll holds the page. Views are named after the fields; what the slots
// and entries are made of is the area's binding (cards_scene.cpp).
class MoveCardsComponent;
class View;

MoveCardsComponent& BuildMoveCardsScreen(View& root);
