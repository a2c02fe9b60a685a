#pragma once
// The simulation's own random numbers: a fixed generator and fixed ways of drawing from it,
// so a seed gives the same match with every compiler and standard library (the standard
// distributions differ between libraries).
#include <cstdint>

namespace GameServer::Sim {

class SimRandom {
 public:
  explicit SimRandom(uint64_t seed) {
    // Spread the seed over the state so that nearby seeds start far apart.
    for (auto& word : state_) word = SplitMix(seed);
  }

  uint64_t Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }

  // In [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // True with probability p (p outside 0..1 acts as 0 or 1).
  bool Chance(double p) { return Unit() < p; }
  // In [0, n); 0 when n is 0.
  uint32_t Below(uint32_t n) { return n ? static_cast<uint32_t>((Next() >> 32) * n >> 32) : 0; }
  // In [lo, hi].
  double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  uint64_t state_[4];
};

}  // namespace GameServer::Sim
