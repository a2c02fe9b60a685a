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

// RingCamera: on the scroll view of the figures' row, keeps the wrestlers of
// the step being played in sight when the row is wider than the screen: it
// glides the row so they stand in the middle. A new match starts from the
// row's start.
class RingCamera : public Component {
 public:
  static constexpr double kGlideSeconds = 0.3;
  // Brings `a` and `b` (figures of the row; `b` may be null) into view.
  void Follow(const View& a, const View* b);

 protected:
  void OnEnable() override;

 private:
  Sequence Glide(float from, float to);
  SequenceHandle glide_;
};

namespace MatchRing {
// Gives the player's triggers their staging. Each attacker's lunge turns
// toward its defender (the player fires the attacker's "isAttacking", then
// the defender's "isHit"; a defender to the left gets a lunge to the left),
// and `camera` follows the pair, or the wrestler a card drops on. Listens for
// as long as the player lives.
void StageTheAction(RenderMatch& player, RingCamera& camera);
}  // namespace MatchRing
