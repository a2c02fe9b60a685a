#pragma once
// Engine time is counted in whole microsecond ticks so that chained waits add
// up exactly (1.5 + 1.5 + 1.5 + 0.5 s is 5 000 000 ticks, not 4.9999...).
#include <cmath>
#include <cstdint>

using Ticks = int64_t;
constexpr Ticks kTicksPerSecond = 1'000'000;

inline Ticks SecondsToTicks(double seconds) {
  return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}
inline double TicksToSeconds(Ticks ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}
