// The driver's clicks, keys and drags are a player's input: they reach whatever the window
// system would hand them to, not a control picked by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <memory>

#include "drive/driver.h"
#include "support/open_battle.h"
#include "support/test_folder.h"
#include "ui/kit/picture_box.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren::drive {
namespace {

using test_support::exampleRecord;
using test_support::TempFolder;
using test_support::writeRecord;
using ui::ScreenId;

// Two buttons, one lying over the other's centre, in a window of their own.
TEST(DriverInput, AClickReachesWhatLiesOnTop) {
  TempFolder folder;
  Driver driver(folder.path(), 1);
  QWidget window;
  window.resize(200, 100);
  auto* below = new QPushButton(&window);
  below->setGeometry(10, 10, 100, 40);
  auto* above = new QPushButton(&window);
  above->setGeometry(40, 20, 100, 40);
  window.show();
  int belowClicks = 0;
  int aboveClicks = 0;
  QObject::connect(below, &QPushButton::clicked, [&] { ++belowClicks; });
  QObject::connect(above, &QPushButton::clicked, [&] { ++aboveClicks; });

  driver.clickAt(&window, below->geometry().center());
  EXPECT_EQ(belowClicks, 0);
  EXPECT_EQ(aboveClicks, 1);
  driver.clickAt(&window, QPoint(15, 15));  // the corner nothing covers
  EXPECT_EQ(belowClicks, 1);
  above->setEnabled(false);  // a disabled button still lies on top and takes the click
  driver.clickAt(&window, below->geometry().center());
  EXPECT_EQ(belowClicks, 1);
  EXPECT_EQ(aboveClicks, 1);
}

// Every key a script can name arrives as one key press: in the dungeon, with nothing chosen,
// each one that is not a cursor key is a step of length zero with the hint, and the cursor
// keys walk; Tab and Shift+Tab choose a control, the keys that press one press nothing, and
// the window's keys (F1, F11, F12) are never heard by the walk.
TEST(DriverInput, EveryKeyReachesTheScreen) {
  TempFolder folder;
  Record record = exampleRecord();
  record[Scene] = kSceneDungeon;
  record[Floor] = 1;
  record[PosX] = 14;
  record[PosY] = 5;  // in a corridor
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.run("click ボタンcontinue");
  ASSERT_EQ(driver.screen().toStdString(), "魔都");
  driver.takeDialogs();
  const QStringList cursorKeys = {"LEFT", "UP", "RIGHT", "DOWN"};
  const QDir pictures(QString::fromStdString((folder.path() / "pictures").string()));
  qsizetype shots = 0;
  bool mutedYet = false;
  for (const QString& name : Driver::keyNames()) {
    SCOPED_TRACE(name.toStdString());
    for (int n = 0; n < 4; ++n)
      driver.random().queue(0.99);              // no battle
    driver.activeScreen()->page()->setFocus();  // nothing chosen
    driver.run("key " + name.toStdString());
    driver.random().clearQueue();
    const QStringList dialogs = driver.takeDialogs();
    if (cursorKeys.contains(name) || name == "F1" || name == "F9" || name == "F11" ||
        name == "F12" || name == "TAB" || name == "BACKTAB" || name == "RETURN" ||
        name == "ENTER" || name == "SPACE")
      EXPECT_TRUE(dialogs.isEmpty());
    else
      EXPECT_EQ(dialogs, QStringList{"カーソルキーで移動します"});
    // F9 turns the sound off, and no other key turns it on again.
    mutedYet = mutedYet || name == "F9";
    EXPECT_EQ(driver.game().soundMuted(), mutedYet);
    // F12 takes a picture, in the driver's folder.
    EXPECT_EQ(pictures.entryList({"kaldren-*.png"}, QDir::Files).size(), shots + (name == "F12"));
    shots = pictures.entryList({"kaldren-*.png"}, QDir::Files).size();
    ASSERT_EQ(driver.screen().toStdString(), "魔都");
    for (QWidget* list : QApplication::topLevelWidgets()) {
      if (list->objectName() == "keyList")
        list->close();
    }
  }
  for (const char* unknown : {"key F13", "key SHIFT", "key ", "key ab", "key あ"})
    EXPECT_THROW(driver.run(unknown), DriverError) << unknown;
}

// A drag starts only from a technique icon the player may use now and lands only on a slot.
TEST(DriverInput, DragsGoThroughTheRealDropPath) {
  TempFolder folder;
  Record record = test_support::inTheDungeon(1, 10, 10);
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.run("rolls 0");  // the villagers
  test_support::openBattle(driver);
  auto slot = [&](const char* name) { return driver.text(name).toStdString(); };

  driver.run("drag 剣 普通攻撃");      // not a slot
  driver.run("drag 普通攻撃 Image1");  // not a technique icon
  EXPECT_EQ(slot("Image1"), "");
  driver.run("drag 火 Image2");
  EXPECT_EQ(slot("Image2"), "火");
  driver.run("click 普通攻撃");  // the icons are disabled while a target is chosen
  driver.run("drag 水 Image3");
  EXPECT_EQ(slot("Image3"), "");
  EXPECT_THROW(driver.run("drag 水 メッセージ1"), DriverError);  // not a picture
}

}  // namespace
}  // namespace kaldren::drive
