/*
 * Draws a die roll counted from zero by flooring next() times n.
 */
#include "battle/battle_numbers.h"

#include <cmath>

namespace kaldren::battle {

int rollFromZero(Random& random, int n) {
  return static_cast<int>(std::floor(random.next() * n));
}

}  // namespace kaldren::battle
