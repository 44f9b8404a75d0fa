#include <gtest/gtest.h>

#include <QJsonArray>
#include <memory>

#include "core/markers.h"
#include "core/save_file.h"
#include "drive/driver.h"
#include "support/open_battle.h"
#include "support/test_folder.h"
#include "support/write_block.h"
#include "ui/kit/pictures.h"
#include "ui/shell/flow.h"

namespace kaldren {

using ui::ScreenId;

using drive::Driver;
using ui::missingPictureRequests;
namespace {

using test_support::exampleRecord;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::WriteBlock;
using test_support::writeRecord;

// Control texts as std::string, so that a failure prints them readably.
std::string text(Driver& driver, const char* control) {
  return driver.text(QString::fromUtf8(control)).toStdString();
}

// Opens the battle as the dungeon's decide button does; encounterRoll is the draw in [0, 1)
// that becomes the encounter roll.
void enterBattle(Driver& driver, double encounterRoll) {
  driver.random().queue(encounterRoll);
  test_support::openBattle(driver);
  ASSERT_EQ(driver.screen().toStdString(), "戦闘");
}

TEST(BattleFlow, PlainAttacksWinAndLeadBackToTheSameCell) {
  TempFolder folder;
  Record record = test_support::inTheDungeon(1, 20, 3);  // outer area of floor 1
  record[SwordPower] = 150;                              // one blow fells a 死の鳥
  record[Exp] = record[ExpNext] - 50;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.55);  // roll 6: the two birds
  EXPECT_EQ(text(driver, "メッセージ1"), "死の鳥が現れた");
  EXPECT_EQ(text(driver, "メッセージ2"), "死の鳥が現れた");
  EXPECT_EQ(text(driver, "メッセージ3"), "どうしますか？");
  EXPECT_TRUE(driver.visible("モンスター画像1"));
  EXPECT_FALSE(driver.visible("モンスター画像2"));
  EXPECT_TRUE(driver.visible("逃げる"));
  EXPECT_FALSE(driver.text("武器表示").isEmpty());

  driver.run("click 普通攻撃");
  EXPECT_FALSE(driver.enabled("剣"));
  EXPECT_EQ(text(driver, "ボタン1"), "死の鳥");
  EXPECT_FALSE(driver.visible("ボタン2"));
  driver.run("rolls 0.5");  // hit roll 4: 150 + 4 - 50
  driver.run("click ボタン1");
  EXPECT_EQ(text(driver, "メッセージ2"), "死の鳥に104ダメージを与えた");
  EXPECT_EQ(text(driver, "メッセージ3"), "死の鳥は死んだ・・・");
  EXPECT_FALSE(driver.visible("モンスター画像1"));
  driver.run("click 防御へ");
  EXPECT_TRUE(driver.text("メッセージ1").contains("死の鳥"));  // only the one left attacks
  EXPECT_EQ(text(driver, "メッセージ2"), "");
  driver.run("click 防御終了");
  EXPECT_EQ(text(driver, "メッセージ1"), "どうしますか？");
  EXPECT_TRUE(driver.enabled("普通攻撃"));
  driver.run("click 普通攻撃");
  driver.run("click ボタン3");
  EXPECT_FALSE(driver.visible("防御へ"));
  driver.run("click 戦闘終了ボタン");
  EXPECT_EQ(text(driver, "メッセージ1"), "モンスターは全滅した・・・");
  EXPECT_EQ(text(driver, "メッセージ2"), "星野　ユウは36ゴールドを得た");
  EXPECT_EQ(text(driver, "メッセージ3"), "星野　ユウは100経験値を得た");
  EXPECT_EQ(text(driver, "メッセージ4"), "星野　ユウはレベルが上がった！");
  EXPECT_EQ(text(driver, "レベル"), "21");

  Record won = driver.record();  // the victory has written the file
  EXPECT_EQ(won[Level], 21);
  EXPECT_EQ(won[ExpNext], 33000);
  EXPECT_EQ(won[Gold], record[Gold] + 36);
  EXPECT_EQ(won[HP], won[MaxHP]);

