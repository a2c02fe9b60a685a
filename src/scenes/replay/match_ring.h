#pragma once
// The ring: the view the match player draws a match on, built once here and
// dressed by the viewer. It holds the ring backgrounds, the row of eight
// wrestler views (each with the children the player looks up by name), the
// cage front, the referee's count, the escape display, the message panel, the
// start banner and the winner plate, and carries the RenderMatch with every
// field set.
//
// View paths, from the ring's root "matchRing":
//   ringBGs/1..N, cageFront, startTextWrap,
//   wrestlersWrap/wrestlersContentBox/Wrestler1..8/{WrestlerAvatar, NamePlate/{Name, HPBar,
//     Stats, Momentum/MomentumBar, AttackDot, DefendDot}, MoveCard, DamageIndicator,
//     Damage/DamageText},
//   PinWrap/{Count1, Count2, Count3, CountNo},
//   EscapeWrap/{EscapeAttemptText, EscapeSuccess, EscapeNo},
//   eliminationTextWrap/eliminationText,
//   winnerScreen/{WrestlerAvatar, WinnerNamePlate/WinnerName, TriggerEndOfMatch}.
#include <cstddef>

class RenderMatch;
class View;

namespace MatchRing {
// How many wrestlers the ring can show at once.
inline constexpr size_t kWrestlerViews = 8;
// One wrestler view, and the grid cell it takes in the figures' row.
inline constexpr float kFigureWidth = 316;
inline constexpr float kFigureHeight = 590;

// Builds the ring under `parent` and returns its player. The wait that hides
// an elimination message runs on a child "matchRingTimers" of `timerHost`, a
// view that must stay active while the ring is hidden (outside the viewer),
// so leaving the ring during that wait still clears the panel.
RenderMatch& Build(View& parent, View& timerHost);
}  // namespace MatchRing
