#include "gameserver/world.h"

#include "gameserver/store/schema.h"
#include "gameserver/store/seed.h"

namespace GameServer {

World::World(WorldOptions options)
    : clock_(options.clock ? options.clock : std::make_shared<SystemClock>()),
      file_(std::make_unique<WorldFile>(options.dbPath)),
      db_(std::make_unique<Db>(options.dbPath)),
      rng_(options.rngSeed ? *options.rngSeed : std::random_device{}()) {
  MigrateSchema(*db_);
  SeedWorldIfEmpty(*db_, clock_->Now());
  calendar_ = Calendar(db_->ScalarInt(0, "SELECT beginning FROM world_meta WHERE id = 1"));
}

int World::RandomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

}  // namespace GameServer
