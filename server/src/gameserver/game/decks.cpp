#include "gameserver/game/decks.h"

#include <vector>

#include "gameserver/game/catalogue.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"

namespace GameServer {

void LoadDeck(Db& db, int64_t wrestlerId, Sim::SimEntrant& entrant) {
  auto q = db.Run("SELECT d.role, c.id, c.move_card_id, c.damage, m.move_card_type_id, m.max_damage "
                  "FROM wrestler_move_cards d JOIN user_move_cards c ON c.id = d.user_move_card_id "
                  "JOIN move_cards m ON m.id = c.move_card_id WHERE d.wrestler_id = ? ORDER BY d.id",
                  wrestlerId);
  while (q.Next()) {
    Sim::SimCard card;
    card.cardId = q.Int(1);
    card.moveId = static_cast<int>(q.Int(2));
    card.damage = static_cast<int>(q.Int(3));
    card.kind = static_cast<int>(q.Int(4));
    card.maxDamage = static_cast<int>(q.Int(5));
    switch (q.Int(0)) {
      case kSignatureCard: entrant.signature = card; break;
      case kFinisherCard: entrant.finisher = card; break;
      default: entrant.deck.push_back(card); break;
    }
  }
}

namespace {

int Roll(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Catalogue move ids (from 1) of one kind, of one style or of any (style 0).
std::vector<int> Moves(int kind, int style) {
  std::vector<int> ids;
  for (size_t i = 0; i < Catalogue::kMoves.size(); ++i)
    if (Catalogue::kMoves[i].kind == kind && (style == 0 || Catalogue::kMoves[i].style == style))
      ids.push_back(static_cast<int>(i) + 1);
  return ids;
}

int64_t GiveCard(Db& db, std::mt19937_64& rng, int64_t userId, int moveId, int64_t now) {
  const auto& m = Catalogue::kMoves[static_cast<size_t>(moveId - 1)];
  db.Do("INSERT INTO user_move_cards (user_id, move_card_id, damage, created_at) VALUES (?, ?, ?, ?)", userId, moveId,
        Roll(rng, m.minDamage, m.maxDamage), now);
  return db.LastInsertId();
}

void Place(Db& db, int64_t wrestlerId, int64_t cardId, int role, int64_t now) {
  db.Do("INSERT INTO wrestler_move_cards (wrestler_id, user_move_card_id, role, created_at) VALUES (?, ?, ?, ?)",
        wrestlerId, cardId, role, now);
}

}  // namespace

int DealComputerDecks(Db& db, std::mt19937_64& rng, int64_t now) {
  struct Bare {
    int64_t id, userId;
    int style;
  };
  std::vector<Bare> bare;
  {
    auto q = db.Run("SELECT w.id, w.user_id, w.wrestler_type_id FROM wrestlers w JOIN users u ON u.id = w.user_id "
                    "WHERE u.is_computer = 1 AND w.retired = 0 AND w.fired = 0 AND NOT EXISTS "
                    "(SELECT 1 FROM wrestler_move_cards d WHERE d.wrestler_id = w.id) ORDER BY w.id");
    while (q.Next()) bare.push_back({q.Int(0), q.Int(1), static_cast<int>(q.Int(2))});
  }
  const std::vector<int> anyRegular = Moves(Catalogue::kRegularMove, 0);
  for (const auto& w : bare) {
    const std::vector<int> own = Moves(Catalogue::kRegularMove, w.style);
    const std::vector<int> finishers = Moves(Catalogue::kFinisherMove, w.style);
    auto pick = [&](const std::vector<int>& from) { return from[static_cast<size_t>(Roll(rng, 0, int(from.size()) - 1))]; };
    // Mostly moves of its own style, with a couple borrowed from the others.
    for (int i = 0; i < Rules::kComputerDeckCards; ++i)
      Place(db, w.id, GiveCard(db, rng, w.userId, pick(i < Rules::kComputerDeckCards - 2 ? own : anyRegular), now),
            kDeckCard, now);
    Place(db, w.id, GiveCard(db, rng, w.userId, pick(own), now), kSignatureCard, now);
    if (!finishers.empty()) Place(db, w.id, GiveCard(db, rng, w.userId, pick(finishers), now), kFinisherCard, now);
  }
  return static_cast<int>(bare.size());
}

}  // namespace GameServer
