#pragma once
// What holds in every world after any calls at all, whatever they were: each coin
// balance is the sum of its coin transactions, no balance is negative, no player's
// roster holds more active wrestlers than the limit, move cards sit only with their own
// roster's wrestlers in decks within the limit (signatures regular, finishers finishers),
// and every wrestler wears gear of its own family. The server fuzzer checks it after
// every input; anything that drives many calls (a load check) can do the same.
#include <string>
#include <vector>

namespace GameServer {

class Db;

// One line per broken invariant, naming the rows (a few of each kind); empty when the
// world is sound. Only reads; call it with the world's lock held, outside a call.
std::vector<std::string> BrokenInvariants(Db& db);

}  // namespace GameServer
