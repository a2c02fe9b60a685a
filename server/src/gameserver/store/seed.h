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

}  // namespace GameServer
