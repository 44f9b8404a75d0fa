/*
 * Drives the item screen, opened from the town through the status screen, and checks potion use
 * and the event item list. Each potion click changes its count and the HP or MP shown on the spot.
 * The saved record keeps its old values until the player goes back through 戻る twice, and by the
 * town it holds the new HP, MP and counts.
 */
#include <gtest/gtest.h>

#include "core/markers.h"
#include "flows/character_flow_support.h"

namespace kaldren {
namespace {

using test_support::continueInTown;
using test_support::TempFolder;

TEST(ItemsFlow, PotionDrunkHereReachesTheStatusAndTheTown) {
  TempFolder folder;
  // HP 95 of 100 leaves room for only 5, so potion A hits the cap; MP 10 of 100 leaves room for
  // all of potion B's gain.
  auto driver = continueInTown(folder, [](Record& r) {
    r[HP] = 95;
    r[MaxHP] = 100;
    r[MP] = 10;
    r[MaxMP] = 100;
    r[HealPotionA] = 2;
    r[MagicPotionB] = 1;
    r[MagicPotionC] = 0;
  });
  driver->run("click Image2");
  driver->run("click アイテムアイコン");
  ASSERT_EQ(driver->screen(), "アイテム表示");
  EXPECT_EQ(driver->show()["title"].toString(), "アイテム表示");
  EXPECT_EQ(driver->text("回復薬A"), "2");

  driver->run("click Image1");  // 95 + at least 7 stops at 100
  EXPECT_EQ(driver->text("回復薬A"), "1");
  EXPECT_EQ(driver->text("現在HP表示"), "100");
  driver->run("click Image1");  // full already: used up all the same
  EXPECT_EQ(driver->text("回復薬A"), "0");
  driver->run("click Image1");  // none left: nothing at all
  EXPECT_EQ(driver->text("回復薬A"), "0");

  driver->run("click Image5");
  // Potion B takes MP from 10 into 57 to 63, a gain of 47 to 53. The value read here is the one
  // every later screen must show.
  const int mp = driver->text("現在MP表示").toInt();
  EXPECT_GE(mp, 57);
  EXPECT_LE(mp, 63);
  driver->run("click Image6");  // count 0
  EXPECT_EQ(driver->text("現在MP表示"), QString::number(mp));
  EXPECT_EQ(driver->text("魔法薬C"), "0");
  // No use raised a dialog, not even the clicks on an empty count.
  EXPECT_TRUE(driver->takeDialogs().isEmpty());

  // Nothing is written until the way back.
  EXPECT_EQ(driver->record()[HealPotionA], 2);
  driver->run("click 戻るアイコン");
  ASSERT_EQ(driver->screen(), "ステータス");
  EXPECT_EQ(driver->text("現在HP表示"), "100");
  EXPECT_EQ(driver->text("現在MP表示"), QString::number(mp));
  driver->run("click 戻るアイコン");
  ASSERT_EQ(driver->screen(), "エルサーナ城下町");
  EXPECT_EQ(driver->text("現在MP表示"), QString::number(mp));
  const Record saved = driver->record();
  EXPECT_EQ(saved[HP], 100);
  EXPECT_EQ(saved[MP], mp);
  // Potion A was used twice (the second time at full HP) and B once, so every count ends at 0.
  EXPECT_EQ(saved[HealPotionA], 0);
  EXPECT_EQ(saved[MagicPotionB], 0);
  EXPECT_EQ(saved[MagicPotionC], 0);
}

TEST(ItemsFlow, ListsTheEventItemsInTheirPlaces) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) {
    // Clears every quest and event slot so only the two set below are listed.
    for (int slot = QuestWater; slot <= QuestEarth; ++slot)
      r.CharacterData[slot] = 0;
    for (int slot = SerpentScale; slot <= DivineSword; ++slot)
      r.CharacterData[slot] = 0;
    r[QuestFire] = markers::kManhunterBlade;
    r[DivineSword] = markers::kDivineSword;
  });
  driver->run("click Image2");
  driver->run("click アイテムアイコン");
  EXPECT_EQ(driver->text("イベントアイテム"),
            QString("\r\n人狩りの刀") + QString("\r\n").repeated(26) + "神剣[闇の殺戮者]");
  EXPECT_EQ(
      driver->text("Label10"),
      "回復薬、魔法薬のアイコンをクリックするとそのアイテムを使用します。アイコンの横の数字は"
      "そのアイテムの個数です。　　　　　　　　イベントアイテムをコンプリートするとなにかいい事"
      "があるかも！");
}

}  // namespace
}  // namespace kaldren
