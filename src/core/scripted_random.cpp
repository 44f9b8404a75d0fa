/*
 * Hands out the queued values first, then defers to the wrapped generator.
 */
#include "core/scripted_random.h"

namespace kaldren {

double ScriptedRandom::next() {
  if (queued_.empty())
    return fallback_.next();
  double value = queued_.front();
  queued_.pop_front();
  return value;
}

}  // namespace kaldren
