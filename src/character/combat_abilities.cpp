#include "character/combat_abilities.h"

#include <cmath>

#include "core/numbers.h"

namespace kaldren::character {
namespace {

template <class Round>
CombatAbilities<int> rounded(const Record& record, Round round) {
  const CombatAbilities<double> sums = combatAbilitySums(record);
  return {truncate32(round(sums.sword)), truncate32(round(sums.shield)),
          truncate32(round(sums.punch)), truncate32(round(sums.kick))};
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

}  // namespace kaldren::character