  driver.run("click 戦闘終了ボタン2");
  EXPECT_EQ(driver.screen().toStdString(), "魔都");
  Record back = driver.record();
  EXPECT_EQ(back[Scene], kSceneDungeon);
  EXPECT_EQ(back[Floor], 1);
  EXPECT_EQ(back[PosX], 20);
  EXPECT_EQ(back[PosY], 3);
  EXPECT_TRUE(missingPictureRequests().isEmpty())
      << missingPictureRequests().join(' ').toStdString();
}

TEST(BattleFlow, DeathSendsTheCharacterToTownWithOneHP) {
  TempFolder folder;
  Record record = test_support::inTheDungeon(1, 20, 3);
  record[HP] = 12;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.0);  // roll 1: 魔狼, 120 HP
  driver.run("click 普通攻撃");
  driver.run("click ボタン2");
  EXPECT_FALSE(driver.visible("戦闘終了ボタン"));
  driver.run("rolls 0.0 0.9");  // damage roll 0, no dodge: 90 - 82
  driver.run("click 防御へ");
  EXPECT_EQ(text(driver, "メッセージ1"), "魔狼の噛みつきで、8のダメージ。");
  EXPECT_EQ(text(driver, "現在HP表示"), "4");
  driver.run("click 防御終了");
  driver.run("click 普通攻撃");
  driver.run("click ボタン2");
  driver.run("rolls 0.5 0.9");  // 90 + 3 - 82 = 11 > 4 HP
  driver.run("click 防御へ");
  EXPECT_EQ(text(driver, "現在HP表示"), "0");
  EXPECT_TRUE(driver.visible("防御終了"));
  EXPECT_EQ(driver.record()[HP], 12);  // nothing written before 防御終了
  driver.run("click 防御終了");
  EXPECT_EQ(text(driver, "メッセージ1"), "星野　ユウはこの世を去りました・・・");
  EXPECT_TRUE(driver.visible("ゲームオーバー"));
  EXPECT_TRUE(driver.visible("終了"));
  EXPECT_FALSE(driver.visible("防御終了"));
  for (const char* icon : {"普通攻撃", "剣", "逃げる", "説得"})
    EXPECT_FALSE(driver.enabled(icon));
  Record dead = driver.record();
  EXPECT_EQ(dead[Scene], kSceneTown);
  EXPECT_EQ(dead[HP], 1);
  EXPECT_EQ(dead[Exp], record[Exp]);

  const std::string file = readBytes(folder.saveFile());
  driver.run("click 終了");
  EXPECT_EQ(driver.screen().toStdString(), "タイトル");
  EXPECT_EQ(readBytes(folder.saveFile()), file);  // leaving for the title writes nothing
}

// A character with 1 HP whom the first monster turn brings down to 0, with 防御終了 showing.
std::unique_ptr<Driver> downToZeroHP(const TempFolder& folder) {
  Record record = test_support::inTheDungeon(1, 20, 3);
  record[HP] = 1;
  writeRecord(folder.path(), record);
  auto driver = std::make_unique<Driver>(folder.path(), 3);
  enterBattle(*driver, 0.0);  // roll 1: 魔狼
  driver->run("click 普通攻撃");
  driver->run("click ボタン2");
  driver->run("rolls 0.0 0.9");  // 8 damage, no dodge
  driver->run("click 防御へ");
  EXPECT_EQ(text(*driver, "現在HP表示"), "0");
  driver->takeDialogs();
  return driver;
}

// The fall is written before it is shown. A failed write tells the player and keeps 防御終了
// for another try, with the file as it was.
TEST(BattleFlow, AFailedWriteAtDeathIsReportedAndKeepsTheTurnsEnd) {
  TempFolder folder;
  auto driver = downToZeroHP(folder);
  WriteBlock block(folder);
  driver->run("click 防御終了");
  EXPECT_EQ(driver->takeDialogs(), QStringList{block.message()});
  EXPECT_EQ(driver->screen().toStdString(), "戦闘");
  EXPECT_TRUE(driver->visible("防御終了"));
  EXPECT_FALSE(driver->visible("ゲームオーバー"));
  EXPECT_FALSE(driver->visible("終了"));
  EXPECT_TRUE(block.fileUnchanged());
}

