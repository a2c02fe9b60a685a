#include "gameserver/world.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "gameserver/game/decks.h"
#include "gameserver/game/world_history.h"
#include "gameserver/rules.h"
#include "gameserver/store/schema.h"
#include "gameserver/store/seed.h"

namespace GameServer {

namespace {

// The world file holds the players' (hashed) secrets: its folder is made private and the
// file is created readable by its owner only, before SQLite opens it.
const std::string& PrepareDbFile(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !std::filesystem::exists(parent)) {
    std::filesystem::create_directories(parent);
    std::filesystem::permissions(parent, std::filesystem::perms::owner_all);
  }
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  return path;
}

}  // namespace

World::World(WorldOptions options)
    : clock_(options.clock ? options.clock : std::make_shared<SystemClock>()),
      db_(std::make_unique<Db>(PrepareDbFile(options.dbPath))),
      seedBase_(options.rngSeed ? *options.rngSeed : (uint64_t(std::random_device{}()) << 32 | std::random_device{}())),
      rng_(seedBase_) {
  MigrateSchema(*db_);
  int64_t now = clock_->Now();
  SeedWorldIfEmpty(*db_, now);
  calendar_ = Calendar(db_->ScalarInt(0, "SELECT beginning FROM world_meta WHERE id = 1"));
  Transaction tx(*db_);
  SyncShowCatalogue(*db_);
  std::mt19937_64 deckRng(Rules::kWorldSeed);
  DealComputerDecks(*db_, deckRng, now);
  PlayWorldHistoryOnce(*db_, calendar_, now);
  tx.Commit();
}

int World::RandomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

}  // namespace GameServer
