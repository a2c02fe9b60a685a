// "pin": the referee counts one and two, then three or the kick-out. A third
// wrestler who breaks the pin up shows the broken-pin card on the count of
// two whatever the outcome; the outcome is `pinned` alone.
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "replay/render_match.h"
#include "replay/render_move_card.h"
#include "replay/ring_parts.h"

using Models::MatchScriptItem;
using Models::MatchScriptPin;

Sequence RenderMatch::CallPin(const MatchScriptItem& item) {
  Pair pair;
  if (!LookupPair(item, pair)) return NoSteps();
  auto pin = MakePtr<MatchScriptPin>();
  if (item.ruinWrestler && !Lookup(item, *item.ruinWrestler, pin->ruinWrestler, pin->ruinWrestlerView))
    return NoSteps();
  TakePair(*pin, pair);
  pin->brokePin = item.brokePin;
  pin->pinned = item.pinned;

  RingParts::ShowCardMode(pin->defenderView, &RenderMoveCard::isPinAttempt, true);
  ShowMessage(pin->attacker->name + " is trying to pin " + pin->defender->name);
  RingParts::ShowDots(pin->attackView, pin->defenderView, true);
  SetShown(PinWrap, true);
  return ShowCount1(pin);
}

Sequence RenderMatch::ShowCount1(Ptr<MatchScriptPin> pin) {
  SetShown(Count1, true);
  co_await Wait(kPhaseSeconds);
  HideMessage();
  SetShown(Count1, false);
  Sequence next = ShowCount2(pin);
  co_await next;
}

Sequence RenderMatch::ShowCount2(Ptr<MatchScriptPin> pin) {
  SetShown(Count2, true);
  if (pin->ruinWrestler) RingParts::ShowCardMode(pin->ruinWrestlerView, &RenderMoveCard::breakUpPinAttempt, false);
  co_await Wait(kPhaseSeconds);
  SetShown(Count2, false);
  Sequence next = pin->pinned ? ShowCount3(pin) : ShowCountNo(pin);
  co_await next;
}

Sequence RenderMatch::ShowCount3(Ptr<MatchScriptPin> pin) {
  SetShown(Count3, true);
  co_await Wait(kPhaseSeconds);
  SetShown(Count3, false);
  EndPinDisplay(*pin);
  // The third wrestler's card is left as it is: the count of three clears
  // only the two in the pin.
  if (isElimination) {
    ShowMessage(pin->defender->name + " has been eliminated!");
    HideEliminationText();
    SetShown(pin->defenderView, false);
  }
}

Sequence RenderMatch::ShowCountNo(Ptr<MatchScriptPin> pin) {
  SetShown(CountNo, true);
  if (RenderMoveCard* card = RingParts::Card(pin->defenderView)) card->AnimateKickout();
  co_await Wait(kKickoutSeconds);
  SetShown(CountNo, false);
  EndPinDisplay(*pin);
  if (pin->ruinWrestler) RingParts::HideCard(pin->ruinWrestlerView);
}

void RenderMatch::EndPinDisplay(const MatchScriptPin& pin) {
  SetShown(PinWrap, false);
  RingParts::ShowDots(pin.attackView, pin.defenderView, false);
  RingParts::ResetCard(pin.attackView);
  RingParts::HideCard(pin.defenderView);
}
