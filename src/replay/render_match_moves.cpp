// "move" and "gimmick_move": the card drops in on the defender with the
// message, then the damage number, then the bars, 1.5 s each.
#include <cmath>

#include "avatar/render_wrestler_avatar.h"
#include "core/view_helpers.h"
#include "models/card.h"
#include "models/wrestler.h"
#include "platform/culture.h"
#include "platform/text.h"
#include "replay/render_match.h"
#include "replay/render_move_card.h"
#include "replay/ring_parts.h"

using Models::MatchScriptItem;
using Models::MatchScriptMove;

namespace {
// A step's damage as the message writes it: its shortest decimal form (12.7, 12).
std::string DamageInMessage(float damage) { return FormatNumber(damage, ""); }

// The damage number: the damage rounded down, as a whole number (12.7 shows 12).
std::string DamageNumber(float damage) { return FormatNumber(std::floor(static_cast<double>(damage)), "F0"); }
}  // namespace

Sequence RenderMatch::ApplyMoveCard(const MatchScriptItem& item) {
  Ptr<MatchScriptMove> move = MoveRecord(item, false);
  return move ? VisualizeMoveCard(move) : NoSteps();
}

Sequence RenderMatch::ApplyGimmickMoveCard(const MatchScriptItem& item) {
  Ptr<MatchScriptMove> move = MoveRecord(item, true);
  return move ? VisualizeMoveCard(move) : NoSteps();
}

// The record of a move step, with the new values stored on the wrestlers; null
// (after one warning) when the step names a wrestler or card the ring does not
// have, or lacks one of its four values.
Ptr<MatchScriptMove> RenderMatch::MoveRecord(const MatchScriptItem& item, bool isGimmick) {
  Pair pair;
  if (!LookupPair(item, pair)) return nullptr;
  Ptr<Models::MoveCard> card;
  if (!isGimmick) {
    auto found = moveCardDictionary.find(item.moveCardID);
    if (found == moveCardDictionary.end()) {
      Warn(item, "names move card " + std::to_string(item.moveCardID) + ", which is not in the replay; the step is skipped");
      return nullptr;
    }
    card = found->second;
  }
  if (!item.damage || !item.toWrestlerHealth || !item.fromWrestlerMom || !item.toWrestlerMom) {
    Warn(item, "lacks one of its damage, health and momentum values; the step is skipped");
    return nullptr;
  }
  auto move = MakePtr<MatchScriptMove>();
  TakePair(*move, pair);
  move->moveCard = card;
  move->moveCardDamage = item.moveCardDamage;
  move->isGimmick = isGimmick;
  if (isGimmick) move->gimmickMoveCardID = item.gimmickMoveCardID;
  move->totalMoveDamage = item.damage;
  move->newDefenderHealth = item.toWrestlerHealth;
  move->newAttackMomentum = item.fromWrestlerMom;
  move->newDefenderMomentum = item.toWrestlerMom;
  move->defender->health = item.toWrestlerHealth;
  move->defender->momentum = item.toWrestlerMom;
  move->attacker->momentum = item.fromWrestlerMom;
  return move;
}

Sequence RenderMatch::VisualizeMoveCard(Ptr<MatchScriptMove> move) {
  const Ref<View>& a = move->attackView;
  const Ref<View>& d = move->defenderView;
  RingParts::Show(a, RingParts::kAttackDot, true);
  RingParts::Show(d, RingParts::kDamageIndicator, true);
  RingParts::Show(d, RingParts::kDefendDot, true);
  SetShown(eliminationTextWrap, true);

  RenderMoveCard* card = RingParts::Card(d);
  const std::string damage = DamageInMessage(*move->totalMoveDamage);
  std::string message;
  if (move->isGimmick) {
    if (card) card->gimmickMoveCardID = move->gimmickMoveCardID;
    message = move->attacker->name + " blasts " + move->defender->name + " for " + damage + " damage!";
  } else {
    if (card) card->moveCard = move->moveCard;
    message = move->attacker->name + " hits " + move->defender->name + " with a " + move->moveCard->name + " for " +
              damage + " damage!";
  }
  if (eliminationText) eliminationText->SetText(message);

  if (RenderWrestlerAvatar* attacker = RingParts::Avatar(a)) attacker->AnimateAttack();
  if (RenderWrestlerAvatar* defender = RingParts::Avatar(d)) defender->AnimateHit();

  RingParts::Show(d, RingParts::kMoveCard, true);
  if (card) {
    card->damage = move->moveCardDamage;
    card->isPinAttempt = false;
    card->AnimateCard();
    card->Render();
  }
  co_await Wait(kPhaseSeconds);

  RingParts::HideCard(d);
  Sequence next = VisualizeDamage(move);
  co_await next;
}

Sequence RenderMatch::VisualizeDamage(Ptr<MatchScriptMove> move) {
  const Ref<View>& d = move->defenderView;
  RingParts::Show(d, RingParts::kDamage, true);
  RingParts::Show(d, RingParts::kDamageIndicator, false);
  RingParts::SetText(d, RingParts::kDamageText, DamageNumber(*move->totalMoveDamage));
  HideMessage();
  co_await Wait(kPhaseSeconds);

  RingParts::Show(d, RingParts::kDamage, false);
  Sequence next = VisualizeHealthAndMomentum(move);
  co_await next;
}

Sequence RenderMatch::VisualizeHealthAndMomentum(Ptr<MatchScriptMove> move) {
  const Ref<View>& a = move->attackView;
  const Ref<View>& d = move->defenderView;
  // Momentum runs from 1 (empty bar) to 2 (full bar).
  RingParts::SetFill(a, RingParts::kMomentumBar, *move->newAttackMomentum - 1);
  RingParts::SetFill(d, RingParts::kMomentumBar, *move->newDefenderMomentum - 1);
  RingParts::SetFill(d, RingParts::kHPBar, move->defender->health.value_or(0) / static_cast<float>(maxHealth));
  RingParts::ShowDots(a, d, false);
  co_await Wait(kPhaseSeconds);
}
