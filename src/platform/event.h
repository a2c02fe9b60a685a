#pragma once
// Event<Args...>: a multicast callback list. Listeners run once per raise in
// the order they were added; adding the same callable twice makes it run
// twice. A listener added with an owner is dropped once its owner is
// destroyed. A raise walks a snapshot: listeners added during the raise wait
// for the next one, and listeners removed or whose owner died during the raise
// are skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"

using ListenerId = uint64_t;

namespace detail {
ListenerId NextListenerId();
}

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  // A listener that lives until it is removed.
  ListenerId AddListener(Fn fn) { return Add(std::move(fn), false, {}); }
  // A listener that lives as long as `owner` (a view or component).
  ListenerId AddListener(const Object& owner, Fn fn) {
    return Add(std::move(fn), true, owner.LifeToken());
  }
  void RemoveListener(ListenerId id) {
    for (auto& l : listeners_)
      if (l->id == id) l->removed = true;
    Prune();
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (auto& l : listeners_)
      if (l->Live()) ++n;
    return n;
  }

  void Invoke(Args... args) {
    Prune();
    auto snapshot = listeners_;
    for (auto& l : snapshot)
      if (l->Live()) l->fn(args...);
  }

 private:
  struct Listener {
    ListenerId id;
    Fn fn;
    bool owned;
    std::weak_ptr<void> owner;
    bool removed = false;
    bool Live() const { return !removed && (!owned || !owner.expired()); }
  };

  ListenerId Add(Fn fn, bool owned, std::weak_ptr<void> owner) {
    auto l = std::make_shared<Listener>();
    l->id = detail::NextListenerId();
    l->fn = std::move(fn);
    l->owned = owned;
    l->owner = std::move(owner);
    listeners_.push_back(l);
    return l->id;
  }
  void Prune() {
    std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->Live(); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};
