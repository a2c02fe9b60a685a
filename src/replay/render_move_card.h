#pragma once
// RenderMoveCard: one move card. The same view shows a card of a player's
// collection at rest, and in the match player a move, a gimmick move or one
// of the special cards (pin, broken pin, escape, broken escape, elimination)
// dropping in on a wrestler. The user sets the fields and calls Render();
// Reset() returns the view to blank.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Animator;
class Text;
namespace Models {
class MoveCard;
}

class RenderMoveCard : public Component {
 public:
  Ptr<Models::MoveCard> moveCard;  // the move of the regular mode
  int32_t damage = 0;              // printed on the card
  Ref<View> regularBG, regularTop;
  Ref<View> finisherBG, finisherTop;
  // Backgrounds of the card's wrestler type.
  Ref<View> hfBG, powerBG, techBG, brawlBG;
  Ref<Text> damageText, moveNameText;
  Ref<View> pinWrap, pinCard1, breakPin1;
  bool isPinAttempt = false, breakUpPinAttempt = false;
  Ref<View> eliminationWrap, eliminationCard1;
  bool isEliminationAttempt = false;
  // 0: no gimmick; n >= 1: gimmick picture n (element n - 1).
  int32_t gimmickMoveCardID = 0;
  Ref<View> gimmickMoveWrap;
  std::vector<Ref<View>> gimmickMoveCards;
  bool isEscapeAttempt = false, breakUpEscapeAttempt = false;
  Ref<View> escapeWrap, escapeCard1, breakEscape1;
  // The picture of move card id n is element n - 1.
  std::vector<Ref<View>> regularMoves;
  Ref<View> maxDamage;
  Ref<Text> maxDamageText;
  bool showMaxDamage = false;
  // Takes "dropCard" and "kickout"; found on the view when it wakes.
  Ref<Animator> anim;
  // Drop the card in when rendering. Once set it stays set.
  bool shouldAnimate = false;

  // Draws the first mode that holds: escape, broken escape, pin, broken pin,
  // elimination, gimmick, regular. The maximum-damage box is shown here but
  // only Reset() hides it.
  void Render();
  // Clears the mode flags and hides every part; the card, its damage and
  // shouldAnimate stay.
  void Reset();
  void AnimateCard() { shouldAnimate = true; }
  // The pinned wrestler kicks the card away.
  void AnimateKickout();
  void disableAllMoveCardImage();
  void SetMoveCardImage();
  void disableGimmickMoveCards();
  void Destroy();

 protected:
  void Awake() override;

 private:
  void HideParts();
  void RenderRegular();
  Animator* Anim();
};
