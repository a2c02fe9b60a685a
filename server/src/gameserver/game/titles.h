#pragma once
// The two titles: who holds them, the world title's number-one contender, and what a
// title match does to the history (a new reign that starts with the match that won it,
// or one more defence for the reign that lasts).
#include <cstdint>

namespace GameServer {

class Db;

// The holder of `title` (Catalogue::kWorldTitle or kBattleTitle); 0 while vacant.
int64_t CurrentChampion(Db& db, int title);
// 0 when nobody is the world title's number-one contender.
int64_t WorldContender(Db& db);
void SetWorldContender(Db& db, int64_t wrestlerId);  // 0 clears it

struct TitleOutcome {
  bool changedHands = false;
  int64_t previousChampion = 0;  // 0 when the title was vacant
  int defenses = 0;              // of the reign that goes on, after this match
};
// Settles a title match fought at `when`: a winner other than the champion ends the
// reign and starts one of its own whose match_id is `matchId`; the champion keeping the
// title adds a defence.
TitleOutcome SettleTitleMatch(Db& db, int title, int64_t matchId, int64_t winnerId, int64_t when);

}  // namespace GameServer
