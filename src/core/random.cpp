/*
 * Turns a 64-bit Mersenne Twister into uniform doubles and integer rolls; the constructor's own
 * reseed already counts, so a fixed seed S is first used as S itself.
 */
#include "core/random.h"

#include <chrono>
#include <cmath>

namespace kaldren {

int rollInt(Random& random, int n) {
  // With n 6, next() 0.999 gives floor(6.994) = 6 and 0.0 gives 1.
  return static_cast<int>(std::floor(random.next() * n + 1));
}

int rollFromZero(Random& random, int n) {
  return static_cast<int>(std::floor(random.next() * n));
}

GameRandom::GameRandom(std::optional<std::uint64_t> fixedSeed) : fixedSeed_(fixedSeed) {
  reseedFromClock();
}

double GameRandom::next() {
  // 53 random bits scaled into [0, 1); never returns 1.0.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void GameRandom::reseedFromClock() {
  if (fixedSeed_) {
    engine_.seed(*fixedSeed_ + reseeds_++);
    return;
  }
  engine_.seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace kaldren
