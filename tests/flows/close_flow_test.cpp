// Closing the game window: at once where nothing would be lost, after a question where the
// screen holds progress the save file does not.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/markers.h"
#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/shell/game.h"

namespace kaldren {
namespace {

using drive::Driver;
using test_support::exampleRecord;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeRecord;

const QString kQuestion = QString::fromUtf8(ui::kQuitWithoutSavingQuestion);

struct CloseCase {
  const char* name;
  std::function<void(Record&)> save;  // the save file, from the sample character; none: no file
  std::vector<std::string> lines;     // played before the window is closed
  const char* screen;                 // where that leaves the player
  bool asks;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
  *out << c.name;
}

void inScene(Record& r, int scene) {
  r[Scene] = scene;
}

class CloseWindow : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseWindow, AsksOnlyWhenProgressWouldBeLost) {
  const CloseCase& c = GetParam();
  TempFolder folder;
  if (c.save) {
    Record record = exampleRecord();
    c.save(record);
    writeRecord(folder.path(), record);
  }
  Driver driver(folder.path(), 3);
  for (const std::string& line : c.lines)
    driver.run(line);
  ASSERT_EQ(driver.screen(), QString::fromUtf8(c.screen));
  driver.takeDialogs();
  const std::string before = readBytes(folder.saveFile());

  if (c.asks) {
    // いいえ: back to the game, as it was.
    driver.run("answer no");
    driver.run("close");
    EXPECT_EQ(driver.takeDialogs(), QStringList{kQuestion});
    EXPECT_FALSE(driver.ended());
    EXPECT_EQ(driver.screen(), QString::fromUtf8(c.screen));
    // A question needs its answer, like every other one.
    EXPECT_THROW(driver.run("close"), drive::DriverError);
    driver.takeDialogs();
    driver.run("answer yes");
  }
  driver.run("close");
  EXPECT_EQ(driver.takeDialogs(), c.asks ? QStringList{kQuestion} : QStringList{});
  EXPECT_TRUE(driver.ended());
  // はい, or no question: the program ends without writing.
  EXPECT_EQ(readBytes(folder.saveFile()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseWindow,
    ::testing::Values(
        CloseCase{"Title", nullptr, {}, "タイトル", false},
        CloseCase{"VersionBoxOverTheTitle", nullptr, {"click ボタンabout"}, "バージョン", false},
        CloseCase{"Credits", nullptr, {"click ボタンstaff"}, "スタッフ", false},
        CloseCase{"OpeningStory", [](Record&) {}, {"click ボタンcontinue"}, "オープニング", false},
        // The town's open step works out the weapon's attack and the scene again at every
        // visit: nothing the player did.
        CloseCase{"TownJustOpened",
                  [](Record& r) { inScene(r, kSceneTown); },
                  {"click ボタンcontinue"},
                  "エルサーナ城下町",
                  false},
        CloseCase{"TownAfterANightAtTheInn",
                  [](Record& r) {
                    inScene(r, kSceneTown);
                    r[HP] = 1;
                  },
                  {"click ボタンcontinue", "click Image4", "click 寝る"},
                  "エルサーナ城下町",
                  true},
        CloseCase{"DungeonJustOpened",
                  [](Record& r) {
                    inScene(r, kSceneDungeon);
                    r[Floor] = 1;
                    r[PosX] = 0;
                    r[PosY] = 0;
                  },
                  {"click ボタンcontinue"},
                  "魔都",
                  false},
        // A step lives in the walk until a way out stores it.
        CloseCase{"DungeonAfterAStep",
                  [](Record& r) {
                    inScene(r, kSceneDungeon);
                    r[Floor] = 1;
                    r[PosX] = 0;
                    r[PosY] = 0;
                  },
                  {"click ボタンcontinue", "rolls 0.99", "key RIGHT"},
                  "魔都",
                  true},
        CloseCase{"StatusJustOpened",
                  [](Record& r) { inScene(r, kSceneTown); },
                  {"click ボタンcontinue", "click Image2"},
                  "ステータス",
                  false},
        CloseCase{
            "ItemsAfterAPotion",
            [](Record& r) {
              inScene(r, kSceneTown);
              r[HP] = 1;
              r[HealPotionA] = 3;
            },
            {"click ボタンcontinue", "click Image2", "click アイテムアイコン", "click Image1"},
            "アイテム表示",
            true},
        CloseCase{"ScenarioEnd",
                  [](Record& r) { inScene(r, kSceneEnding); },
                  {"click ボタンcontinue"},
                  "シナリオ終了",
                  false},
        CloseCase{"Password",
                  [](Record& r) { inScene(r, kSceneEnding); },
                  {"click ボタンcontinue", "click Image2"},
                  "パスワード",
                  false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaldren
