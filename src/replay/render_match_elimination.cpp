// "elimination": a wrestler tries to throw another out of the match. On
// success the thrown wrestler leaves the ring and the message panel says so
// for 1.5 s, beside the steps that follow.
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "replay/render_match.h"
#include "replay/render_move_card.h"
#include "replay/ring_parts.h"

using Models::MatchScriptElimination;
using Models::MatchScriptItem;

Sequence RenderMatch::CallElimination(const MatchScriptItem& item) {
  Pair pair;
  if (!LookupPair(item, pair)) return NoSteps();
  auto elimination = MakePtr<MatchScriptElimination>();
  TakePair(*elimination, pair);
  elimination->isOut = item.isOut;

  RingParts::ShowCardMode(elimination->defenderView, &RenderMoveCard::isEliminationAttempt, true);
  ShowMessage(elimination->attacker->name + " is trying to eliminate " + elimination->defender->name + "!");
  RingParts::ShowDots(elimination->attackView, elimination->defenderView, true);
  return CheckElimination(elimination);
}

Sequence RenderMatch::CheckElimination(Ptr<MatchScriptElimination> elimination) {
  co_await Wait(kPhaseSeconds);
  HideMessage();
  RingParts::ShowDots(elimination->attackView, elimination->defenderView, false);
  RingParts::HideCard(elimination->defenderView);
  if (elimination->isOut) {
    SetShown(elimination->defenderView, false);
    ShowMessage(elimination->defender->name + " has been eliminated!");
    HideEliminationText();
  }
}
