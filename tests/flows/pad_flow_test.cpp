// The game played with a gamepad alone, through SDL's virtual game controller: the d-pad
// moves the focus to the nearest control that way (and walks in the dungeon), A presses, B
// goes back, X and Y step through the controls like Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/markers.h"
#include "drive/driver.h"
#include "dungeon/dungeon_map.h"
#include "support/focus.h"
#include "support/test_folder.h"
#include "ui/shell/actions.h"
#include "ui/shell/game_window.h"
#include "ui/shell/gamepad.h"
#include "ui/shell/screen.h"

namespace kaldren {

using drive::Driver;
namespace {

using test_support::focusName;

// Moves the focus to the named control with the d-pad, as a player looking at the screen
// does: toward it, the farther way first, the other way when that way has nothing. Then X
// (the next control) as the last resort; in the dungeon, where the d-pad walks, X alone.
// False when the control never gets the focus.
bool padTo(Driver& driver, const char* name) {
  const QString wanted = QString::fromUtf8(name);
  QWidget* window = &driver.window();
  for (int n = 0; n < 40; ++n) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->objectName() == wanted)
      return true;
    QWidget* target = driver.activeScreen()->findChild<QWidget*>(wanted);
    if (!focus || !target || n >= 20 || driver.screen() == "魔都") {
      driver.run("pad press X");
      continue;
    }
    const QPoint d = target->mapTo(window, target->rect().center()) -
                     focus->mapTo(window, focus->rect().center());
    const char* across = d.x() < 0 ? "pad press LEFT" : "pad press RIGHT";
    const char* down = d.y() < 0 ? "pad press UP" : "pad press DOWN";
    const bool wide = std::abs(d.x()) > std::abs(d.y());
    driver.run(wide ? across : down);
    if (QApplication::focusWidget() == focus && (wide ? d.y() : d.x()) != 0)
      driver.run(wide ? down : across);
  }
  return false;
}

void press(Driver& driver, const char* name) {
  ASSERT_TRUE(padTo(driver, name)) << name << " on " << driver.screen().toStdString()
                                   << ", focus on " << focusName().toStdString();
  driver.run("pad press A");
}

// The note a pad's coming or going leaves on the window, if one is showing.
bool noteShown(Driver& driver, const QString& text) {
  for (auto* label : driver.window().findChildren<QLabel*>()) {
    if (label->isVisible() && label->text().startsWith(text))
      return true;
  }
  return false;
}

struct Step {
  std::string direction;
  bool mayMeetMonsters;  // plain floor and doors roll for an encounter
};

// The d-pad presses that walk floor 1 from its entrance to the spot where the canteen's
// guard stands, past no stairs.
std::vector<Step> walkToTheGuard() {
  const dungeon::DungeonMap map = dungeon::DungeonMap::build();
  const int top = dungeon::firstRowOfFloor(1);
  const int bottom = top + dungeon::kFloorRows - 1;
  using Cell = std::pair<int, int>;
  std::map<Cell, std::pair<Cell, Step>> cameFrom;
  std::deque<Cell> queue{{2, 2}};
  cameFrom[{2, 2}] = {{0, 0}, {}};
  const std::pair<Cell, const char*> steps[] = {
      {{-1, 0}, "LEFT"}, {{1, 0}, "RIGHT"}, {{0, -1}, "UP"}, {{0, 1}, "DOWN"}};
  while (!queue.empty()) {
    const Cell at = queue.front();
    queue.pop_front();
    if (map.cell(at.first, at.second) == dungeon::kStorySpot) {
      std::vector<Step> path;
      for (Cell c = at; c != Cell{2, 2}; c = cameFrom[c].first)
        path.insert(path.begin(), cameFrom[c].second);
      return path;
    }
    for (const auto& [delta, name] : steps) {
      const Cell next{at.first + delta.first, at.second + delta.second};
      if (!dungeon::DungeonMap::contains(next.first, next.second) || next.second < top ||
          next.second > bottom || cameFrom.contains(next))
        continue;
      const int code = map.cell(next.first, next.second);
      if (code != dungeon::kWall && code != dungeon::kStairsUp && code != dungeon::kStairsDown) {
        cameFrom[next] = {at, {name, code == dungeon::kOpenFloor || code == dungeon::kDoor}};
        queue.push_back(next);
      }
    }
  }
  return {};
}

