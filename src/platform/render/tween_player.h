#pragma once
// TweenPlayer: turns the triggers of the Animator on the same view into short
// tweens of how the view is drawn (an offset, a scale and a fade applied to
// its whole subtree; layout and hit testing are untouched). The scene says
// which trigger plays which tween. It listens to the Animator rather than
// consuming its triggers, so the Animator's record stays as the screen left it.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ticks.h"

enum class TweenKind {
  DropIn,     // falls in from above with a slight overshoot
  KickAway,   // flung up and away, fading out; stays gone until the next tween
  Shake,      // shakes sideways three times
  Lunge,      // moves `distance` sideways and back
  PopRise,    // pops up in size and rises, fading out at the end
  SlideIn,    // comes in from `distance` units to the side, fading in, and settles
};

struct Tween {
  TweenKind kind = TweenKind::DropIn;
  double seconds = 0.3;
  float distance = 120;  // Lunge, SlideIn: signed view units toward the target / from the start
};

// How the subtree is drawn at one moment.
struct TweenPose {
  float dx = 0, dy = 0;
  float scale = 1;
  float alpha = 1;
};

class TweenPlayer : public Component {
 public:
  void Add(std::string trigger, Tween tween) { tweens_.push_back({std::move(trigger), tween}); }
  // Changes how far the tween of `trigger` moves (a lunge toward a target
  // on either side); a tween already playing follows at once.
  void SetDistance(const std::string& trigger, float distance);
  // Plays a tween at once, as its trigger would.
  void Play(const std::string& trigger);
  TweenPose PoseAt(Ticks now) const;
  bool Playing(Ticks now) const;
  // The trigger of the tween played last ("" before any).
  const std::string& LastPlayed() const { return last_; }

 protected:
  void Awake() override { Listen(); }
  void OnEnable() override { Listen(); }

 private:
  void Listen();
  struct Entry {
    std::string trigger;
    Tween tween;
  };
  std::vector<Entry> tweens_;
  const Entry* current_ = nullptr;
  Ticks startedAt_ = 0;
  std::string last_;
  bool listening_ = false;
};

// Spin: turns the view's image steadily (the loader's spinner).
class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond = 360) : degreesPerSecond(degreesPerSecond) {}
  float AngleAt(Ticks now) const;
  float degreesPerSecond;
};

// SlideFill: the image on the same view slides to a new fill fraction over
// `seconds` instead of jumping (bars). Only drawing follows the slide; the
// Image's own fill is the new value at once.
class SlideFill : public Component {
 public:
  explicit SlideFill(double seconds = 0.3) : seconds(seconds) {}
  // The fraction to draw at `now` for an image whose fill is `target`.
  float Shown(float target, Ticks now);
  double seconds;

 private:
  bool started_ = false;
  float from_ = 0, to_ = 0;
  Ticks since_ = 0;
};
