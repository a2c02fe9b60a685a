/*
 * Computes animated drawing values from the time elapsed since a stored start, so no per-frame
 * update is needed. TweenPlayer takes its start from a trigger, Spin works from absolute time, and
 * SlideFill starts over when its target changes.
 */
#include "platform/render/tween_player.h"

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/app.h"

namespace {
constexpr float kPi = 3.14159265f;

float EaseOutCubic(float t) { return 1 - std::pow(1 - t, 3.f); }
// Ease-out that passes its end by a little and settles back.
float EaseOutBack(float t) {
  // Runs from 0 at t = 0 to 1 at t = 1, peaking near 1.07 around t = 0.61. DropIn thus dips about
  // 18 units below its place.
  constexpr float c1 = 1.4f, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
}
}  // namespace

void TweenPlayer::Listen() {
  // Awake and OnEnable both come here; a second listener would play each trigger twice. Without an
  // Animator the flag stays false, so the next enable tries again.
  if (listening_) return;
  auto* animator = GetComponent<Animator>();
  if (!animator) return;
  listening_ = true;
  animator->onTrigger.AddListener(*this, [this](std::string name) { Play(name); });
}

void TweenPlayer::Play(const std::string& trigger) {
  for (auto& e : tweens_)
    if (e.trigger == trigger) {
      current_ = &e;
      App* app = App::Current();
      startedAt_ = app ? app->Now() : 0;
      last_ = trigger;
      return;
    }
}

void TweenPlayer::SetDistance(const std::string& trigger, float distance) {
  for (auto& e : tweens_)
    if (e.trigger == trigger) e.tween.distance = distance;
}

bool TweenPlayer::Playing(Ticks now) const {
  return current_ && TicksToSeconds(now - startedAt_) < current_->tween.seconds;
}

TweenPose TweenPlayer::PoseAt(Ticks now) const {
  TweenPose pose;
  if (!current_) return pose;
  const Tween& tw = current_->tween;
  float t = tw.seconds > 0 ? static_cast<float>(TicksToSeconds(now - startedAt_) / tw.seconds) : 1.f;
  // Past its end a tween holds its last pose, which is what keeps a KickAway view invisible.
  t = std::clamp(t, 0.f, 1.f);
  switch (tw.kind) {
    case TweenKind::DropIn:
      pose.dy = -260 * (1 - EaseOutBack(t));
      pose.alpha = std::min(1.f, t / 0.4f);
      break;
    case TweenKind::KickAway:
      pose.dy = -1100 * EaseOutCubic(t);
      pose.dx = 260 * EaseOutCubic(t);
      pose.alpha = 1 - t;
      break;
    case TweenKind::Shake:
      pose.dx = 28 * std::sin(2 * kPi * 3 * t) * (1 - t);
      break;
    case TweenKind::Lunge:
      pose.dx = tw.distance * std::sin(kPi * t);
      break;
    case TweenKind::PopRise:
      // Scale grows from 0.6 to 1.2 at t = 0.3, then settles to 1 by t = 0.6.
      pose.scale = t < 0.3f ? 0.6f + 0.6f * (t / 0.3f) : 1.2f - 0.2f * std::min(1.f, (t - 0.3f) / 0.3f);
      pose.dy = -80 * EaseOutCubic(t);
      pose.alpha = t < 0.7f ? 1.f : 1 - (t - 0.7f) / 0.3f;
      break;
    case TweenKind::SlideIn:
      pose.dx = -tw.distance * (1 - EaseOutCubic(t));
      pose.alpha = std::min(1.f, t / 0.5f);
      break;
  }
  return pose;
}

float Spin::AngleAt(Ticks now) const {
  double turns = TicksToSeconds(now) * degreesPerSecond / 360.0;
  // Dropping whole turns keeps the angle within one: 2.25 turns give 90 degrees, and -0.25 gives
  // 270.
  return static_cast<float>((turns - std::floor(turns)) * 360.0);
}

float SlideFill::Shown(float target, Ticks now) {
  if (!started_) {
    // The first value drawn is shown as it is.
    started_ = true;
    from_ = to_ = target;
    since_ = now;
  }
  float t = seconds > 0 ? std::clamp(static_cast<float>(TicksToSeconds(now - since_) / seconds), 0.f, 1.f) : 1.f;
  float current = from_ + (to_ - from_) * EaseOutCubic(t);
  if (target != to_) {
    // A new target continues from the value now shown, so the bar does not jump: halfway from 0 to
    // 1 it restarts at 0.875.
    from_ = current;
    to_ = target;
    since_ = now;
    return current;
  }
  return current;
}
