#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "core/save_file.h"
#include "drive/driver.h"
#include "support/test_folder.h"

namespace kaldren {

using drive::Driver;
namespace {

using test_support::TempFolder;
using test_support::writeRecord;

// A place in the dungeon as the save file holds it.
struct Place {
  int floor = 0;
  int x = 0;
  int y = 0;
  bool operator==(const Place&) const = default;
};

void PrintTo(const Place& place, std::ostream* out) {
  *out << "floor " << place.floor << " (" << place.x << ", " << place.y << ")";
}

Place placeIn(const Record& record) {
  return {record[Floor], record[PosX], record[PosY]};
}

Record inDungeon(int floor, int x, int y) {
  Record record = test_support::exampleRecord();
  record[Scene] = kSceneDungeon;
  record[Floor] = floor;
  record[PosX] = x;
  record[PosY] = y;
  return record;
}

Record exampleSave(const char* name) {
  Record record;
  EXPECT_FALSE(readSaveFile(std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / name, record))
      << name;
  return record;
}

// Where the dungeon screen shows the character: the three labels and the view.
QString shownPlace(const Driver& driver) {
  return driver.text("横座標label") + ", " + driver.text("縦座標label") + ", " +
         driver.text("階数label") + "\n" + driver.text("マップメイン画面");
}

// A game continued in the dungeon and left before the first step, straight away or by way
// of the status screen, must keep the character where it stood.
TEST(DungeonPositionFlow, LeavingBeforeTheFirstStepKeepsTheResumedPlace) {
  const struct {
    const char* what;
    Record saved;
  } cases[] = {
      {"the open hall of floor 3", inDungeon(3, 5, 52)},
      {"the door of the last boss", exampleSave("qz_data_battle_zoma")},
  };
  for (const auto& c : cases) {
    for (bool viaStatus : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (viaStatus ? ", status and back" : ", save at once"));
      TempFolder folder;
      writeRecord(folder.path(), c.saved);
      const Place loaded = placeIn(c.saved);
      QString opened;
      {
        Driver driver(folder.path(), 7);
        driver.run("click ボタンcontinue");
        ASSERT_EQ(driver.screen(), "魔都");
        opened = shownPlace(driver);
        if (viaStatus) {
          driver.run("click Image1");
          ASSERT_EQ(driver.screen(), "ステータス");
          EXPECT_EQ(placeIn(driver.record()), loaded);
          driver.run("click 戻るアイコン");
          ASSERT_EQ(driver.screen(), "魔都");
          EXPECT_EQ(shownPlace(driver), opened);
        }
        driver.run("click Image2");
        ASSERT_TRUE(driver.ended());
        EXPECT_EQ(placeIn(driver.record()), loaded);
      }
      // The next run opens where the game was resumed.
      Driver next(folder.path(), 7);
      next.run("click ボタンcontinue");
      ASSERT_EQ(next.screen(), "魔都");
      EXPECT_EQ(shownPlace(next), opened);
    }
  }
}

// A death deep down sends the character to town with the deep cell still in the file; the
// town's road in starts at the first floor's entrance, and leaving at once must store that
// entrance, not the cell of the death.
TEST(DungeonPositionFlow, AfterADeathDeepDownTheRoadFromTownStoresTheFirstFloorsEntrance) {
  TempFolder folder;
  Record record = exampleSave("qz_data_dungeon_floor5");
  record[HP] = 1;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 7);
  driver.run("click ボタンcontinue");
  ASSERT_EQ(driver.screen(), "魔都");
  driver.run("rolls 0.0");  // the step announces a battle
  driver.run("key RIGHT");
  driver.run("click 決定ボタン");
  ASSERT_EQ(driver.screen(), "戦闘");
  const Place fell = placeIn(driver.record());
  ASSERT_EQ(fell.floor, 5);

  driver.run("rolls 0.9");  // no escape
  driver.run("click 逃げる");
  driver.run("rolls 0.5 0.9 0.5 0.9 0.5 0.9");  // every monster hits
  driver.run("click 防御へ");
  driver.random().clearQueue();
  driver.run("click 防御終了");
  ASSERT_TRUE(driver.visible("ゲームオーバー"));
  EXPECT_EQ(placeIn(driver.record()), fell);

  driver.run("click 終了");
  driver.run("click ボタンcontinue");
  ASSERT_EQ(driver.screen(), "エルサーナ城下町");
  driver.run("click Image7");
  ASSERT_EQ(driver.screen(), "魔都");
  EXPECT_EQ(driver.text("階数label"), "地下 1 階");
  driver.run("click Image2");
  ASSERT_TRUE(driver.ended());
  EXPECT_EQ(placeIn(driver.record()), (Place{1, 0, 0}));
}

}  // namespace
}  // namespace kaldren
