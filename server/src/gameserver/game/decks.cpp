/*
 * Keeps the rows of wrestler_move_cards, each of which ties one owned card to one wrestler in a
 * role. AssignToDeck and SetSpecialCard run RequireFits before they delete or insert, so a refused
 * card leaves the existing slots as they were. DealComputerDecks skips those checks and writes
 * through Place, because it hands out cards it has just created. LoadDeck reads the same rows back
 * into the form the simulation uses.
 */
#include "gameserver/game/decks.h"

#include <string>
#include <vector>

#include "gameserver/game/card_collection.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/http/refusal.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"

namespace GameServer {

// Rows arrive in slot id order, so the simulation sees the deck in the order it was assigned.
// Cards are appended to entrant.deck without clearing it, so the caller should pass an entrant
// whose deck is still empty.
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
    // Signature and finisher each have a single field, so a later row of the same role would
    // replace an earlier one. Any other role value lands in the deck.
    switch (q.Int(0)) {
      case kSignatureCard: entrant.signature = card; break;
      case kFinisherCard: entrant.finisher = card; break;
      default: entrant.deck.push_back(card); break;
    }
  }
}

namespace {

// Checks the card can go into a slot of `wrestlerId` as `role`. A card already in that
// very place passes, so that setting it again is harmless.
void RequireFits(Db& db, int64_t wrestlerId, DeckRole role, const OwnedCard& card) {
  if (role == kFinisherCard && card.kind != Catalogue::kFinisherMove)
    throw Refusal("Only a finisher card can be set as a finisher.");
  if (role == kSignatureCard && card.kind != Catalogue::kRegularMove)
    throw Refusal("A finisher card cannot be a signature: choose a regular move card.");
  if (role == kDeckCard && card.kind != Catalogue::kRegularMove)
    throw Refusal("A finisher card goes in the finisher slot, not in the deck.");
  // The kind checks above need no query, so a card of the wrong kind is refused before the
  // database is asked whether the card is free.
  RequireFreeCard(db, card);
  // Only deck rows count towards the limit; signature and finisher take up no deck room. The count
  // is taken before the insert, so a deck one short of kDeckMax still accepts a card and a deck at
  // kDeckMax refuses.
  if (role == kDeckCard &&
      db.ScalarInt(0, "SELECT COUNT(*) FROM wrestler_move_cards WHERE wrestler_id = ? AND role = ?", wrestlerId,
                   int(kDeckCard)) >= Rules::kDeckMax)
    throw Refusal("A deck holds at most " + std::to_string(Rules::kDeckMax) + " move cards. Remove one first.");
}

// Checks nothing itself: callers must have passed RequireFits first.
int64_t Insert(Db& db, int64_t wrestlerId, int64_t cardId, int role, int64_t now) {
  db.Do("INSERT INTO wrestler_move_cards (wrestler_id, user_move_card_id, role, created_at) VALUES (?, ?, ?, ?)",
        wrestlerId, cardId, role, now);
  return db.LastInsertId();
}

}  // namespace

int64_t AssignToDeck(Db& db, int64_t wrestlerId, const OwnedCard& card, int64_t now) {
  RequireFits(db, wrestlerId, kDeckCard, card);
  return Insert(db, wrestlerId, card.id, kDeckCard, now);
}

int64_t SetSpecialCard(Db& db, int64_t wrestlerId, DeckRole role, const OwnedCard& card, int64_t now) {
  const int64_t held = SpecialSlot(db, wrestlerId, role);
  // Setting the card that already fills the slot returns here, before any check or write, and the
  // slot keeps its id.
  if (held && db.ScalarInt(0, "SELECT user_move_card_id FROM wrestler_move_cards WHERE id = ?", held) == card.id)
    return held;
  RequireFits(db, wrestlerId, role, card);
  // The old slot goes only after the new card has passed its checks; deleting first could leave
  // the wrestler with neither card when the new one is refused.
  if (held) db.Do("DELETE FROM wrestler_move_cards WHERE id = ?", held);
  return Insert(db, wrestlerId, card.id, role, now);
}

int64_t RemoveFromDeck(Db& db, int64_t userId, int64_t wrestlerMoveCardId) {
  // The join yields 0 alike for an unknown slot, a slot on another player's wrestler and one on a
  // fired wrestler, so all three get the same refusal.
  const int64_t wrestlerId = db.ScalarInt(0,
                                          "SELECT d.wrestler_id FROM wrestler_move_cards d JOIN wrestlers w "
                                          "ON w.id = d.wrestler_id WHERE d.id = ? AND w.user_id = ? AND w.fired = 0",
                                          wrestlerMoveCardId, userId);
  if (!wrestlerId) throw Refusal("That move card is not with one of your wrestlers.");
  db.Do("DELETE FROM wrestler_move_cards WHERE id = ?", wrestlerMoveCardId);
  return wrestlerId;
}

// Only the slots are deleted; the cards themselves stay in user_move_cards.
void FreeCardsOf(Db& db, int64_t wrestlerId) { db.Do("DELETE FROM wrestler_move_cards WHERE wrestler_id = ?", wrestlerId); }

std::vector<int64_t> DeckSlots(Db& db, int64_t wrestlerId) {
  std::vector<int64_t> ids;
  auto q = db.Run("SELECT id FROM wrestler_move_cards WHERE wrestler_id = ? AND role = ? ORDER BY id", wrestlerId,
                  int(kDeckCard));
  while (q.Next()) ids.push_back(q.Int(0));
  return ids;
}

// Meant for the roles that hold one card. A deck has many rows, which a single id cannot stand
// for; use DeckSlots there.
int64_t SpecialSlot(Db& db, int64_t wrestlerId, DeckRole role) {
  return db.ScalarInt(0, "SELECT id FROM wrestler_move_cards WHERE wrestler_id = ? AND role = ?", wrestlerId, int(role));
}

namespace {

// Both bounds are included, and lo must not be above hi.
int Roll(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Catalogue move ids (from 1) of one kind, of one style or of any (style 0).
std::vector<int> Moves(int kind, int style) {
  std::vector<int> ids;
  // A move's id is its index plus one: the entry at index 0 has id 1.
  for (size_t i = 0; i < Catalogue::kMoves.size(); ++i)
    if (Catalogue::kMoves[i].kind == kind && (style == 0 || Catalogue::kMoves[i].style == style))
      ids.push_back(static_cast<int>(i) + 1);
  return ids;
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
  // The list is read in full before anything is dealt, since dealing inserts into the very table
  // the query tests with NOT EXISTS. That test also makes a second run pass over wrestlers who
  // already hold a card.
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
    // Needs a non-empty list: for 5 ids it rolls an index from 0 to 4.
    auto pick = [&](const std::vector<int>& from) { return from[static_cast<size_t>(Roll(rng, 0, int(from.size()) - 1))]; };
    // Mostly moves of its own style, with a couple borrowed from the others.
    for (int i = 0; i < Rules::kComputerDeckCards; ++i)
      Place(db, w.id, GiveRolledMoveCard(db, rng, w.userId, pick(i < Rules::kComputerDeckCards - 2 ? own : anyRegular), now),
            kDeckCard, now);
    Place(db, w.id, GiveRolledMoveCard(db, rng, w.userId, pick(own), now), kSignatureCard, now);
    // A style without finisher moves leaves the finisher slot unset, as pick cannot draw from an
    // empty list.
    if (!finishers.empty()) Place(db, w.id, GiveRolledMoveCard(db, rng, w.userId, pick(finishers), now), kFinisherCard, now);
  }
  return static_cast<int>(bare.size());
}

}  // namespace GameServer
