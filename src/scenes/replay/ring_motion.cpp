/*
 * Stages a match from the triggers fired on the ring's animators. An attack opens a step shared by
 * every listener, the defender's hit completes it, aims the attacker's lunge and glides the row to
 * the pair, and a dropped card frames its wrestler and empties the step. The order matters: a hit
 * with no attacker recorded neither aims a lunge nor moves the row.
 */
#include "scenes/replay/ring_motion.h"

#include <algorithm>
#include <memory>

#include "platform/animator.h"
#include "platform/app.h"
#include "platform/scroll_view.h"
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
constexpr const char* kDropCard = "dropCard";

// Where a view stood in the last frame laid out, along the row.
float Left(const View& view) { return view.worldRect.x; }
float Right(const View& view) { return view.worldRect.x + view.worldRect.w; }
float CentreX(const View& view) { return view.worldRect.x + view.worldRect.w / 2; }

// Cubic ease: fast at first, slow at the end. Half the time covers 1 - 0.5 * 0.5 * 0.5 = 0.875 of
// the way.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// The step being staged: the figures of its attacker and defender, each a
// wrestler view of the ring.
struct Step {
  Ref<View> attacker, defender;
};
}  // namespace

void RingCamera::OnEnable() {
  if (auto* scroll = GetComponent<ScrollView>()) scroll->SetPosition(0);
}

void RingCamera::Follow(const View& a, const View* b) {
  auto* scroll = GetComponent<ScrollView>();
  // A row that fits its viewport has no scroll range, so there is nothing to follow.
  if (!scroll || !scroll->content || scroll->MaxPosition() <= 0 || !IsActive()) return;
  // Along the content, the middle of what must be seen.
  const float origin = scroll->content->worldRect.x;
  // Subtracting the content's own origin cancels the current scroll, so the span is the same
  // wherever the row stands now.
  const float left = std::min(Left(a), b ? Left(*b) : Left(a)) - origin;
  const float right = std::max(Right(a), b ? Right(*b) : Right(a)) - origin;
  // Centres the span: figures covering 316 to 948 in a viewport of 1000 give (1264 - 1000) / 2 =
  // 132. The clamp keeps the row within its ends, so figures near an end stand off centre.
  const float target = std::clamp((left + right - scroll->viewportExtent) / 2, 0.f, scroll->MaxPosition());
  // Two glides running at once would both set the position every frame, so the old one stops first
  // and the new one starts from wherever it had got to.
  StopSequence(glide_);
  glide_ = StartSequence(Glide(scroll->Position(), target));
}

Sequence RingCamera::Glide(float from, float to) {
  const Ticks start = App::Current()->Now();
  while (true) {
    co_await NextFrame();
    // Looked up again after each wait, since the scroll view may have gone in the meantime.
    auto* scroll = GetComponent<ScrollView>();
    if (!scroll) co_return;
    const float t = std::min(1.0, TicksToSeconds(App::Current()->Now() - start) / kGlideSeconds);
    scroll->SetPosition(from + (to - from) * EaseOut(static_cast<float>(t)));
    if (t >= 1) co_return;
  }
}

namespace MatchRing {

void StageTheAction(RenderMatch& player, RingCamera& camera) {
  // Held by the listeners through their captures, so the step outlives this call.
  auto step = std::make_shared<Step>();
  Ref<RingCamera> cameraRef(camera);
  for (const Ref<View>& wrestler : player.wrestlerObjects) {
    if (!wrestler) continue;
    Ref<View> self = wrestler;
    View* figure = RingParts::Part(wrestler, RingParts::kAvatar);
    if (auto* anim = figure ? figure->GetComponent<Animator>() : nullptr) {
      anim->onTrigger.AddListener(player, [step, self, cameraRef](const std::string& trigger) {
        // Replacing the whole step also drops the previous defender, so a later card cannot be
        // paired with an old hit.
        if (trigger == kAttack) {
          *step = {self, {}};
          return;
        }
        if (trigger != kHit || !self) return;
        step->defender = self;
        if (!step->attacker) return;
        View* attackerFigure = RingParts::Part(step->attacker, RingParts::kAvatar);
        if (auto* lunge = attackerFigure ? attackerFigure->GetComponent<TweenPlayer>() : nullptr) {
          const bool left = CentreX(*self) < CentreX(*step->attacker);
          lunge->SetDistance(kAttack, left ? -Pieces::kLungeDistance : Pieces::kLungeDistance);
        }
        if (cameraRef) cameraRef->Follow(*step->attacker, self.Get());
      });
    }
    View* card = RingParts::Part(wrestler, RingParts::kMoveCard);
    if (auto* anim = card ? card->GetComponent<Animator>() : nullptr) {
      anim->onTrigger.AddListener(player, [step, self, cameraRef](const std::string& trigger) {
        if (trigger != kDropCard || !self || !cameraRef) return;
        // A move's card lands on the defender just hit: the pair stays in
        // view. A pin, escape or elimination card brings its wrestler in.
        const bool ofTheMove = step->defender == self && step->attacker;
        cameraRef->Follow(*self, ofTheMove ? step->attacker.Get() : nullptr);
        *step = {};
      });
    }
  }
}

}  // namespace MatchRing
