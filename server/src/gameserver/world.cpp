/*
 * Opens the world and brings it to a playable state, then hands out read connections and random
 * numbers. The constructor's steps build on one another: schema, first seed, calendar, then
 * catalogue, decks and history in one transaction. Idle readers wait in a pool under its own
 * mutex, apart from the world's lock.
 */
#include "gameserver/world.h"

#include "gameserver/game/decks.h"
#include "gameserver/game/world_history.h"
#include "gameserver/rules.h"
#include "gameserver/store/checkpointer.h"
#include "gameserver/store/schema.h"
#include "gameserver/store/seed.h"

namespace GameServer {

World::World(WorldOptions options)
    : dbPath_(options.dbPath),
      clock_(options.clock ? options.clock : std::make_shared<SystemClock>()),
      file_(std::make_unique<WorldFile>(options.dbPath)),
      db_(std::make_unique<Db>(options.dbPath)),
      seedBase_(options.rngSeed ? *options.rngSeed : (uint64_t(std::random_device{}()) << 32 | std::random_device{}())),
      rng_(seedBase_) {
  // The schema must stand before anything is read or seeded, and seeding must come before the
  // calendar, whose beginning is read from world_meta.
  MigrateSchema(*db_);
  int64_t now = clock_->Now();
  SeedWorldIfEmpty(*db_, now);
  calendar_ = Calendar(db_->ScalarInt(0, "SELECT beginning FROM world_meta WHERE id = 1"));
  Transaction tx(*db_);
  SyncShowCatalogue(*db_);
  // The fixed seed keeps the dealing apart from rng_ and from the seed in the options.
  std::mt19937_64 deckRng(Rules::kWorldSeed);
  DealComputerDecks(*db_, deckRng, now);
  PlayWorldHistoryOnce(*db_, calendar_, now);
  tx.Commit();
  if (!dbPath_.empty() && dbPath_ != ":memory:") checkpointer_ = std::make_unique<Checkpointer>(dbPath_, *db_);
}

// Defined here because the header only declares Checkpointer, and unique_ptr needs the full type
// to delete it.
World::~World() = default;

std::unique_ptr<Db> World::TakeReader() {
  if (dbPath_.empty() || dbPath_ == ":memory:") return nullptr;
  {
    std::lock_guard<std::mutex> lock(readersMutex_);
    if (!readers_.empty()) {
      auto reader = std::move(readers_.back());
      readers_.pop_back();
      return reader;
    }
  }
  // The pool's mutex is already released, so opening a connection does not hold up other threads.
  return std::make_unique<Db>(dbPath_, DbMode::ReadOnly);
}

void World::GiveReader(std::unique_ptr<Db> reader) {
  std::lock_guard<std::mutex> lock(readersMutex_);
  readers_.push_back(std::move(reader));
}

// Readers on loan are not in the pool and so are not counted.
int World::Reprepares() {
  int total = db_->Reprepares();
  std::lock_guard<std::mutex> lock(readersMutex_);
  for (const auto& reader : readers_) total += reader->Reprepares();
  return total;
}

int World::RandomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

}  // namespace GameServer
