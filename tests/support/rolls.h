#pragma once

#include <cstddef>

#include "core/scripted_random.h"

namespace kaldren::test_support {

// Scripted draws for rules tests: one(v, n) makes rollInt(random, n) give v; zero(v, n) makes
// the integer part of next() * n give v. After the queue, a fixed-seed generator goes on.
class Rolls {
 public:
  Rolls() : fallback_(1), random_(fallback_) {}
  Rolls& one(int value, int n) {
    random_.queue((value - 0.5) / n);
    return *this;
  }
  Rolls& zero(int value, int n) {
    random_.queue((value + 0.5) / n);
    return *this;
  }
  // A draw given as it is, for the edges of a rule.
  Rolls& draw(double value) {
    random_.queue(value);
    return *this;
  }
  ScriptedRandom& random() { return random_; }
  std::size_t left() const { return random_.queued(); }

 private:
  GameRandom fallback_;
  ScriptedRandom random_;
};

}  // namespace kaldren::test_support