// The failed write must not leave HP at 1 in the screen's record: the next 防御終了 would
// take the character back to the command choice instead of the fall.
TEST(BattleFlow, AfterAFailedWriteAtDeathTheNextTryWritesTheFall) {
  TempFolder folder;
  auto driver = downToZeroHP(folder);
  {
    WriteBlock block(folder);
    driver->run("click 防御終了");
  }
  driver->takeDialogs();
  driver->run("click 防御終了");
  EXPECT_TRUE(driver->takeDialogs().isEmpty());
  EXPECT_EQ(text(*driver, "メッセージ1"), "星野　ユウはこの世を去りました・・・");
  EXPECT_TRUE(driver->visible("ゲームオーバー"));
  EXPECT_TRUE(driver->visible("終了"));
  const Record dead = driver->record();
  EXPECT_EQ(dead[Scene], kSceneTown);
  EXPECT_EQ(dead[HP], 1);
}

TEST(BattleFlow, EscapeDropsTheGainsAndKeepsTheCell) {
  TempFolder folder;
  Record record = test_support::inTheDungeon(2, 7, 9);
  record[SwordPower] = 300;
  record[ShieldPower] = 200;  // the monsters only scratch
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.15);  // roll 2: three fiends, EXP far above 100
  ASSERT_EQ(text(driver, "メッセージ4"), "どうしますか？");
  driver.run("click 普通攻撃");
  driver.run("click ボタン1");
  EXPECT_EQ(text(driver, "メッセージ3"), "サッキュバスは死んだ・・・");
  driver.run("click 防御へ");
  driver.run("click 防御終了");
  // Agility 34: one chance in six.
  driver.run("rolls 0.9");
  driver.run("click 逃げる");
  EXPECT_EQ(text(driver, "メッセージ1"), "逃げられなかった・・・");
  EXPECT_TRUE(driver.visible("防御へ"));
  driver.run("click 防御へ");
  driver.run("click 防御終了");
  driver.run("rolls 0.0");
  driver.run("click 逃げる");
  EXPECT_EQ(text(driver, "メッセージ1"), "星野　ユウは逃げ出した！");
  driver.run("click 逃げ成功");
  EXPECT_EQ(driver.screen().toStdString(), "魔都");
  Record fled = driver.record();
  EXPECT_EQ(fled[Gold], record[Gold]);
  EXPECT_EQ(fled[Exp], record[Exp]);
  EXPECT_EQ(fled[Floor], 2);
  EXPECT_EQ(fled[PosX], 7);
  EXPECT_EQ(fled[PosY], 9);
}

// Writes the sample character armed against a boss and strong enough to fell it with one
// plain hit.
Record writeBossFight(const TempFolder& folder, int floor, int x, int y, int boss) {
  Record record = test_support::inTheDungeon(floor, x, y);
  record[BossBattle] = boss;
  record[SwordPower] = 3000;
  writeRecord(folder.path(), record);
  return record;
}

void hitTheMiddleMonster(Driver& driver) {
  driver.run("click 普通攻撃");
  driver.run("click ボタン2");
}

TEST(BattleFlow, BeatenBossesGiveTheirItems) {
  // The canteen's guard: the meal ticket, then back to the dungeon.
  TempFolder folder;
  writeBossFight(folder, 1, 3, 12, kBossCanteenGuard);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.3);
  EXPECT_EQ(text(driver, "メッセージ1"), "食堂の番人が現れた");
  EXPECT_FALSE(driver.visible("逃げる"));
  hitTheMiddleMonster(driver);
  driver.run("click 戦闘終了ボタン");
  EXPECT_EQ(text(driver, "メッセージ1"), "お食事券を手に入れた！");
  EXPECT_EQ(driver.record()[MealTicket], markers::kMealTicket);
  EXPECT_EQ(driver.record()[BossBattle], 0);
  driver.run("click 戦闘終了ボタン2");
  EXPECT_EQ(driver.screen().toStdString(), "魔都");
}

TEST(BattleFlow, TheLastBossLeadsToTheScenarioEnd) {
  TempFolder folder;
  writeBossFight(folder, 6, 20, 20, kBossZoma);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.3);
  EXPECT_EQ(text(driver, "メッセージ1"), "ゾーマ・クラインが現れた");
  EXPECT_FALSE(driver.visible("逃げる"));
  hitTheMiddleMonster(driver);
  driver.run("click 戦闘終了ボタン");
  EXPECT_EQ(driver.screen().toStdString(), "シナリオ終了");
  Record after = driver.record();
  EXPECT_EQ(after[DivineSword], markers::kDivineSword);
  EXPECT_EQ(after[BossBattle], 0);
}

