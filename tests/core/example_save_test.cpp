/*
 * Loads the sample record and checks it against the game's formulas. MaxHP and MaxMP must follow
 * from their stats, HP, MP and Exp must stay within their bounds, and ExpNext must come from
 * battle::expNextForLevel. The stored weapon and combat powers must equal what refreshWeapon,
 * weaponAttack and nearestCombatAbilities produce.
 */
#include <gtest/gtest.h>

#include "battle/battle_end.h"
#include "character/combat_abilities.h"
#include "character/weapon.h"
#include "support/test_folder.h"

namespace kaldren {

using character::nearestCombatAbilities;
using character::refreshWeapon;
using character::weaponAttack;
namespace {

// The sample character must look like one the game itself could have produced.
TEST(ExampleSave, IsConsistentByTheGamesOwnFormulas) {
  Record record = test_support::exampleRecord();
  EXPECT_EQ(record[MaxHP], record[Vitality] * 2 + record[Spirit]);
  EXPECT_EQ(record[MaxMP], record[Magic] * 2 + record[Focus]);
  EXPECT_LE(record[HP], record[MaxHP]);
  EXPECT_LE(record[MP], record[MaxMP]);
  EXPECT_EQ(record[ExpNext], battle::expNextForLevel(record[Level]));
  EXPECT_LT(record[Exp], record[ExpNext]);

  // Refreshing a copy leaves the sample untouched, and any slot the refresh rewrote would make the
  // two arrays differ.
  Record refreshed = record;
  refreshWeapon(refreshed);
  EXPECT_EQ(refreshed.CharacterData, record.CharacterData);  // tiers match the stats
  EXPECT_EQ(record[WeaponAttack], weaponAttack(record));

  auto stored = nearestCombatAbilities(record);
  EXPECT_EQ(record[SwordPower], stored.sword);
  EXPECT_EQ(record[ShieldPower], stored.shield);
  EXPECT_EQ(record[PunchPower], stored.punch);
  EXPECT_EQ(record[KickPower], stored.kick);
}

}  // namespace
}  // namespace kaldren
