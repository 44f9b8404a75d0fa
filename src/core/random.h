#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace kaldren {

// The game's one source of chance. Rules take it as an argument so tests can script it.
class Random {
 public:
  virtual ~Random() = default;
  // A uniform number in [0, 1).
  virtual double next() = 0;
  // Starts the sequence afresh from the clock (or, in replays, from a fixed seed).
  virtual void reseedFromClock() = 0;
};

// A whole number from 1 to n: the integer part of (next() * n + 1).
int rollInt(Random& random, int n);
// A whole number from 0 to n - 1: the integer part of next() * n.
int rollFromZero(Random& random, int n);

// The generator the game plays with. With a fixed seed every clock reseed becomes
// deterministic (the n-th reseed uses seed + n), which replays and benchmarks rely on.
class GameRandom : public Random {
 public:
  explicit GameRandom(std::optional<std::uint64_t> fixedSeed = std::nullopt);
  double next() override;
  void reseedFromClock() override;

 private:
  std::optional<std::uint64_t> fixedSeed_;
  std::uint64_t reseeds_ = 0;
  std::mt19937_64 engine_;
};

}  // namespace kaldren
