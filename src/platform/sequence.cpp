/*
 * Records in one SequenceState, shared by a sequence and those nested in it, what the coroutine
 * waits for and which frame to resume. Nested calls and returns pass control directly by returning
 * a coroutine handle, while the timed waits give control back to whoever resumed. The state must
 * be set in the promise before the first wait, as a wait without it records nothing.
 */
#include "platform/sequence.h"

#include <exception>

#include "platform/app.h"
#include "platform/log.h"

namespace detail {
SequenceState::~SequenceState() {
  if (top) top.destroy();
}
Ticks CurrentTime() {
  App* app = App::Current();
  return app ? app->Now() : 0;
}
uint64_t CurrentFrame() {
  App* app = App::Current();
  return app ? app->Frame() : 0;
}
}  // namespace detail

namespace {
void Suspend(detail::SequenceState* s, detail::WaitKind kind) {
  if (!s) return;
  s->wait = kind;
  s->suspendedInFrame = detail::CurrentFrame();
}
}  // namespace

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation && p.state && !p.state->stopped) {
    // Back to the sequence that awaited this one.
    p.state->current = p.continuation;
    return p.continuation;
  }
  // Only the outermost sequence, which has no continuation, marks the state finished.
  if (p.state && !p.continuation) p.state->finished = true;
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Sequence failed: ") + e.what());
  } catch (...) {
    Log::Error("Sequence failed with an unknown exception.");
  }
  // The flag is shared, so an exception in a nested sequence also keeps FinalAwaiter from resuming
  // its parent.
  if (state) state->stopped = true;
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto* s = parent.promise().state;
  child.promise().state = s;
  child.promise().continuation = parent;
  if (s) s->current = child;
  return child;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
  auto* s = h.promise().state;
  if (!s) return;
  // Counts from the sequence's own now: at 1 000 000, Wait(1.5) gives 2 500 000, even when the
  // frame's clock already reads 1 010 000.
  s->deadline = s->now + duration;
  Suspend(s, detail::WaitKind::Deadline);
}

void NextFrameAwaiter::await_suspend(Sequence::Handle h) const noexcept {
  Suspend(h.promise().state, detail::WaitKind::NextFrame);
}

void UntilAwaiter::await_suspend(Sequence::Handle h) noexcept {
  auto* s = h.promise().state;
  if (!s) return;
  s->until = std::move(predicate);
  Suspend(s, detail::WaitKind::Until);
}
