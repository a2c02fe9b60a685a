#pragma once
// The real clock for the player's main loop: monotonic, in engine ticks since
// the first call. Tests never use it; they drive App::Advance instead.
#include <chrono>

#include "platform/ticks.h"

inline Ticks MonotonicTicks() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}
