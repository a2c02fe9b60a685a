#pragma once
// Decks: the move cards a wrestler takes into the ring. A player's card sits in at most
// one place: a wrestler's deck (up to Rules::kDeckMax cards), its signature (a regular
// card, Rules::kSignatureBonus more damage when played) or its finisher (a finisher card).
#include <cstdint>
#include <random>

#include "gameserver/sim/match_sim.h"

namespace GameServer {

class Db;

enum DeckRole : int {
  kDeckCard = 0,
  kSignatureCard = 1,
  kFinisherCard = 2,
};

// The wrestler's cards as the simulation takes them. An empty deck is fine: the
// simulation then fights with the catalogue's moves of the wrestler's style.
void LoadDeck(Db& db, int64_t wrestlerId, Sim::SimEntrant& entrant);

// Gives every active computer-run wrestler without a card a deck of its style, a
// signature and a finisher, owned by its roster. Returns how many wrestlers got one.
int DealComputerDecks(Db& db, std::mt19937_64& rng, int64_t now);

}  // namespace GameServer