// A write that fails after the last boss is reported once; the way on stays open and the
// next try, once the folder is writable again, reaches the scenario end with the sword saved.
TEST(BattleFlow, FailedWriteAfterTheLastBossIsReportedOnceAndRetried) {
  TempFolder folder;
  const Record record = writeBossFight(folder, 6, 20, 20, kBossZoma);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.3);
  hitTheMiddleMonster(driver);
  WriteBlock block(folder);
  driver.takeDialogs();
  driver.run("click 戦闘終了ボタン");
  EXPECT_EQ(driver.takeDialogs(), QStringList{block.message()});
  EXPECT_EQ(driver.screen().toStdString(), "戦闘");
  EXPECT_TRUE(driver.visible("戦闘終了ボタン2"));
  EXPECT_EQ(driver.record()[DivineSword], record[DivineSword]);
  EXPECT_TRUE(block.fileUnchanged());

  block.lift();
  driver.run("click 戦闘終了ボタン2");
  EXPECT_EQ(driver.screen().toStdString(), "シナリオ終了");
  EXPECT_EQ(driver.record()[DivineSword], markers::kDivineSword);
}

// An all-monster skill on positions 1 and 3: the messages fill lines 1 and 2, the fallen
// monster leaves only after both blows, and a later plain hit spends the charge.
TEST(BattleFlow, HitOnAllWritesOneLinePerLivingMonster) {
  TempFolder folder;
  Record record = test_support::inTheDungeon(2, 7, 9);
  record[Magic] = 60;  // 60 + 1..6 + 20 fells 下級悪魔 (80 HP), not 魔女 (250 HP)
  record[Earth] = 10;  // アースシェイク: power 20, element 土
  record[MP] = 200;
  record[MaxMP] = 200;
  record[SwordPower] = 100;
  record[ShieldPower] = 500;  // the witch only scratches
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.55);  // floor 2, roll 6: 下級悪魔 . 魔女
  ASSERT_EQ(text(driver, "メッセージ3"), "どうしますか？");
  for (const char* line : {"drag 土 Image1", "drag 土 Image2", "drag 土 Image3",
                           "click ボタンスキル発動", "click 全体攻撃"}) {
    driver.run(line);
  }
  EXPECT_TRUE(driver.text("メッセージ1").startsWith("下級悪魔に、"));
  EXPECT_TRUE(driver.text("メッセージ2").startsWith("魔女に、"));
  EXPECT_TRUE(driver.text("メッセージ2").endsWith("ダメージ！"));
  EXPECT_EQ(text(driver, "メッセージ3"), "");
  EXPECT_FALSE(driver.visible("モンスター画像1"));
  EXPECT_TRUE(driver.visible("モンスター画像3"));
  EXPECT_FALSE(driver.visible("全体攻撃"));
  EXPECT_FALSE(driver.visible("戦闘終了ボタン"));
  EXPECT_TRUE(driver.visible("防御へ"));
  driver.run("click 防御へ");
  EXPECT_TRUE(driver.text("メッセージ1").contains("魔女"));  // the only attacker left
  driver.run("click 防御終了");

  driver.run("rolls 0 0");  // charge
  driver.run("click ためる");
  EXPECT_NE(text(driver, "オーバーブレイク"), "0");
  driver.run("click 防御へ");
  driver.run("click 防御終了");
  driver.run("click 普通攻撃");
  EXPECT_FALSE(driver.visible("ボタン1"));
  driver.run("click ボタン3");
  EXPECT_EQ(text(driver, "オーバーブレイク"), "0");  // the witch still stands
  EXPECT_TRUE(driver.visible("防御へ"));
}

