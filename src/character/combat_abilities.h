#pragma once

#include "core/record.h"

namespace kaldren::character {

// The four combat abilities 剣 盾 パンチ キック, derived from the stats and the weapon.
template <class T>
struct CombatAbilities {
  T sword = 0;
  T shield = 0;
  T punch = 0;
  T kick = 0;
};

// The sums before any rounding. They are evaluated in double in a fixed order (thirds and
// halves added left to right), so a sum that is whole in exact arithmetic may land a hair
// below it: Focus 26, Insight 10, Strength 10 gives パンチ 21.999..., shown as 21.
CombatAbilities<double> combatAbilitySums(const Record& record);

// What the status and password screens show: each sum floored.
CombatAbilities<int> flooredCombatAbilities(const Record& record);

// What a level-up stores in SwordPower..KickPower: each sum rounded to nearest, an exact
// half going to the even neighbour.
CombatAbilities<int> nearestCombatAbilities(const Record& record);

}  // namespace kaldren::character
