/*
 * Draws a move card by blanking its parts, showing those of one mode, and then firing the drop-in
 * when shouldAnimate is set. The mode follows from the flags, the gimmick id and moveCard, which
 * callers set before Render(). Flags stay raised after drawing, so Reset() must run before the
 * view is used for another mode. The animator may be absent; the card is then drawn without
 * movement and a warning is logged.
 */
#include "replay/render_move_card.h"

#include <string>

#include "core/view_helpers.h"
#include "models/card.h"
#include "models/wrestler.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/text.h"
#include "replay/indexed_pictures.h"

namespace {
constexpr const char* kDropCard = "dropCard";
constexpr const char* kKickout = "kickout";

void ShowText(const Ref<Text>& text, bool shown) {
  if (text) text->GetView().SetActive(shown);
}
}  // namespace

void RenderMoveCard::Awake() {
  if (!anim) anim = GetComponent<Animator>();
}

// Looked up again when the card fires, for a card whose animator was added
// after it woke.
Animator* RenderMoveCard::Anim() {
  if (!anim) anim = GetComponent<Animator>();
  return anim.Get();
}

// Leaves out the maximum-damage box and the regular move pictures, which are cleared elsewhere.
void RenderMoveCard::HideParts() {
  for (const Ref<View>* part : {&eliminationWrap, &eliminationCard1, &pinWrap, &pinCard1, &breakPin1})
    SetShown(*part, false);
  ShowText(damageText, false);
  ShowText(moveNameText, false);
  for (const Ref<View>* part : {&regularBG, &regularTop, &finisherBG, &finisherTop, &hfBG, &powerBG, &brawlBG, &techBG,
                                &gimmickMoveWrap, &escapeWrap, &escapeCard1, &breakEscape1})
    SetShown(*part, false);
  disableGimmickMoveCards();
}

void RenderMoveCard::Render() {
  HideParts();
  if (isEscapeAttempt) {
    SetShown(escapeWrap, true);
    SetShown(escapeCard1, true);
  } else if (breakUpEscapeAttempt) {
    SetShown(escapeWrap, true);
    SetShown(breakEscape1, true);
  } else if (isPinAttempt) {
    SetShown(pinWrap, true);
    SetShown(pinCard1, true);
  } else if (breakUpPinAttempt) {
    SetShown(pinWrap, true);
    SetShown(breakPin1, true);
  } else if (isEliminationAttempt) {
    SetShown(eliminationWrap, true);
    SetShown(eliminationCard1, true);
  } else if (gimmickMoveCardID >= 1) {
    SetShown(gimmickMoveWrap, true);
    ShowIndexedPicture(gimmickMoveCards, gimmickMoveCardID, "Gimmick move");
    if (damageText) damageText->SetText(std::to_string(damage));
    ShowText(damageText, true);
  } else {
    // A regular card with nothing to draw stays blank, and does not drop in.
    if (!moveCard) return;
    RenderRegular();
  }
  if (shouldAnimate) {
    if (Animator* a = Anim()) {
      // A kick-out still pending from an earlier pin must not play as the card drops in.
      a->ResetTrigger(kKickout);
      a->SetTrigger(kDropCard);
    } else {
      Log::Warning("A move card has no animator: it cannot drop in.");
    }
  }
}

void RenderMoveCard::RenderRegular() {
  const Models::MoveCard& card = *moveCard;
  bool finisher = card.moveCardTypeID == 2;
  SetShown(finisher ? finisherBG : regularBG, true);
  SetShown(finisher ? finisherTop : regularTop, true);
  // A card without a wrestler type gets 0, which matches no case below and so shows no type
  // background.
  int32_t typeId = card.moveCardWrestlerType && card.moveCardWrestlerType->wrestlerType
                       ? card.moveCardWrestlerType->wrestlerType->id
                       : 0;
  switch (typeId) {
    case 1: SetShown(hfBG, true); break;
    case 2: SetShown(powerBG, true); break;
    case 3: SetShown(brawlBG, true); break;
    case 4: SetShown(techBG, true); break;
    default: break;
  }
  if (damageText) damageText->SetText(std::to_string(damage));
  ShowText(damageText, true);
  if (showMaxDamage) {
    if (maxDamageText) maxDamageText->SetText(std::to_string(card.maxDamage));
    SetShown(maxDamage, true);
  }
  if (moveNameText) moveNameText->SetText(card.name);
  ShowText(moveNameText, true);
  // HideParts() does not touch these pictures, so the previous card's picture is cleared here
  // before the new one is shown.
  disableAllMoveCardImage();
  SetMoveCardImage();
}

// Since moveCard survives, a Render() straight after this draws the regular card again, not a
// blank one.
void RenderMoveCard::Reset() {
  if (Animator* a = Anim()) {
    a->ResetTrigger(kDropCard);
    a->ResetTrigger(kKickout);
  }
  showMaxDamage = isPinAttempt = breakUpPinAttempt = isEliminationAttempt = false;
  isEscapeAttempt = breakUpEscapeAttempt = false;
  // A regular move step does not set this id, so a leftover value would make Render() draw the
  // gimmick in its place.
  gimmickMoveCardID = 0;
  SetShown(maxDamage, false);
  HideParts();
  disableAllMoveCardImage();
}

// Only starts the animation and hides nothing. ShowCountNo() waits for kKickoutSeconds before it
// hides the card, as hiding it sooner would cut the kick short.
void RenderMoveCard::AnimateKickout() {
  if (Animator* a = Anim())
    a->SetTrigger(kKickout);
  else
    Log::Warning("A move card has no animator: it cannot be kicked away.");
}

void RenderMoveCard::disableAllMoveCardImage() {
  HideIndexedPictures(regularMoves);
}

void RenderMoveCard::SetMoveCardImage() {
  if (moveCard) ShowIndexedPicture(regularMoves, moveCard->id, "Move card");
}

void RenderMoveCard::disableGimmickMoveCards() {
  HideIndexedPictures(gimmickMoveCards);
}

void RenderMoveCard::Destroy() { GetView().Destroy(); }
