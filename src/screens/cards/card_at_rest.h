#pragma once
// How the card screens draw one card of the player's collection at rest: the
// move with its damage on the move-card view, no pin or escape card, the
// maximum-damage box where the screen wants it.
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderMoveCard;
class View;
namespace Models {
class UserMoveCard;
}

// Draws `card` on `cardView`; false (and the view left as it was) when the
// card or its move is missing.
bool ShowCardAtRest(RenderMoveCard& cardView, const Ptr<Models::UserMoveCard>& card, bool showMaxDamage);
// The same for the move-card view carried by `cardObj`, which is then shown.
// A view without a move-card view is reported once in the log.
bool ShowCardAtRest(const Ref<View>& cardObj, const Ptr<Models::UserMoveCard>& card, bool showMaxDamage);
