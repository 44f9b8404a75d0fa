/*
 * Walks the sample character from the title through the opening, the town, its shop and each
 * character screen, then saves and quits. Along the way it keeps what the screens showed: the gold
 * after one purchase, the potion count, the HP after a potion, and the weapon text. After quitting
 * it checks that the saved record holds those same values. It then checks that every slot the
 * journey had no reason to touch still matches the record it started from.
 */
#include <gtest/gtest.h>

#include "character/weapon.h"
#include "core/name_codec.h"
#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/kit/pictures.h"

namespace kaldren {

using character::refreshWeapon;
using character::weaponAttack;
using drive::Driver;
using ui::missingPictureRequests;
namespace {

// From the title with the sample character: through the town, its shop and every character
// screen, then save and quit; the file must hold what the screens showed.
TEST(TownJourney, ShopStatusItemsSkillsSpiritAndSaveAndQuit) {
  test_support::TempFolder folder;
  const Record start = test_support::exampleRecord();
  test_support::writeRecord(folder.path(), start);
  // The driver loads the sample record that was just written into this test's own folder, so the
  // journey starts from a known character.
  Driver driver(folder.path(), 1);

  driver.run("click ボタンcontinue");
  ASSERT_EQ(driver.screen(), "オープニング");
  driver.run("click next1");
  ASSERT_EQ(driver.screen(), "エルサーナ城下町");
  EXPECT_EQ(driver.text("お金表示"), QString("ＧＯＬＤ：%1").arg(start[Gold]));

  driver.run("click Image5");
  driver.run("click 薬A");
  // The test prices one 薬A at 10 gold. A character starting with 500 gold must show 490
  // afterwards, and every later screen and the save must keep that 490.
  const int gold = start[Gold] - 10;
  EXPECT_EQ(driver.text("お金表示"), QString("ＧＯＬＤ:%1").arg(gold));
  EXPECT_EQ(driver.text("薬A個数"), QString::number(start[HealPotionA] + 1));
  driver.run("click 戻るアイコン");

  driver.run("click Image2");
  ASSERT_EQ(driver.screen(), "ステータス");
  EXPECT_EQ(driver.text("お金表示"), QString("ＧＯＬＤ：%1").arg(gold));
  // Kept so the weapon line can be checked unchanged after the sub-screens, and against the weapon
  // recomputed from the saved record.
  const QString weaponShown = driver.text("武器表示");

  driver.run("click アイテムアイコン");
  ASSERT_EQ(driver.screen(), "アイテム表示");
  EXPECT_EQ(driver.text("回復薬A"), QString::number(start[HealPotionA] + 1));
  // Image1 on the item screen uses one 薬A, so the count drops back to the starting value. The HP
  // read right after it is the figure the status screen and the save must then hold.
  driver.run("click Image1");
  EXPECT_EQ(driver.text("回復薬A"), QString::number(start[HealPotionA]));
  const QString hpShown = driver.text("現在HP表示");
  driver.run("click 戻るアイコン");

  ASSERT_EQ(driver.screen(), "ステータス");
  EXPECT_EQ(driver.text("現在HP表示"), hpShown);
  driver.run("click Image1");
  ASSERT_EQ(driver.screen(), "スキル表示");
  EXPECT_TRUE(driver.visible("技A1"));
  driver.run("click 戻るアイコン");
  driver.run("click Image2");
  ASSERT_EQ(driver.screen(), "精神体");
  ASSERT_EQ(start[SpiritBody], 0);  // the sample character carries no spirit
  EXPECT_EQ(driver.text("精神体名前"), "----------");
  driver.run("click 戻るアイコン");
  ASSERT_EQ(driver.screen(), "ステータス");
  EXPECT_EQ(driver.text("武器表示"), weaponShown);
  driver.run("click 戻るアイコン");

  ASSERT_EQ(driver.screen(), "エルサーナ城下町");
  EXPECT_EQ(driver.text("お金表示"), QString("ＧＯＬＤ：%1").arg(gold));
  driver.run("click Image3");
  EXPECT_TRUE(driver.ended());
  EXPECT_TRUE(driver.takeDialogs().isEmpty());
  EXPECT_TRUE(missingPictureRequests().isEmpty())
      << missingPictureRequests().join(" ").toStdString();

  // The record as quitting from the town left it.
  Record saved = driver.record();
  EXPECT_EQ(saved[Scene], kSceneTown);
  EXPECT_EQ(saved[Gold], gold);
  EXPECT_EQ(saved[HealPotionA], start[HealPotionA]);
  EXPECT_EQ(QString::number(saved[HP]), hpShown);
  // refreshWeapon works on a copy. If the copy's CharacterData still equals the saved data, the
  // saved weapon tiers were already what refreshWeapon would produce.
  Record tiers = saved;
  EXPECT_EQ(QString::fromStdString(refreshWeapon(tiers)), weaponShown);
  EXPECT_EQ(tiers.CharacterData, saved.CharacterData);  // the status stored the tiers
  EXPECT_EQ(saved[WeaponAttack], weaponAttack(saved));
  EXPECT_EQ(saved.CharacterName, start.CharacterName);
  // Everything the screens did not touch is as the journey began.
  Record expected = start;
  // These are the slots the journey may change. Copying them from the saved record means the
  // comparison below checks only the rest.
  for (Slot slot : {Scene, Gold, HealPotionA, HP, WeaponAttack, WeaponAura, WeaponFinish,
                    WeaponPedigree, WeaponType, WeaponQuality, BossBattle})
    expected[slot] = saved[slot];
  EXPECT_EQ(saved.CharacterData, expected.CharacterData);
}

}  // namespace
}  // namespace kaldren