TEST(PadFlow, TitleToABossWonWithAComposedSkillAndSaveAndQuitWithThePadAlone) {
  test_support::TempFolder folder;
  Record start = test_support::exampleRecord();
  start[LearnedFlurrySlash] = 0;
  start[MP] = 30;
  start[SwordPower] = 3000;  // one blow fells the guard
  test_support::writeRecord(folder.path(), start);
  Driver d(folder.path(), 1);
  d.game().pad().start();
  ASSERT_TRUE(d.game().pad().available());
  d.run("pad attach");
  EXPECT_TRUE(noteShown(d, "ゲームパッドをつなぎました: KALDREN virtual pad"));

  press(d, "ボタンcontinue");
  ASSERT_EQ(d.screen(), "オープニング");
  press(d, "next1");
  ASSERT_EQ(d.screen(), "エルサーナ城下町");

  press(d, "Image5");  // the shop
  press(d, "薬A");
  EXPECT_EQ(d.text("お金表示"), QString("ＧＯＬＤ:%1").arg(start[Gold] - 10));
  d.run("pad press B");
  ASSERT_TRUE(d.visible("Image7")) << "back from the shop";

  press(d, "Image7");  // the road to 魔都
  ASSERT_EQ(d.screen(), "魔都");
  const std::vector<Step> path = walkToTheGuard();
  ASSERT_FALSE(path.empty());
  for (size_t step = 0; step < path.size(); ++step) {
    if (path[step].mayMeetMonsters)
      d.run("rolls 0.99");  // no monster on the way
    // Half the way on the stick, half on the d-pad.
    if (step % 2 == 0) {
      d.run("pad stick " + path[step].direction);
      d.run("pad stick CENTRE");
    } else {
      d.run("pad press " + path[step].direction);
    }
    ASSERT_EQ(d.screen(), "魔都") << "step " << step;
  }
  ASSERT_TRUE(d.visible("ボス戦闘へ"));
  d.run("pad press A");  // the boss button has the focus
  ASSERT_EQ(d.screen(), "戦闘");
  EXPECT_EQ(d.text("メッセージ1"), "食堂の番人が現れた");

  // Pulled out and plugged in again mid-battle: a note each time, and the battle goes on.
  d.run("pad detach");
  EXPECT_TRUE(noteShown(d, "ゲームパッドが外れました。"));
  EXPECT_EQ(d.game().pad().connected(), 0);
  d.run("pad attach");
  EXPECT_EQ(d.game().pad().connected(), 1);
  ASSERT_EQ(d.screen(), "戦闘");

  for (int n = 0; n < 3; ++n)
    press(d, "剣");
  press(d, "ボタンスキル発動");
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、みだれ斬りを会得した。");
  press(d, "スキル攻撃");
  for (const char* target : {"ボタン1", "ボタン2", "ボタン3"}) {
    if (d.visible(target)) {
      press(d, target);
      break;
    }
  }
  ASSERT_TRUE(d.visible("戦闘終了ボタン")) << d.text("メッセージ2").toStdString();
  press(d, "戦闘終了ボタン");
  EXPECT_EQ(d.text("メッセージ1"), "お食事券を手に入れた！");
  press(d, "戦闘終了ボタン2");
  ASSERT_EQ(d.screen(), "魔都");

  press(d, "Image2");  // 保存終了
  EXPECT_TRUE(d.ended());
  const Record saved = d.record();
  EXPECT_EQ(saved[HealPotionA], start[HealPotionA] + 1);
  EXPECT_EQ(saved[LearnedFlurrySlash], markers::kFlurrySlash);
  EXPECT_EQ(saved[MealTicket], markers::kMealTicket);
  EXPECT_EQ(saved[BossBattle], kBossNone);
  EXPECT_EQ(saved[Scene], kSceneDungeon);
  EXPECT_EQ(saved[Floor], 1);
}

