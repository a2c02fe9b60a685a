/*
 * Fills a move-card view from a player's card and draws it. The overload taking a view finds the
 * drawing component on it and leaves the drawing to the first overload.
 */
#include "screens/cards/card_at_rest.h"

#include "models/card.h"
#include "platform/log.h"
#include "platform/view.h"
#include "replay/render_move_card.h"

bool ShowCardAtRest(RenderMoveCard& cardView, const Ptr<Models::UserMoveCard>& card, bool showMaxDamage) {
  if (!card || !card->moveCard) {
    Log::Warning("A move card without its move was left out.");
    return false;
  }
  cardView.moveCard = card->moveCard;
  cardView.damage = card->damage;
  // Both flags are cleared because the same view may have drawn an attempt card before.
  cardView.isPinAttempt = false;
  cardView.isEscapeAttempt = false;
  cardView.showMaxDamage = showMaxDamage;
  cardView.Render();
  return true;
}

bool ShowCardAtRest(const Ref<View>& cardObj, const Ptr<Models::UserMoveCard>& card, bool showMaxDamage) {
  if (!cardObj) return false;
  auto* cardView = cardObj->GetComponent<RenderMoveCard>();
  if (!cardView) {
    Log::Warning(cardObj->Name() + " has no move card view.");
    return false;
  }
  if (!ShowCardAtRest(*cardView, card, showMaxDamage)) return false;
  // The object is shown only after a successful draw, so a failure leaves its visibility alone.
  cardObj->SetActive(true);
  return true;
}
