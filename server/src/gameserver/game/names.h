#pragma once
// The rules that every name a player chooses (a roster's, a wrestler's) shares: a fair
// length, and nothing invisible, so that no two names that look the same can both exist.
#include <string>

namespace GameServer {

// Refuses `name` (already trimmed) unless it has `minChars` to `maxChars` characters and
// holds no invisible or direction-changing character. `what` starts the messages: "A
// roster name" gives "A roster name has 3 to 24 characters.".
void RequireFairName(const std::string& name, int minChars, int maxChars, const std::string& what);

}  // namespace GameServer