// At the top level the gold is paid and the EXP is not; a record that already says the
// scenario has ended sends the leaving character to the scenario end.
TEST(BattleFlow, TopLevelVictoryAndLeavingForTheScenarioEnd) {
  TempFolder folder;
  Record record = test_support::inTheDungeon(1, 20, 3);
  record[Level] = 53;
  record[SwordPower] = 3000;
  record[Scene] = kSceneEnding;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 3);
  enterBattle(driver, 0.0);  // roll 1: 魔狼, 90 EXP, 12 gold
  hitTheMiddleMonster(driver);
  driver.run("click 戦闘終了ボタン");
  EXPECT_EQ(text(driver, "メッセージ2"), "星野　ユウは12ゴールドを得た");
  EXPECT_EQ(text(driver, "メッセージ3"), "星野　ユウはこれ以上レベルが上がらない！");
  EXPECT_EQ(text(driver, "メッセージ4"), "");
  EXPECT_TRUE(driver.visible("戦闘終了ボタン2"));
  EXPECT_FALSE(driver.visible("戦闘終了ボタン"));
  Record won = driver.record();
  EXPECT_EQ(won[Exp], record[Exp]);
  EXPECT_EQ(won[Gold], record[Gold] + 12);
  driver.run("click 戦闘終了ボタン2");
  EXPECT_EQ(driver.screen().toStdString(), "シナリオ終了");
}

// An encounter announced in the dungeon, fought with plain attacks and won with a level-up,
// leads back to the cell it was met on.
TEST(BattleFlow, RandomEncounterFromTheDungeonAndBack) {
  TempFolder folder;
  Record record;
  ASSERT_FALSE(readSaveFile(
      std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / "qz_data_battle_canteen_guard",
      record));
  record[Exp] = record[ExpNext] - 1;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 5);
  driver.run("click ボタンcontinue");
  driver.run("rolls 0.0");  // the encounter check fires
  driver.run("key LEFT");
  driver.run("click 決定ボタン");
  ASSERT_EQ(driver.screen().toStdString(), "戦闘");
  for (int round = 0; round < 10 && !driver.visible("戦闘終了ボタン"); ++round) {
    driver.run("click 普通攻撃");
    for (const char* target : {"ボタン1", "ボタン2", "ボタン3"}) {
      if (driver.visible(target)) {
        driver.run(std::string("click ") + target);
        break;
      }
    }
    if (driver.visible("防御へ")) {
      driver.run("click 防御へ");
      driver.run("click 防御終了");
    }
  }
  driver.run("click 戦闘終了ボタン");
  EXPECT_EQ(text(driver, "メッセージ4"), "星野　ユウはレベルが上がった！");
  driver.run("click 戦闘終了ボタン2");
  EXPECT_EQ(driver.screen().toStdString(), "魔都");
  Record back = driver.record();
  EXPECT_EQ(back[Level], record[Level] + 1);
  EXPECT_EQ(back[Floor], 1);
  EXPECT_EQ(back[PosX], record[PosX] - 1);
  EXPECT_EQ(back[PosY], record[PosY]);
}

// The example saves stand one step from each boss; the whole road from the title through the
// dungeon's boss button to the reward.
TEST(BattleFlow, ExampleSavesReachAndBeatEachBoss) {
  struct Case {
    const char* file;
    const char* key;
    const char* boss;
    const char* itemLine;
    const char* after;
  };
  const Case cases[] = {
      {"qz_data_battle_canteen_guard", "key UP", "食堂の番人が現れた", "お食事券を手に入れた！",
       "魔都"},
      {"qz_data_battle_lich", "key RIGHT", "リッチが現れた", "至高の魔道具を手に入れた！", "魔都"},
      {"qz_data_battle_zoma", "key RIGHT", "ゾーマ・クラインが現れた", nullptr, "シナリオ終了"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / c.file,
                               folder.saveFile());
    Driver driver(folder.path(), 5);
    driver.run("click ボタンcontinue");
    driver.run(c.key);
    driver.run("click ボス戦闘へ");
    ASSERT_EQ(driver.screen().toStdString(), "戦闘");
    EXPECT_EQ(text(driver, "メッセージ1"), c.boss);
    EXPECT_FALSE(driver.visible("逃げる"));
    for (int round = 0; round < 30 && !driver.visible("戦闘終了ボタン"); ++round) {
      driver.run("click 普通攻撃");
      driver.run("click ボタン2");
      if (driver.visible("防御へ")) {
        driver.run("click 防御へ");
        driver.run("click 防御終了");
      }
    }
    driver.run("click 戦闘終了ボタン");
    if (c.itemLine) {
      EXPECT_EQ(text(driver, "メッセージ1"), c.itemLine);
      driver.run("click 戦闘終了ボタン2");
    }
    EXPECT_EQ(driver.screen().toStdString(), c.after);
    EXPECT_EQ(driver.record()[BossBattle], 0);
  }
}

}  // namespace
}  // namespace kaldren
