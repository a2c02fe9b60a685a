#pragma once
// Motion of the match that the player only asks for by trigger or by showing
// a view: the scene decides how it looks.
#include <string>

#include "platform/component.h"

class RenderMatch;

// PlayWhenShown: plays a tween of the TweenPlayer on the same view each time
// the view is shown (a damage number popping up, a figure stepping in).
class PlayWhenShown : public Component {
 public:
  explicit PlayWhenShown(std::string trigger) : trigger(std::move(trigger)) {}
  std::string trigger;

 protected:
  void OnEnable() override;
};

namespace MatchRing {
// Turns each attacker's lunge toward its defender: the player fires the
// attacker's "isAttacking" and then the defender's "isHit"; when the defender
// stands to the attacker's left, the lunge goes left. Listens for as long as
// the player lives.
void AimLunges(RenderMatch& player);
}  // namespace MatchRing
