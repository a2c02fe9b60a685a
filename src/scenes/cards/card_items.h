#pragma once
// The card items of the card screens, each a cell of a grid: a deck slot (the
// card with its remove button, or the add button of a free slot), a selector
// entry (the card over its use button or in-use marker) and a collection item
// (the card with its view, choose and un-choose buttons and chosen marker).
// Views are named after the fields; every button calls its item's operation.
#include "platform/rect.h"

class RenderAllMoveCard;
class RenderAssignedMoveCard;
class RenderManageMoveCard;
class View;

namespace CardItems {
// Cells: the deck's three to a row, the selector's three and the
// collection's four, each row 520 units apart in the lists the screens size.
inline constexpr Vec2 kDeckCell{304, 412};
inline constexpr float kDeckSpacing = 36;
inline constexpr Vec2 kSelectorCell{296, 492};
inline constexpr float kSelectorSpacing = 28;
inline constexpr Vec2 kCollectionCell{228, 496};
inline constexpr float kCollectionSpacing = 24;
// The width of the card a deck slot shows.
inline constexpr float kDeckCardWidth = 280;

// A deck slot filling `root`, whose card is `cardWidth` wide at its top.
RenderAssignedMoveCard& BuildAssignedSlot(View& root, float cardWidth);
RenderAllMoveCard& BuildSelectorEntry(View& root);
RenderManageMoveCard& BuildCollectionItem(View& root);
}  // namespace CardItems
