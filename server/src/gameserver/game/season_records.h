#pragma once
// The season records of wrestlers and of the players who own them: matches, wins, losses
// and earnings per season. The profile, the wrestler card and the standings read them.
#include <cstdint>

namespace GameServer {

class Db;

// Counts one fought match for the wrestler and, when `userId` is not 0, for its owner.
void AddMatchToRecords(Db& db, int season, int64_t wrestlerId, int64_t userId, bool won, int64_t earnings);

}  // namespace GameServer
