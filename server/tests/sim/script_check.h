#pragma once
// Reads a match script back through the client's models, the way the match player gets it,
// and checks everything the player and the rules of the match need of it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ptr.h"

namespace Models {
class MatchReplay;
}

namespace SimCheck {

// The replay text the server would send: entrants (wrestlers with only their ids), the show
// slot's win condition, the move cards (only their ids) and the script as a JSON string.
std::string ReplayJson(const std::vector<int64_t>& wrestlerIds, int winCondition, const std::vector<int>& moveCardIds,
                       const std::string& script);

// Builds the replay with the client's models; null (with the reason in `why`) when it does not build.
Ptr<Models::MatchReplay> ReadReplay(const std::string& replayJson, std::string& why);

// The first broken rule of the replay's script, or "" when it keeps them all. `moveCardIds`
// must be exactly the cards the script names.
std::string FirstBrokenRule(const Models::MatchReplay& replay);

}  // namespace SimCheck
