#pragma once
// Sequences: timed, resumable routines written as C++20 coroutines and owned
// by a component.
//
//   Sequence Blink(Text& text) {
//     co_await Wait(1.5);       // resumes 1.5 s later, on the main thread
//     co_await NextFrame();     // resumes in the next frame
//     co_await Until([&] { return done; });  // checked once per frame
//     co_await OtherSequence(); // runs another sequence as a step of this one
//   }
//   handle = StartSequence(Blink(text));
//
// Time is the frame loop's, in whole ticks. A wait counts from the moment the
// sequence was due, not from the frame that happened to resume it, so chained
// waits add up exactly. Every wait resumes in a later frame than the one it
// was entered in. Waits due in the same frame resume by deadline, then in the
// order their sequences were started.
//
// g++ 12 destroys twice a lambda, or an aggregate (a struct without
// constructors, brace-initialised), that is created as a temporary inside a
// co_await expression, also when it is only an argument of the awaited call.
// When it owns something (a lambda capturing a shared_ptr or a string by
// value), that frees it twice: name such a lambda or aggregate first.
// Temporaries of classes with constructors (std::string, std::shared_ptr,
// std::function) are destroyed once, and so are lambdas that capture only
// references or plain values, whose destruction does nothing.
//
// Stopping (StopSequence, hiding or destroying the owner's view) is final: a
// stopped sequence is never resumed. A sequence that stops itself or destroys
// its own owner keeps running until its next suspension; its frame is freed
// only outside its own execution.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/ref.h"
#include "platform/ticks.h"

class Component;
class Sequence;

namespace detail {
enum class WaitKind { None, Deadline, NextFrame, Until };

struct SequenceState {
  uint64_t order = 0;
  Ref<Component> owner;
  std::coroutine_handle<> top;      // owned: destroying it frees nested frames too
  std::coroutine_handle<> current;  // innermost frame, the one to resume
  WaitKind wait = WaitKind::None;
  Ticks deadline = 0;
  Ticks now = 0;  // the sequence's own notion of "now" while it runs
  std::function<bool()> until;
  uint64_t suspendedInFrame = 0;
  bool running = false;
  bool stopped = false;
  bool finished = false;
  ~SequenceState();
};

// The frame loop's view of time, reached by the awaiters.
Ticks CurrentTime();
uint64_t CurrentFrame();
}  // namespace detail

class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<detail::SequenceState> s) : state_(std::move(s)) {}
  // True while the sequence has neither finished nor been stopped.
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->stopped && !s->finished;
  }
  explicit operator bool() const { return IsRunning(); }
  const std::weak_ptr<detail::SequenceState>& State() const { return state_; }

 private:
  std::weak_ptr<detail::SequenceState> state_;
};

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence(Sequence&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (h_) h_.destroy();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }

  // Awaiting a sequence from inside another runs it as a nested step.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() & { return {h_}; }
  NestedAwaiter operator co_await() && { return {h_}; }

  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Sequence(Handle h) : h_(h) {}
  Handle h_;
};

struct WaitAwaiter {
  Ticks duration;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct UntilAwaiter {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Resumes `seconds` after the moment the sequence was due (at least one frame later).
inline WaitAwaiter Wait(double seconds) { return {SecondsToTicks(seconds)}; }
inline NextFrameAwaiter NextFrame() { return {}; }
// Resumes in the first later frame in which `predicate` holds. A predicate
// that throws is logged and ends the sequence.
//
// A temporary lambda that owns a capture would be destroyed twice (see the
// top of this file), so Until refuses it at compile time; name it first:
//   auto done = [request] { return request->Done(); };
//   co_await Until(done);
// Temporary lambdas that capture only references or plain values are fine,
// and so is a std::function temporary made from a named lambda (one made from
// a lambda written inside the co_await is still a lambda temporary).
namespace detail {
// What g++ 12 destroys twice when it is a temporary of a co_await
// expression and has something to destroy: aggregates, and lambdas with
// captures. A lambda cannot be told from other classes, but one with
// captures has no copy assignment, which std::function and the like have.
template <class T>
inline constexpr bool kUnsafeAwaitTemporary =
    !std::is_trivially_destructible_v<T> && (std::is_aggregate_v<T> || !std::is_copy_assignable_v<T>);
}  // namespace detail
template <class F>
UntilAwaiter Until(F&& predicate) {
  static_assert(std::is_lvalue_reference_v<F> || !detail::kUnsafeAwaitTemporary<std::remove_cvref_t<F>>,
                "Name a predicate lambda that owns captures before awaiting it (see the note above Until).");
  return {std::function<bool()>(std::forward<F>(predicate))};
}