// A held direction walks on like a held cursor key; a pad button in a waiting change of the
// key list becomes the action's button, is remembered, and then acts.
TEST(PadFlow, AHeldDirectionRepeatsAndTheKeyListTakesAPadButton) {
  test_support::TempFolder folder;
  test_support::writeRecord(folder.path(), test_support::inTheDungeon(1, 0, 0));
  Driver d(folder.path(), 1);
  d.run("pad attach");
  press(d, "ボタンcontinue");
  ASSERT_EQ(d.screen(), "魔都");
  const QString before = d.text("横座標label") + d.text("縦座標label");
  for (int n = 0; n < 20; ++n)
    d.run("rolls 0.99");
  d.run("pad hold RIGHT " +
        std::to_string(ui::Gamepad::kRepeatDelayMs + 3 * ui::Gamepad::kRepeatIntervalMs));
  EXPECT_NE(d.text("横座標label") + d.text("縦座標label"), before);

  d.run("pad press START");
  auto* list = d.window().findChild<QWidget*>("keyList");
  ASSERT_TRUE(list);
  auto* change = list->findChild<QWidget*>("change-screenshot");
  ASSERT_TRUE(change);
  change->setFocus();
  d.run("pad press A");  // presses 変更 in the list
  d.run("pad press B");  // already the way back: refused
  EXPECT_EQ(d.game().keyMap().pad(ui::Action::Screenshot), std::nullopt);
  change->setFocus();
  d.run("pad press A");
  d.run("pad press BACK");
  EXPECT_EQ(d.game().keyMap().pad(ui::Action::Screenshot), ui::PadButton::Back);
  EXPECT_EQ(ui::KeyMap::fromSettings(d.game().settings()).pad(ui::Action::Screenshot),
            ui::PadButton::Back);
  EXPECT_EQ(list->findChild<QLabel*>("pad-screenshot")->text(), "Back");
  d.run("pad press B");  // closes the list
  d.run("pad press BACK");
  EXPECT_EQ(QDir(QString::fromStdString((folder.path() / "pictures").string()))
                .entryList(QDir::Files)
                .size(),
            1);
}

// Each maker's pad: the key list names the buttons as printed on it, while the south button
// confirms and the east one goes back on every pad, and a button changed from a Nintendo pad
// is kept by its place, not by its print.
TEST(PadFlow, TheKeyListNamesTheButtonsAsEachMakerPrintsThem) {
  struct Case {
    const char* maker;
    ui::PadStyle style;
    const char* press;
    const char* back;
    const char* keyList;
    const char* select;
  };
  const Case cases[] = {
      {"xbox", ui::PadStyle::Xbox, "A", "B", "Start", "Back"},
      {"playstation", ui::PadStyle::PlayStation, "✕", "○", "Options", "Share"},
      {"nintendo", ui::PadStyle::Nintendo, "B", "A", "+", "−"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maker);
    test_support::TempFolder folder;
    test_support::writeRecord(folder.path(), test_support::inTheDungeon(1, 0, 0));
    Driver d(folder.path(), 1);
    d.run(std::string("pad attach ") + c.maker);
    EXPECT_EQ(d.game().pad().style(), c.style);
    press(d, "ボタンcontinue");
    ASSERT_EQ(d.screen(), "魔都");
    d.run("pad press START");
    auto* list = d.window().findChild<QWidget*>("keyList");
    ASSERT_TRUE(list);
    auto text = [&](const char* name) {
      return list->findChild<QLabel*>(name)->text().toStdString();
    };
    EXPECT_EQ(text("pad-press"), c.press);
    EXPECT_EQ(text("pad-back"), c.back);
    EXPECT_EQ(text("pad-key-list"), c.keyList);
    auto* change = list->findChild<QWidget*>("change-screenshot");
    change->setFocus();
    d.run("pad press A");
    d.run("pad press BACK");
    EXPECT_EQ(text("pad-screenshot"), c.select);
    EXPECT_EQ(ui::KeyMap::fromSettings(d.game().settings()).pad(ui::Action::Screenshot),
              ui::PadButton::Back);
    d.run("pad press B");
    EXPECT_FALSE(d.window().findChild<QWidget*>("keyList"));
  }
  EXPECT_THROW(Driver(test_support::TempFolder().path(), 1).run("pad attach sega"),
               drive::DriverError);
}

}  // namespace
}  // namespace kaldren
