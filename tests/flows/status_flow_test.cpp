/*
 * Tests the status sheet, opened by Image2 from town or directly through the flow. It checks the
 * shown numbers and labels, the help dialog of each icon, and the weapon tiers written on leaving.
 * The back icon leads by the saved Scene: to the town, to the dungeon, or, for a scene it has no
 * screen for, it writes and ends the game.
 */
#include <gtest/gtest.h>

#include "character/weapon.h"
#include "flows/character_flow_support.h"
#include "ui/kit/pictures.h"
#include "ui/shell/flow.h"

namespace kaldren {

using ui::ScreenId;

using character::refreshWeapon;
using character::weaponAttack;
using drive::Driver;
using ui::missingPictureRequests;
namespace {

using test_support::continueInTown;
using test_support::TempFolder;

// Fixed base stats and weapon tiers from which the sheet derives the numbers `ShowsTheSheet`
// expects, such as 42 for the sword.
void sheetStats(Record& r) {
  r[Strength] = 30;
  r[Focus] = 10;
  r[Insight] = 11;
  r[Vitality] = 20;
  r[Agility] = 25;
  // Tiers 1, 1, 1, 1, 1 give the town's attack power 5 (the floor of 5.7).
  for (Slot tier : {WeaponAura, WeaponFinish, WeaponPedigree, WeaponType, WeaponQuality})
    r[tier] = 1;
  r[Fire] = 7;
  r[Water] = 8;
  r[Wind] = 9;
  r[Earth] = 10;
  r[Exp] = 1200;
  r[ExpNext] = 1500;
  r[Gold] = 77;
}

TEST(StatusFlow, ShowsTheSheet) {
  TempFolder folder;
  auto driver = continueInTown(folder, sheetStats);
  driver->run("click Image2");
  ASSERT_EQ(driver->screen(), "ステータス");
  EXPECT_EQ(driver->show()["title"].toString(), "ステータス");
  EXPECT_EQ(driver->text("剣"), "42");
  EXPECT_EQ(driver->text("盾"), "32");
  EXPECT_EQ(driver->text("パンチ"), "37");
  EXPECT_EQ(driver->text("キック"), "32");
  EXPECT_EQ(driver->text("火"), "7");
  EXPECT_EQ(driver->text("土"), "10");
  EXPECT_EQ(driver->text("腕力"), "：　30");
  EXPECT_EQ(driver->text("洞察力"), "：　11");
  EXPECT_EQ(driver->text("経験値現在"), "1200");
  EXPECT_EQ(driver->text("経験値最大"), "1500");
  EXPECT_EQ(driver->text("お金表示"), "ＧＯＬＤ：77");
  EXPECT_EQ(driver->text("腕力label"), "腕   力");
  EXPECT_EQ(driver->text("武器攻撃力label"), "武器攻撃力　：");
  EXPECT_EQ(driver->text("メッセージ"),
            "戦闘能力のアイコンをクリックするとアイコンの意味が表示されます。");
  // Copied from the file as saved, so the weapon text is recomputed with `refreshWeapon` from the
  // same values the sheet read.
  Record expected = driver->record();
  EXPECT_EQ(driver->text("武器表示"), QString::fromStdString(refreshWeapon(expected)));
  // The town stored the attack power on the way out; the sheet shows it as stored.
  EXPECT_EQ(driver->text("武器攻撃力表示"), QString::number(expected[WeaponAttack]));
  // An empty list means the sheet asked for no picture that could not be found; on failure the
  // names are printed.
  EXPECT_TRUE(missingPictureRequests().isEmpty())
      << missingPictureRequests().join(" ").toStdString();
}

TEST(StatusFlow, IconsExplainThemselves) {
  TempFolder folder;
  auto driver = continueInTown(folder);
  driver->run("click Image2");
  const std::pair<const char*, const char*> help[] = {
      {"剣アイコン", "剣を使っての攻撃力です。"},
      {"盾アイコン", "基本防御力です。"},
      {"パンチアイコン", "体術・掌技の攻撃力です。"},
      {"キックアイコン", "体術・蹴技の攻撃力です。"},
      {"火属性アイコン", "火の精霊力です。"},
      {"水属性アイコン", "水の精霊力です。"},
      {"風属性アイコン", "風の精霊力です。"},
      {"土属性アイコン", "土の精霊力です。"},
  };
  // Each icon answers a click with exactly one dialog holding its help text and leaves the sheet
  // open.
  for (const auto& [icon, text] : help) {
    driver->run(std::string("click ") + icon);
    EXPECT_EQ(driver->takeDialogs(), QStringList{text}) << icon;
    EXPECT_EQ(driver->screen(), "ステータス");
  }
}

TEST(StatusFlow, LeavingWritesTheRefreshedTiersAndReturnsByScene) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) {
    // With Intellect 151 and an aura tier of 0, leaving the sheet refreshes the tier to 13 and
    // writes it.
    r[Intellect] = 151;  // the top of the aura ladder
    r[WeaponAura] = 0;
  });
  driver->run("click Image2");
  driver->run("click 戻るアイコン");
  EXPECT_EQ(driver->screen(), "エルサーナ城下町");
  EXPECT_EQ(driver->record()[WeaponAura], 13);
  // Back in town the attack power follows the new tier.
  driver->run("click Image3");
  Record saved = driver->record();
  EXPECT_EQ(saved[WeaponAttack], weaponAttack(saved));
}

TEST(StatusFlow, ReturnsToTheDungeonInScene11) {
  TempFolder folder;
  Record record = test_support::exampleRecord();
  // A dungeon scene on floor 1 at position 0,0, a position play can go on from, so the back icon
  // opens the dungeon screen, 魔都.
  record[Scene] = kSceneDungeon;
  record[Floor] = 1;
  record[PosX] = 0;
  record[PosY] = 0;
  test_support::writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.game().flow().open(ScreenId::Status);
  driver.run("click 戻るアイコン");
  EXPECT_EQ(driver.screen(), "魔都");
}

TEST(StatusFlow, ReturnWithAnUnknownSceneWritesAndEnds) {
  TempFolder folder;
  Record record = test_support::exampleRecord();
  // An ending scene has no screen for the back icon to return to, so the sheet writes the save and
  // ends the game.
  record[Scene] = kSceneEnding;
  record[HP] = 12;
  test_support::writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.game().flow().open(ScreenId::Status);
  ASSERT_EQ(driver.screen(), "ステータス");
  const auto before = test_support::readBytes(folder.saveFile());
  driver.run("click 戻るアイコン");
  EXPECT_TRUE(driver.ended());
  // The bytes change because the noise columns are written fresh, yet the HP value survives
  // unchanged.
  EXPECT_NE(test_support::readBytes(folder.saveFile()), before);  // fresh noise columns
  EXPECT_EQ(driver.record()[HP], 12);
}

}  // namespace
}  // namespace kaldren
