#pragma once
// Ref<T>: a weak reference to a view or a component. It tests false from the
// moment its target is destroyed; Get() then returns nullptr. Copy freely.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/object.h"

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Get()), life_(other.Token()) {}

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // Whether this refers to `target` and the target is still alive (false
  // for a destroyed target, even the one this was made from).
  bool Is(const T* target) const { return ptr_ == target && Get() != nullptr; }
  // Equal when both reach the same live target, or neither reaches any (so
  // every Ref to a destroyed target equals an empty one).
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  const std::weak_ptr<void>& Token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};
