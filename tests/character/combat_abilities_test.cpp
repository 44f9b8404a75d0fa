/*
 * Tests the two roundings of the combat abilities. flooredCombatAbilities floors the sums that the
 * sheet shows, and nearestCombatAbilities rounds them half to even. Sword is Strength +
 * WeaponAttack + Focus / 3 + Insight / 3; shield is Vitality / 2 + Strength / 2 plus the same
 * thirds.
 */
#include "character/combat_abilities.h"

#include <gtest/gtest.h>

namespace kaldren::character {
namespace {

// Only the stats the abilities read. Any left out default to zero.
struct Stats {
  int strength = 0, agility = 0, vitality = 0, insight = 0, focus = 0, weapon = 0;
};

Record recordWith(const Stats& s) {
  Record record;
  record[Strength] = s.strength;
  record[Agility] = s.agility;
  record[Vitality] = s.vitality;
  record[Insight] = s.insight;
  record[Focus] = s.focus;
  record[WeaponAttack] = s.weapon;
  return record;
}

struct FlooredCase {
  Stats stats;
  int sword, shield, punch, kick;
};

TEST(CombatAbilities, FlooredAsTheSheetShowsThem) {
  const FlooredCase cases[] = {
      // Thirds are summed before the floor: 10/3 + 11/3 adds 7, not 3 + 3.
      {{.strength = 30, .agility = 25, .vitality = 20, .insight = 11, .focus = 10, .weapon = 5},
       42,
       32,
       37,
       32},
      {{}, 0, 0, 0, 0},
      // In double the thirds fall just short of a whole number and floor one lower.
      {{.strength = 10, .insight = 10, .focus = 26}, 21, 17, 21, 12},
      {{.strength = 1, .insight = 1, .focus = 2}, 1, 1, 1, 1},
  };
  for (const FlooredCase& c : cases) {
    const CombatAbilities<int> shown = flooredCombatAbilities(recordWith(c.stats));
    SCOPED_TRACE(testing::Message() << "strength " << c.stats.strength << " focus " << c.stats.focus
                                    << " insight " << c.stats.insight);
    EXPECT_EQ(shown.sword, c.sword);
    EXPECT_EQ(shown.shield, c.shield);
    EXPECT_EQ(shown.punch, c.punch);
    EXPECT_EQ(shown.kick, c.kick);
  }
}

TEST(CombatAbilities, NearestSendsHalvesToTheEvenNeighbour) {
  // The sum a hair below 22 rounds up to 22 where the sheet floors it to 21.
  EXPECT_EQ(nearestCombatAbilities(recordWith({.strength = 10, .insight = 10, .focus = 26})).punch,
            22);
  // Shield = Vitality/2 + Strength/2: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
  EXPECT_EQ(nearestCombatAbilities(recordWith({.vitality = 1})).shield, 0);
  EXPECT_EQ(nearestCombatAbilities(recordWith({.vitality = 3})).shield, 2);
  EXPECT_EQ(nearestCombatAbilities(recordWith({.vitality = 5})).shield, 2);
  EXPECT_EQ(flooredCombatAbilities(recordWith({.vitality = 3})).shield, 1);
}

// Sums past the int range stop at its ends rather than wrapping: INT_MAX + INT_MAX stays INT_MAX,
// and INT_MIN - 1 stays INT_MIN.
TEST(CombatAbilities, HugeSavedStatsStayInRange) {
  Record record = recordWith({.strength = 2147483647, .weapon = 2147483647});
  EXPECT_EQ(flooredCombatAbilities(record).sword, 2147483647);
  record = recordWith({.strength = -2147483647 - 1, .weapon = -1});
  EXPECT_EQ(flooredCombatAbilities(record).sword, -2147483647 - 1);
}

}  // namespace
}  // namespace kaldren::character
