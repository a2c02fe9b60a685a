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
// Objects that own resources must not be created as temporaries inside a
// co_await expression (g++ 12 destroys such temporaries twice): name them
// first, or pass them as plain by-value arguments of the awaited call.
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
// Resumes in the first later frame in which `predicate` holds.
//
// g++ 12 destroys a lambda or brace-initialised temporary that is created
// inside a co_await expression twice. A predicate that owns something (a
// lambda capturing a shared_ptr by value) must therefore be named first:
//   auto done = [request] { return request->Done(); };
//   co_await Until(done);
// A temporary lambda that captures only references is safe and allowed.
template <class F>
UntilAwaiter Until(F&& predicate) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "Name a predicate that owns captures before awaiting it (see the note above Until).");
  return {std::function<bool()>(std::forward<F>(predicate))};
}
