/*
 * Checks the coroutine sequences that a component runs: when their bodies execute, what stops
 * them, and how waits, predicates and failures behave. A test starts a body on the Fixture's
 * Runner, moves the clock with Advance or RunFrame, and then looks at what the body recorded in
 * the test's own variables. A coroutine lambda keeps its captures in the closure and not in the
 * coroutine frame, so each body is a named variable that must outlive the sequence made from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/app.h"
#include "platform/event.h"
#include "platform/log.h"
#include "support/quiet_log.h"
#include "support/test_components.h"

namespace {
// The order of members matters: view is made from app and runner from view, so each must be
// initialised before the next.
struct Fixture {
  App app;
  View& view = app.SceneRoot().CreateChild("Owner");
  Runner& runner = view.AddComponent<Runner>();
};

// The parameters are references, so the vector and the app must outlive the sequence. The waits
// fall due at 1.5, 3.0, 4.5 and 5.0 seconds.
Sequence Chain(std::vector<double>& at, App& app) {
  for (double s : {1.5, 1.5, 1.5, 0.5}) {
    co_await Wait(s);
    at.push_back(TicksToSeconds(app.Now()));
  }
}
}  // namespace

TEST(Sequence, StartRunsTheBodyAtOnceUpToItsFirstWait) {
  Fixture f;
  std::vector<std::string> steps;
  auto body = [&]() -> Sequence {
    steps.push_back("before");
    co_await Wait(1);
    steps.push_back("after");
  };
  f.runner.StartSequence(body());
  EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
  f.app.Advance(0.99);
  EXPECT_EQ(steps.size(), 1u);
  // Brings the clock from 0.99 to exactly 1 second; a wait ends on its deadline, not after it.
  f.app.Advance(0.01);
  EXPECT_EQ(steps.size(), 2u);
}

TEST(Sequence, ChainedWaitsEndExactlyOnTheirSum) {
  Fixture f;
  std::vector<double> at;
  f.runner.StartSequence(Chain(at, f.app));
  f.app.Advance(4.999);
  EXPECT_EQ(at.size(), 3u);
  f.app.Advance(0.001);
  ASSERT_EQ(at.size(), 4u);
  // Compared in whole ticks, a million to the second, so the last wait must end on 5 seconds
  // exactly and no lateness may build up along the chain.
  EXPECT_EQ(SecondsToTicks(at[3]), 5'000'000);
}

TEST(Sequence, HidingTheOwnerStopsItForGood) {
  Fixture f;
  int resumed = 0;
  auto body = [&]() -> Sequence {
    co_await Wait(1);
    ++resumed;
  };
  SequenceHandle h = f.runner.StartSequence(body());
  EXPECT_TRUE(h.IsRunning());
  f.app.Advance(0.5);
  f.view.SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  f.view.SetActive(true);
  // Runs well past the original deadline, so a sequence that was merely paused would show itself.
  f.app.Advance(2);
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(f.runner.RunningSequenceCount(), 0u);
}

// A running body cannot be cut off in the middle. Hiding the view lets it go on to its next
// co_await, and from there it is not resumed.
TEST(Sequence, ASequenceRaisingAnEventThatHidesItsOwnViewStopsAtItsNextWait) {
  Fixture f;
  Event<> finished;
  finished.AddListener([&] { f.view.SetActive(false); });
  std::vector<std::string> steps;
  auto body = [&]() -> Sequence {
    co_await Wait(0.5);
    finished.Invoke();
    steps.push_back("went on to its next suspension");
    co_await Wait(0.5);
    steps.push_back("never");
  };
  f.runner.StartSequence(body());
  f.app.Advance(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"went on to its next suspension"}));
}

TEST(Sequence, ASequenceMayDestroyItsOwnOwner) {
  Fixture f;
  // A Ref can still be asked after the destroy whether the view exists.
  Ref<View> owner(f.view);
  bool after = false;
  auto body = [&]() -> Sequence {
    co_await Wait(0.1);
    owner->Destroy();
    after = true;
    co_await NextFrame();
    // FAIL cannot be used here, because it expands to a plain return, which a coroutine may not
    // contain.
    ADD_FAILURE() << "resumed after its owner was destroyed";
  };
  f.runner.StartSequence(body());
  f.app.Advance(1);
  EXPECT_TRUE(after);
  EXPECT_FALSE(owner);
}

TEST(Sequence, StopSequenceFromInsideAndOutside) {
  Fixture f;
  int outer = 0, inner = 0;
  // Assigned only when StartSequence returns. The body waits a frame before using it, since its
  // first part runs inside that call.
  SequenceHandle self;
  auto selfStopping = [&]() -> Sequence {
    co_await NextFrame();
    // Stopping itself does not end the body on this line: the next increment still runs and the
    // one after the following wait does not, so inner ends at 1.
    f.runner.StopSequence(self);
    ++inner;
    co_await NextFrame();
    ++inner;
  };
  auto stoppedFromOutside = [&]() -> Sequence {
    while (true) {
      co_await NextFrame();
      ++outer;
    }
  };
  self = f.runner.StartSequence(selfStopping());
  SequenceHandle other = f.runner.StartSequence(stoppedFromOutside());
  f.app.Advance(0.05);  // three frames
  f.runner.StopSequence(other);
  int outerAtStop = outer;
  f.app.Advance(0.5);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, outerAtStop);
}

TEST(Sequence, WaitsDueInTheSameFrameResumeByDeadlineThenStartOrder) {
  Fixture f;
  std::vector<std::string> order;
  // The name is taken by value, so the coroutine frame holds its own copy after the caller's
  // temporary is gone.
  auto waiter = [&](std::string name, double s) -> Sequence {
    co_await Wait(s);
    order.push_back(name);
  };
  f.runner.StartSequence(waiter("late", 0.010));
  f.runner.StartSequence(waiter("first-started", 0.005));
  f.runner.StartSequence(waiter("second-started", 0.005));
  // "late" was started first but is due at 10 ms, after the two at 5 ms, so start order only
  // settles ties.
  f.app.RunFrame(SecondsToTicks(0.02));  // all three fall due in one frame
  EXPECT_EQ(order, (std::vector<std::string>{"first-started", "second-started", "late"}));
}

TEST(Sequence, AwaitingAnotherSequenceRunsItAsAStep) {
  Fixture f;
  std::vector<std::string> steps;
  auto child = [&]() -> Sequence {
    steps.push_back("child starts");
    co_await Wait(1);
    steps.push_back("child ends");
  };
  auto parent = [&]() -> Sequence {
    co_await child();
    steps.push_back("parent goes on");
    co_await Wait(1);
    steps.push_back("parent ends");
  };
  SequenceHandle h = f.runner.StartSequence(parent());
  EXPECT_EQ(steps.size(), 1u);
  f.app.Advance(1);
  // The child's end and the parent's next step fall in the same Advance, so the parent's own wait
  // counts from 1 second and ends at 2.
  EXPECT_EQ(steps, (std::vector<std::string>{"child starts", "child ends", "parent goes on"}));
  f.app.Advance(1);
  EXPECT_EQ(steps.back(), "parent ends");
  EXPECT_FALSE(h.IsRunning());
}

TEST(Sequence, UntilResumesInTheFirstLaterFrameThePredicateHolds) {
  Fixture f;
  bool ready = false, done = false;
  auto body = [&]() -> Sequence {
    co_await Until([&] { return ready; });
    done = true;
  };
  f.runner.StartSequence(body());
  f.app.Advance(0.5);
  EXPECT_FALSE(done);
  ready = true;
  f.app.Advance(1.0 / 60);
  EXPECT_TRUE(done);
}

TEST(Sequence, AnInactiveComponentStartsNothing) {
  Fixture f;
  f.view.SetActive(false);
  LogCapture log;
  Log::SetEchoToStderr(false);
  bool ran = false;
  auto body = [&]() -> Sequence {
    ran = true;
    co_return;
  };
  // Calling body() only creates the sequence; its code runs when StartSequence accepts it, which
  // is why ran stays false.
  EXPECT_FALSE(f.runner.StartSequence(body()).IsRunning());
  EXPECT_FALSE(ran);
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  Log::SetEchoToStderr(true);
}

TEST(Sequence, APredicateThatOwnsItsCapturesKeepsThemAliveExactlyOnce) {
  // The ways of owning a predicate that Until accepts: a named lambda, and a
  // temporary of a class with constructors (std::function) around one.
  for (bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped ? "std::function temporary" : "named lambda");
    Fixture f;
    auto shared = std::make_shared<int>(0);
    auto body = [&f, shared, wrapped]() -> Sequence {
      // This copy lives in the coroutine frame, ready holds another, and the std::function case
      // adds one more. All of them must be released exactly once when the body ends.
      std::shared_ptr<int> mine = shared;
      auto ready = [mine] { return *mine == 1; };
      if (wrapped)
        co_await Until(std::function<bool()>(ready));
      else
        co_await Until(ready);
    };
    f.runner.StartSequence(body());
    f.app.Advance(0.1);
    *shared = 1;
    f.app.Advance(0.1);
    // Only the test's own reference and the body's capture remain.
    EXPECT_EQ(shared.use_count(), 2);
  }
  // What Until refuses as a temporary: what the compiler would destroy twice.
  auto owning = [p = std::make_shared<int>(0)] { return *p > 0; };
  int n = 0;
  auto byReference = [&n] { return n > 0; };
  struct Aggregate {
    std::shared_ptr<int> p;
    bool operator()() const { return true; }
  };
  // Closures and aggregates that own something are refused as temporaries. A lambda holding only a
  // reference has nothing to release twice, and std::function has constructors of its own.
  static_assert(detail::kUnsafeAwaitTemporary<decltype(owning)>);
  static_assert(detail::kUnsafeAwaitTemporary<Aggregate>);
  static_assert(!detail::kUnsafeAwaitTemporary<decltype(byReference)>);
  static_assert(!detail::kUnsafeAwaitTemporary<std::function<bool()>>);
}

TEST(Sequence, AWaitConditionThatThrowsIsLoggedAndEndsOnlyItsOwnSequence) {
  Fixture f;
  QuietLog quiet;
  LogCapture log;
  bool other = false, after = false;
  auto bad = [&]() -> Sequence {
    // The return type is spelled out because a body that only throws would be deduced as void.
    co_await Until([]() -> bool { throw std::runtime_error("no reply yet"); });
    after = true;
  };
  auto good = [&]() -> Sequence {
    co_await NextFrame();
    other = true;
  };
  SequenceHandle h = f.runner.StartSequence(bad());
  // Started after the failing one, so it also shows that the runner carries on past the exception.
  f.runner.StartSequence(good());
  f.app.Advance(0.1);
  EXPECT_TRUE(other);
  EXPECT_FALSE(after);
  EXPECT_FALSE(h.IsRunning());
  // Several frames pass in 0.1 seconds, so a count of one means the failed condition is not tried
  // again.
  EXPECT_EQ(log.Count(LogLevel::Error, "A sequence's wait condition failed: no reply yet"), 1);
}
