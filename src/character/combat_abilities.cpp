#include "character/combat_abilities.h"

#include <cmath>
#include <limits>

namespace kaldren {
namespace {

// Saved stats can be anything; keep the whole number inside the slot's range.
int toSlotRange(double value) {
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (value < lo)
    return std::numeric_limits<int>::min();
  if (value > hi)
    return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

template <class Round>
CombatAbilities<int> rounded(const Record& record, Round round) {
  const CombatAbilities<double> sums = combatAbilitySums(record);
  return {toSlotRange(round(sums.sword)), toSlotRange(round(sums.shield)),
          toSlotRange(round(sums.punch)), toSlotRange(round(sums.kick))};
}

}  // namespace

CombatAbilities<double> combatAbilitySums(const Record& record) {
  const double focusThird = record[Focus] / 3.0;
  const double insightThird = record[Insight] / 3.0;
  // The weapon and strength are added as whole numbers before they meet the fractions.
  const double weaponAndStrength =
      static_cast<double>(static_cast<long long>(record[WeaponAttack]) + record[Strength]);
  CombatAbilities<double> sums;
  sums.sword = (focusThird + weaponAndStrength) + insightThird;
  sums.shield = ((record[Vitality] / 2.0 + record[Strength] / 2.0) + focusThird) + insightThird;
  sums.punch = (focusThird + record[Strength]) + insightThird;
  sums.kick = (focusThird + record[Agility]) + insightThird;
  return sums;
}

CombatAbilities<int> flooredCombatAbilities(const Record& record) {
  return rounded(record, [](double v) { return std::floor(v); });
}

CombatAbilities<int> nearestCombatAbilities(const Record& record) {
  // nearbyint in the default rounding mode sends an exact half to the even neighbour.
  return rounded(record, [](double v) { return std::nearbyint(v); });
}

}  // namespace kaldren
