#pragma once

#include <cstddef>
#include <deque>

#include "core/random.h"

namespace kaldren {

// For replays and tests: numbers queued by a script come first, then the wrapped generator.
// Kept in its own file so the game binary, which never scripts chance, does not carry it.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(Random& fallback) : fallback_(fallback) {}
  void queue(double value) { queued_.push_back(value); }
  void clearQueue() { queued_.clear(); }
  std::size_t queued() const { return queued_.size(); }
  double next() override;
  void reseedFromClock() override { fallback_.reseedFromClock(); }

 private:
  Random& fallback_;
  std::deque<double> queued_;
};

}  // namespace kaldren
