/*
 * Runs a thread that alternates a timed wait with one catch-up, until the destructor sets
 * stopping_, wakes it and joins.
 */
#include "gameserver/calendar_timer.h"

#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/world.h"

namespace GameServer {

CalendarTimer::CalendarTimer(World& world, std::chrono::milliseconds period)
    : world_(world), period_(period), thread_([this] { Loop(); }) {}

CalendarTimer::~CalendarTimer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void CalendarTimer::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, period_, [this] { return stopping_; })) {
    // mutex_ is free during the catch-up, so the destructor can set stopping_ without waiting for
    // the world's lock.
    lock.unlock();
    {
      std::lock_guard<std::mutex> worldLock(world_.Lock());
      CatchUpCalendarQuietly(world_, world_.Now());
    }
    lock.lock();
  }
}

}  // namespace GameServer
