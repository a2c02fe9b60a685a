// The writers' queue admits its waiters in the order they came.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "gameserver/util/fair_lock.h"

namespace ServerTest {
namespace {

TEST(FairLock, WaitersAreAdmittedFirstComeFirstServed) {
  GameServer::FairLock lock;
  std::mutex orderMutex;
  std::vector<int> order;
  lock.lock();
  std::vector<std::thread> waiters;
  constexpr int kWaiters = 8;
  for (int i = 0; i < kWaiters; ++i) {
    waiters.emplace_back([&, i] {
      std::lock_guard<GameServer::FairLock> turn(lock);
      std::lock_guard<std::mutex> g(orderMutex);
      order.push_back(i);
    });
    // Each one queued before the next comes.
    while (lock.Waiting() < static_cast<size_t>(i + 1)) std::this_thread::yield();
  }
  lock.unlock();
  for (auto& t : waiters) t.join();
  std::vector<int> expected;
  for (int i = 0; i < kWaiters; ++i) expected.push_back(i);
  EXPECT_EQ(order, expected);
  // Free again: taken at once.
  EXPECT_EQ(lock.Waiting(), 0u);
  lock.lock();
  lock.unlock();
}

}  // namespace
}  // namespace ServerTest
