#pragma once
// What drawing and running show cards work with: the database (inside the caller's
// transaction), the season calendar, and the world's seed. Every random choice of a card
// or a match comes from a generator seeded by the world's seed, the card's show time and
// the slot's position, so an outcome depends neither on when the calendar got to it (and
// so which ids things got) nor on what other calls drew from the world's own generator.
#include <cstdint>

namespace GameServer {

class Calendar;
class Db;

struct ShowContext {
  Db& db;
  const Calendar& calendar;
  uint64_t seedBase;
};

// What a seed is for, so a card's draw and a match's simulation never share a stream.
enum class SeedUse : uint64_t { Draw = 1, Match = 2, Aftermath = 3 };

// One key per slot of a card: cards never share a show time.
inline uint64_t CardSeedKey(int64_t showDate, int position) {
  return static_cast<uint64_t>(showDate) * 16 + static_cast<uint64_t>(position);
}

inline uint64_t DerivedSeed(uint64_t base, SeedUse use, uint64_t id) {
  uint64_t z = base ^ (static_cast<uint64_t>(use) * 0x9e3779b97f4a7c15ULL) ^ (id * 0xbf58476d1ce4e5b9ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace GameServer
