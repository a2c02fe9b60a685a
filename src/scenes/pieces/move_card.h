#pragma once
// The move card as a template. Every part is a hidden child named after its
// field; the frame pictures cover the card, the move and gimmick pictures sit
// in its picture window, the texts on its name plate and damage disc. The
// root carries the RenderMoveCard, its Animator and the tweens of its
// triggers ("dropCard" drops it in, "kickout" flings it away).
#include <string>

#include "platform/rect.h"
#include "platform/ref.h"

class RenderMoveCard;
class Template;
class View;

namespace Pieces {
// The card's own size; its parts are placed in fractions of it, so it may be
// placed at any size of the same aspect (texts keep their size unless the
// card is scaled).
inline constexpr float kMoveCardWidth = 360, kMoveCardHeight = 480;

const Template& MoveCardTemplate();
Ref<RenderMoveCard> MoveCard(View& parent, std::string name, const RectTransform& rect);
// A card drawn `width` wide: placed at its own size where `rect` puts it and
// scaled about the rect's pivot, so its texts shrink with it.
Ref<RenderMoveCard> ScaledMoveCard(View& parent, std::string name, const RectTransform& rect, float width);
}  // namespace Pieces
