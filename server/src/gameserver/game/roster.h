#pragma once
// Looking up wrestlers for a call, with the ownership checks every roster call makes.
#include <cstdint>
#include <optional>
#include <string>

namespace GameServer {

class Db;

struct WrestlerRow {
  int64_t id = 0;
  int64_t userId = 0;  // 0: nobody's
  std::string name;
  bool named = false;
  bool retired = false;
  bool trainer = false;
  bool isPublic = false;
  int trainingFee = 0;
  int popularity = 0;
  int stats[4] = {};     // highflying, powerhouse, brawling, technical
  int ceilings[4] = {};
};

// A wrestler that has not been fired, or nothing.
std::optional<WrestlerRow> FindWrestler(Db& db, int64_t wrestlerId);
// The player's own wrestler; anything else (someone else's, fired, unknown) is refused
// with the same message, so ids of other rosters reveal nothing.
WrestlerRow RequireOwnWrestler(Db& db, int64_t userId, int64_t wrestlerId);
int ActiveRosterCount(Db& db, int64_t userId);
bool HoldsTitle(Db& db, int64_t wrestlerId);
bool HasUpcomingEntry(Db& db, int64_t wrestlerId);
bool IsComputerRoster(Db& db, int64_t userId);
// A LIKE pattern that finds `keyword` anywhere, with its wildcards escaped by '\'.
// Bind it as "LIKE ? || ''", not as a bare "LIKE ?": SQLite plans a bare bound pattern
// for its value, so the statement would be compiled again every time it is bound anew.
std::string ContainsPattern(const std::string& keyword);

}  // namespace GameServer
