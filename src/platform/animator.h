#pragma once
// Animator: named triggers that the scene turns into short tweens ("dropCard",
// "kickout", "isHit", "isAttacking"). Every set is recorded, so tests can see
// which animations a screen asked for.
#include <set>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"

class Animator : public Component {
 public:
  void SetTrigger(const std::string& name) {
    triggers_.insert(name);
    history_.push_back(name);
    onTrigger.Invoke(name);
  }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsSet(const std::string& name) const { return triggers_.count(name) > 0; }
  // Taken by the player of the tween: true once per set.
  bool Consume(const std::string& name) { return triggers_.erase(name) > 0; }
  const std::vector<std::string>& History() const { return history_; }

  Event<std::string> onTrigger;

 private:
  std::set<std::string> triggers_;
  std::vector<std::string> history_;
};
