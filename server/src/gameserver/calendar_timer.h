#pragma once
// Keeps the show calendar moving while no call comes in: a thread that wakes every few
// seconds, takes the world's lock and catches the calendar up to the world's clock.
// Stops (and joins) when destroyed.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace GameServer {

class World;

class CalendarTimer {
 public:
  CalendarTimer(World& world, std::chrono::milliseconds period);
  ~CalendarTimer();
  CalendarTimer(const CalendarTimer&) = delete;
  CalendarTimer& operator=(const CalendarTimer&) = delete;

 private:
  void Loop();

  World& world_;
  std::chrono::milliseconds period_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace GameServer
