// "escape": a wrestler tries to get out (of the cage). The message names the
// step's `fromWrestler`; the escape card and the removal on success concern
// its `toWrestler`. A third wrestler who stops it shows the broken-escape
// card and the display says no, while a successful escape still takes the
// escaping wrestler out of the ring.
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "replay/render_match.h"
#include "replay/render_move_card.h"
#include "replay/ring_parts.h"

using Models::MatchScriptEscape;
using Models::MatchScriptItem;

Sequence RenderMatch::CallEscape(const MatchScriptItem& item) {
  Pair pair;
  if (!LookupPair(item, pair)) return NoSteps();
  auto escape = MakePtr<MatchScriptEscape>();
  if (item.ruinWrestler && !Lookup(item, *item.ruinWrestler, escape->ruinWrestler, escape->ruinWrestlerView))
    return NoSteps();
  TakePair(*escape, pair);
  escape->brokeEscape = item.brokeEscape;
  escape->escaped = item.escaped;

  RingParts::ShowCardMode(escape->defenderView, &RenderMoveCard::isEscapeAttempt, true);
  ShowMessage(escape->attacker->name + " is trying to escape!");
  RingParts::ShowDots(escape->attackView, escape->defenderView, true);
  SetShown(EscapeWrap, true);
  return ShowAttemptEscape(escape);
}

Sequence RenderMatch::ShowAttemptEscape(Ptr<MatchScriptEscape> escape) {
  SetShown(EscapeAttemptText, true);
  co_await Wait(kPhaseSeconds);
  HideMessage();
  Sequence next = CheckAttemptEscape(escape);
  co_await next;
}

Sequence RenderMatch::CheckAttemptEscape(Ptr<MatchScriptEscape> escape) {
  SetShown(EscapeAttemptText, false);
  if (escape->ruinWrestler) {
    RingParts::ShowCardMode(escape->ruinWrestlerView, &RenderMoveCard::breakUpEscapeAttempt, false);
    SetShown(EscapeNo, true);
  } else {
    SetShown(escape->escaped ? EscapeSuccess : EscapeNo, true);
  }
  co_await Wait(kPhaseSeconds);
  EndEscape(*escape);
}

void RenderMatch::EndEscape(const MatchScriptEscape& escape) {
  SetShown(EscapeSuccess, false);
  SetShown(EscapeNo, false);
  SetShown(EscapeWrap, false);
  RingParts::ShowDots(escape.attackView, escape.defenderView, false);
  RingParts::ResetCard(escape.attackView);
  RingParts::HideCard(escape.defenderView);
  if (escape.ruinWrestler) RingParts::HideCard(escape.ruinWrestlerView);
  if (escape.escaped) SetShown(escape.defenderView, false);
}
