#pragma once
// The game world: its database, its clock, its randomness and the lock that serialises
// every handler. Whoever holds Lock() may use db() and rng(); nothing else touches them.
#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "gameserver/calendar.h"
#include "gameserver/clock.h"
#include "gameserver/store/db.h"
#include "gameserver/store/world_file.h"
#include "gameserver/util/fair_lock.h"

namespace GameServer {

class Checkpointer;

struct WorldOptions {
  std::string dbPath;
  std::shared_ptr<Clock> clock;      // null: the system clock
  std::optional<uint64_t> rngSeed;   // fixed in tests so outcomes can be replayed
};

class World {
 public:
  // Opens (or creates) the database, migrates it, seeds it on first start and brings it
  // up to what this server plays with (the show catalogue, computer decks, a history).
  // Throws WorldInUse when another program has the same world open; ":memory:" is a
  // world that lives in memory only.
  explicit World(WorldOptions options);
  ~World();

  std::mutex& Lock() { return mutex_; }
  // Calls queue here, first come first served, before they take Lock(); the few other
  // users of the world (the calendar timer, tests) take Lock() alone.
  FairLock& CallQueue() { return callQueue_; }
  Db& db() { return *db_; }
  int64_t Now() const { return clock_->Now(); }
  const Calendar& calendar() const { return calendar_; }
  std::mt19937_64& rng() { return rng_; }
  // The seed every card's draw and every match's simulation derive theirs from.
  uint64_t SeedBase() const { return seedBase_; }
  // Until when the show calendar has nothing to do (set by its catch-up, under the lock):
  // a read before then need not take the lock to catch the calendar up.
  int64_t CalendarQuietUntil() const { return calendarQuietUntil_.load(std::memory_order_acquire); }
  void SetCalendarQuietUntil(int64_t t) { calendarQuietUntil_.store(t, std::memory_order_release); }
  // A connection for a call that only reads, used without the lock beside the writer
  // (a few are kept, one per thread that reads at once); null when the world lives in
  // memory, whose only connection is db(). Give it back when done.
  std::unique_ptr<Db> TakeReader();
  void GiveReader(std::unique_ptr<Db> reader);
  // Db::Reprepares over the writer's connection and the idle readers; the caller holds
  // Lock().
  int Reprepares();
  // A uniformly drawn whole number in [lo, hi].
  int RandomInt(int lo, int hi);

 private:
  std::string dbPath_;
  std::atomic<int64_t> calendarQuietUntil_{INT64_MIN};
  std::mutex readersMutex_;
  FairLock callQueue_;
  std::mutex mutex_;
  std::shared_ptr<Clock> clock_;
  std::unique_ptr<WorldFile> file_;  // before db_: made ready and locked before it opens
  std::unique_ptr<Db> db_;
  std::unique_ptr<Checkpointer> checkpointer_;  // after db_: stops before it closes
  std::vector<std::unique_ptr<Db>> readers_;    // closed before the writer, which closes last
  Calendar calendar_{0};
  uint64_t seedBase_;
  std::mt19937_64 rng_;
};

}  // namespace GameServer
