#pragma once
// The world a server starts with: styles, bodies, gear and gear packs, the move-card
// catalogue, shows with their match types, computer-run rosters and their wrestlers, and
// both titles with champions and histories. Seeded once, in one transaction, from a fixed
// random seed so every fresh world is the same.
#include <cstdint>

namespace GameServer {

class Db;

// Does nothing when the world has been seeded before.
void SeedWorldIfEmpty(Db& db, int64_t now);
// Brings the stored match types, shows and show slots in line with the catalogue: new
// ones are added and changed ones updated in place (ids are catalogue positions, so a
// stored match keeps its kind). Runs at every start, inside the caller's transaction.
void SyncShowCatalogue(Db& db);

}  // namespace GameServer
