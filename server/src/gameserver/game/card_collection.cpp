/*
 * Creates, looks up and guards players' move cards. Starter, rolled and pack cards all end in
 * GiveMoveCard, which writes the row; they differ in how move and damage are picked.
 * RequireOwnCard loads the OwnedCard that RequireFreeCard then checks against the decks, while
 * MergedDamage is plain arithmetic without the database.
 */
#include "gameserver/game/card_collection.h"

#include <algorithm>

#include "gameserver/game/catalogue.h"
#include "gameserver/http/refusal.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"

namespace GameServer {

namespace {

// An id outside the catalogue throws std::out_of_range; 0 does too, as -1 turns into a huge
// size_t.
const Catalogue::Move& MoveOf(int moveId) { return Catalogue::kMoves.at(static_cast<size_t>(moveId - 1)); }

int Roll(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Catalogue move ids (from 1) of one kind.
std::vector<int> MovesOfKind(int kind) {
  std::vector<int> ids;
  for (size_t i = 0; i < Catalogue::kMoves.size(); ++i)
    if (Catalogue::kMoves[i].kind == kind) ids.push_back(static_cast<int>(i) + 1);
  return ids;
}

}  // namespace

int64_t GiveMoveCard(Db& db, int64_t userId, int moveId, int damage, int64_t now) {
  db.Do("INSERT INTO user_move_cards (user_id, move_card_id, damage, created_at) VALUES (?, ?, ?, ?)", userId, moveId,
        damage, now);
  return db.LastInsertId();
}

int64_t GiveRolledMoveCard(Db& db, std::mt19937_64& rng, int64_t userId, int moveId, int64_t now) {
  const auto& m = MoveOf(moveId);
  return GiveMoveCard(db, userId, moveId, Roll(rng, m.minDamage, m.maxDamage), now);
}

std::vector<int64_t> GrantStarterSet(Db& db, int64_t userId, int64_t now) {
  std::vector<int64_t> ids;
  for (int moveId : Catalogue::kStarterMoves) ids.push_back(GiveMoveCard(db, userId, moveId, MoveOf(moveId).minDamage, now));
  return ids;
}

std::vector<int64_t> OpenMoveCardPack(Db& db, std::mt19937_64& rng, int64_t userId, int64_t now) {
  // Built on the first call and kept, since the catalogue is constant.
  static const std::vector<int> regulars = MovesOfKind(Catalogue::kRegularMove);
  static const std::vector<int> finishers = MovesOfKind(Catalogue::kFinisherMove);
  std::vector<int64_t> ids;
  for (int i = 0; i < Rules::kMoveCardPackSize; ++i) {
    // The draws follow a fixed order: the kind, then an even pick within that kind, then the
    // damage. Reordering them changes what a seeded rng yields.
    const std::vector<int>& from = Roll(rng, 1, Rules::kPackFinisherOneIn) == 1 ? finishers : regulars;
    ids.push_back(GiveRolledMoveCard(db, rng, userId, from[static_cast<size_t>(Roll(rng, 0, int(from.size()) - 1))], now));
  }
  return ids;
}

OwnedCard RequireOwnCard(Db& db, int64_t userId, int64_t userMoveCardId) {
  // Ownership is part of the query, so a foreign card and a missing one both give no row and the
  // same refusal.
  auto q = db.Run("SELECT c.id, c.move_card_id, m.move_card_type_id, c.damage, m.max_damage, m.name "
                  "FROM user_move_cards c JOIN move_cards m ON m.id = c.move_card_id WHERE c.id = ? AND c.user_id = ?",
                  userMoveCardId, userId);
  if (!q.Next()) throw Refusal("That move card is not in your collection.");
  OwnedCard card;
  card.id = q.Int(0);
  card.moveId = static_cast<int>(q.Int(1));
  card.kind = static_cast<int>(q.Int(2));
  card.damage = static_cast<int>(q.Int(3));
  card.maxDamage = static_cast<int>(q.Int(4));
  card.moveName = q.Text(5);
  return card;
}

std::string CardInUseBy(Db& db, int64_t userMoveCardId) {
  auto q = db.Run("SELECT w.name FROM wrestler_move_cards d JOIN wrestlers w ON w.id = d.wrestler_id "
                  "WHERE d.user_move_card_id = ?",
                  userMoveCardId);
  return q.Next() ? q.Text(0) : std::string();
}

void RequireFreeCard(Db& db, const OwnedCard& card) {
  std::string holder = CardInUseBy(db, card.id);
  if (!holder.empty())
    throw Refusal("Your " + card.moveName + " card is in use by " + holder + ". Remove it from their cards first.");
}

int MergedDamage(int a, int b, int maxDamage) {
  const int stronger = std::max(a, b), weaker = std::min(a, b);
  // Adding 99 rounds the percentage up. If it were 25, a weaker card of 10 would add (250 + 99) /
  // 100 = 3. The outer max adds at least 1.
  const int added = std::max(1, (weaker * Rules::kMergeAddsPercentOfWeaker + 99) / 100);
  // The cap is applied last, so it wins even over that least gain.
  return std::min(maxDamage, stronger + added);
}

}  // namespace GameServer
