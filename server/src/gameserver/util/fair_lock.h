#pragma once
// A lock that admits its waiters first come, first served. std::mutex lets whoever wakes
// first in, so under load some callers wait many turns while others wait none; here each
// waiter is handed the lock in the order it asked. BasicLockable (std::lock_guard works).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace GameServer {

class FairLock {
 public:
  void lock() {
    std::unique_lock<std::mutex> guard(mutex_);
    if (!held_ && waiters_.empty()) {
      held_ = true;
      return;
    }
    Waiter me;
    waiters_.push_back(&me);
    me.wake.wait(guard, [&] { return me.turn; });  // handed over: held_ stays true
  }

  // Callers waiting now (for tests).
  size_t Waiting() {
    std::lock_guard<std::mutex> guard(mutex_);
    return waiters_.size();
  }

  void unlock() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (waiters_.empty()) {
      held_ = false;
      return;
    }
    Waiter* next = waiters_.front();
    waiters_.pop_front();
    next->turn = true;
    next->wake.notify_one();
  }

 private:
  struct Waiter {
    std::condition_variable wake;
    bool turn = false;
  };
  std::mutex mutex_;
  std::deque<Waiter*> waiters_;
  bool held_ = false;
};

}  // namespace GameServer
