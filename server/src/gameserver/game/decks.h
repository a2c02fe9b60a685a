#pragma once
// Decks: the move cards a wrestler takes into the ring. A player's card sits in at most
// one place: a wrestler's deck (up to Rules::kDeckMax cards), its signature (a regular
// card, Rules::kSignatureBonus more damage when played) or its finisher (a finisher card).
#include <cstdint>
#include <random>
#include <vector>

#include "gameserver/sim/match_sim.h"

namespace GameServer {

class Db;

enum DeckRole : int {
  kDeckCard = 0,
  kSignatureCard = 1,
  kFinisherCard = 2,
};

struct OwnedCard;

// A player's deck slots, each checked against the rules of one use at a time: the card
// is the player's own and free, a deck takes regular cards up to Rules::kDeckMax, a
// signature is a regular card and a finisher a finisher card. Each refuses with a
// message and changes nothing when a rule is broken; each returns the slot's id.
int64_t AssignToDeck(Db& db, int64_t wrestlerId, const OwnedCard& card, int64_t now);
// Sets the wrestler's signature (kSignatureCard) or finisher (kFinisherCard); the card it
// held before goes back to the collection. Setting the card already there changes nothing.
int64_t SetSpecialCard(Db& db, int64_t wrestlerId, DeckRole role, const OwnedCard& card, int64_t now);
// Takes a slot of one of the player's wrestlers off it; returns that wrestler's id.
int64_t RemoveFromDeck(Db& db, int64_t userId, int64_t wrestlerMoveCardId);
// Frees every card of a wrestler that leaves for good (fired).
void FreeCardsOf(Db& db, int64_t wrestlerId);

// The slot ids of the wrestler's deck, in the order assigned; its signature's or
// finisher's slot id (0 when there is none).
std::vector<int64_t> DeckSlots(Db& db, int64_t wrestlerId);
int64_t SpecialSlot(Db& db, int64_t wrestlerId, DeckRole role);

// The wrestler's cards as the simulation takes them. An empty deck is fine: the
// simulation then fights with the catalogue's moves of the wrestler's style.
void LoadDeck(Db& db, int64_t wrestlerId, Sim::SimEntrant& entrant);

// Gives every active computer-run wrestler without a card a deck of its style, a
// signature and a finisher, owned by its roster. Returns how many wrestlers got one.
int DealComputerDecks(Db& db, std::mt19937_64& rng, int64_t now);

}  // namespace GameServer
