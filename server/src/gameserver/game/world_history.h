#pragma once
// A world that has no past gets one: the card slots just before its first start are
// played, and each title's current reign gets the match that won it (the previous
// champion beaten on a big show at the reign's start), so a new world already has recent
// shows, results, replayable matches and reigns whose match can be watched. Played once;
// every fresh world plays the same history.
#include <cstdint>

namespace GameServer {

class Calendar;
class Db;

// Does nothing for a world that has played its history. Inside the caller's transaction.
void PlayWorldHistoryOnce(Db& db, const Calendar& calendar, int64_t now);

}  // namespace GameServer
