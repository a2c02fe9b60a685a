#pragma once
// A player's move cards: copies of catalogue moves, each with its own damage. Cards come
// from the starter set, packs, training and merges, and leave by merging and selling; a
// card in use (in a deck, or as a signature or finisher) can do neither.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace GameServer {

class Db;

// Writes one card of catalogue move `moveId` for the player and returns its id.
int64_t GiveMoveCard(Db& db, int64_t userId, int moveId, int damage, int64_t now);
// A card of `moveId` with a damage rolled within the move's range.
int64_t GiveRolledMoveCard(Db& db, std::mt19937_64& rng, int64_t userId, int moveId, int64_t now);

// The cards every new roster starts with (Catalogue::kStarterMoves). No coins change
// hands. Returns their ids.
std::vector<int64_t> GrantStarterSet(Db& db, int64_t userId, int64_t now);

// A pack's cards: Rules::kMoveCardPackSize rolled cards, a finisher one time in
// Rules::kPackFinisherOneIn. Returns their ids.
std::vector<int64_t> OpenMoveCardPack(Db& db, std::mt19937_64& rng, int64_t userId, int64_t now);

struct OwnedCard {
  int64_t id = 0;
  int moveId = 0;
  int kind = 0;  // Catalogue::kRegularMove or kFinisherMove
  int damage = 0;
  int maxDamage = 0;
  std::string moveName;
};
// The player's own card; anyone else's (or no such card) is refused with one message, so
// ids of other collections reveal nothing.
OwnedCard RequireOwnCard(Db& db, int64_t userId, int64_t userMoveCardId);
// The name of the wrestler the card is in use with, or empty when it is free.
std::string CardInUseBy(Db& db, int64_t userMoveCardId);
// Refuses a card in use, saying with whom, so the player knows where to free it.
void RequireFreeCard(Db& db, const OwnedCard& card);

// The damage of the card a merge of copies of one move with `a` and `b` damage gives:
// more than either, never above `maxDamage`.
int MergedDamage(int a, int b, int maxDamage);

}  // namespace GameServer
