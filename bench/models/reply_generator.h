#pragma once
// Realistic roster replies for the model benchmark: a "wrestlers" list of
// roster records, each wrestler with its avatar, statistics, owner, season
// records and match results whose matches carry entrants and a match script
// (a JSON text inside a string), as the server sends them.
#include <cstddef>
#include <cstdint>
#include <string>

// Adds wrestlers until the reply reaches at least `targetBytes`. The same
// seed gives the same text.
std::string MakeRosterReply(size_t targetBytes, uint32_t seed = 1);
