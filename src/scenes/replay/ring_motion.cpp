#include "scenes/replay/ring_motion.h"

#include <memory>

#include "platform/animator.h"
#include "platform/render/tween_player.h"
#include "platform/view.h"
#include "replay/render_match.h"
#include "replay/ring_parts.h"
#include "scenes/pieces/figure.h"

void PlayWhenShown::OnEnable() {
  if (auto* tweens = GetComponent<TweenPlayer>()) tweens->Play(trigger);
}

namespace {
constexpr const char* kAttack = "isAttacking";
constexpr const char* kHit = "isHit";

float CentreX(const View& view) { return view.worldRect.x + view.worldRect.w / 2; }
}  // namespace

namespace MatchRing {

void AimLunges(RenderMatch& player) {
  // The figure whose attack was fired last, until its defender is hit.
  auto attacker = std::make_shared<Ref<View>>();
  for (const Ref<View>& wrestler : player.wrestlerObjects) {
    View* figure = RingParts::Part(wrestler, RingParts::kAvatar);
    auto* anim = figure ? figure->GetComponent<Animator>() : nullptr;
    if (!anim) continue;
    Ref<View> self(*figure);
    anim->onTrigger.AddListener(player, [attacker, self](const std::string& trigger) {
      if (trigger == kAttack) {
        *attacker = self;
        return;
      }
      if (trigger != kHit || !*attacker || !self) return;
      if (auto* lunge = (*attacker)->GetComponent<TweenPlayer>()) {
        // Where the two stand was laid out for the last frame drawn.
        const bool left = CentreX(*self) < CentreX(**attacker);
        lunge->SetDistance(kAttack, left ? -Pieces::kLungeDistance : Pieces::kLungeDistance);
      }
      *attacker = Ref<View>();
    });
  }
}

}  // namespace MatchRing
