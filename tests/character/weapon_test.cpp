/*
 * Checks refreshWeapon, which writes the weapon's tier slots from five stats and returns the name
 * those tiers spell. It also checks weaponAttack, which combines five tier slots into one attack
 * value. A stat above 20 sets its tier even over a higher stored one, while at 20 the stored tier
 * is kept. Damaged tiers therefore reach weaponAttack unchanged, and its result must stay within
 * the int range.
 */
#include "character/weapon.h"

#include <gtest/gtest.h>

namespace kaldren::character {
namespace {

Record withStats(int intellect, int charm, int strength, int agility, int spirit) {
  Record record;
  record[Intellect] = intellect;
  record[Charm] = charm;
  record[Strength] = strength;
  record[Agility] = agility;
  record[Spirit] = spirit;
  return record;
}

TEST(Weapon, NamesFromTheStats) {
  struct Case {
    Record record;
    const char* name;
  };
  Record stored = withStats(15, 15, 15, 15, 15);
  stored[WeaponType] = 12;  // a tier beyond the list names nothing
  Record keeps = withStats(20, 20, 20, 20, 20);
  keeps[WeaponAura] = 5;  // a stat of 20 leaves the stored tier
  const Case cases[] = {
      {withStats(10, 10, 10, 10, 10), "くすんでありふれた刃こぼれの短剣(粗末)"},
      {withStats(151, 161, 161, 151, 161), "意思をもつ大魔道の神殺しの大精霊の剣(神器)"},
      {withStats(21, 141, 126, 10, 10), "錆びにうもれた邪悪なる邪悪なる短剣(粗末)"},
      {withStats(10, 10, 46, 10, 10), "くすんでありふれた魔法剣士の短剣(粗末)"},
      {withStats(10, 10, 80, 10, 10), "くすんでありふれた魔法剣士の短剣(粗末)"},
      {withStats(10, 10, 81, 10, 10), "くすんでありふれた魔道の短剣(粗末)"},
      {stored, "くすんでありふれた刃こぼれの(粗末)"},
      {keeps, "漆黒のありふれた刃こぼれの短剣(粗末)"},
  };
  // Each case is copied because refreshWeapon writes the tier slots into the record it is given,
  // and the array is const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refreshWeapon(c.record), c.name);
  }
}

TEST(Weapon, StatAboveTwentyDecidesEvenOverAHigherStoredTier) {
  Record record = withStats(21, 10, 10, 10, 10);
  record[WeaponAura] = 9;
  refreshWeapon(record);
  // An Intellect of 21 replaces the stored aura tier of 9 with 1.
  EXPECT_EQ(record[WeaponAura], 1);
}

TEST(Weapon, AttackFromTheTiers) {
  struct Case {
    int aura, finish, pedigree, type, quality, attack;
  };
  const Case cases[] = {
      {0, 0, 5, 2, 0, 9},      // 1.2 * 5 is exactly 6
      {1, 1, 1, 1, 1, 5},      // floor of 5.7
      {13, 12, 16, 9, 7, 64},  // the top of every ladder
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Record record;
    record[WeaponAura] = c.aura;
    record[WeaponFinish] = c.finish;
    record[WeaponPedigree] = c.pedigree;
    record[WeaponType] = c.type;
    record[WeaponQuality] = c.quality;
    EXPECT_EQ(weaponAttack(record), c.attack);
  }
  // The highest stats tested give the same 64 as the top of every ladder once refreshWeapon has
  // written their tiers.
  Record top = withStats(151, 161, 161, 151, 161);
  refreshWeapon(top);
  EXPECT_EQ(weaponAttack(top), 64);
}

TEST(Weapon, AttackFromDamagedTiersStaysInRange) {
  // A stat of 20 or less keeps whatever tier the file holds, however large.
  Record record;
  record[WeaponAura] = 2147483647;
  record[WeaponFinish] = 2147483647;
  // Tiers at the int maximum give the maximum, and tiers at the minimum give the minimum, instead
  // of wrapping around.
  EXPECT_EQ(weaponAttack(record), 2147483647);
  record[WeaponAura] = -2147483647 - 1;
  record[WeaponFinish] = -2147483647 - 1;
  EXPECT_EQ(weaponAttack(record), -2147483647 - 1);
}

}  // namespace
}  // namespace kaldren::character
