#pragma once
// The server's notion of now. The world reads time only through a Clock, so tests can pin
// it and run a whole season by advancing it.
#include <atomic>
#include <cstdint>

namespace GameServer {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the Unix epoch, UTC.
  virtual int64_t Now() const = 0;
};

class SystemClock : public Clock {
 public:
  int64_t Now() const override;
};

// A clock that moves only when told to; safe to read from handler threads while a test
// sets or advances it.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t start) : now_(start) {}
  int64_t Now() const override { return now_.load(); }
  void Set(int64_t unixSeconds) { now_.store(unixSeconds); }
  void Advance(int64_t seconds) { now_.fetch_add(seconds); }

 private:
  std::atomic<int64_t> now_;
};

}  // namespace GameServer
