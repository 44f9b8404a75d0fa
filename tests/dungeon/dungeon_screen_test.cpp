#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "core/markers.h"
#include "core/name_codec.h"
#include "drive/driver.h"
#include "dungeon/dungeon_map.h"
#include "support/test_folder.h"
#include "support/write_block.h"
#include "ui/kit/language.h"
#include "ui/kit/pictures.h"
#include "ui/shell/screen.h"

namespace kaldren::dungeon {

using drive::Driver;
using ui::missingPictureRequests;
namespace {

using test_support::exampleRecord;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::WriteBlock;
using test_support::writeRecord;

const QString kEntranceView = "　　　　　\r\n　■■■■\r\n　■♀　　\r\n　■■■■\r\n　■　　　";
const QString kEncounter = "モンスターと遭遇した！";

// Opens the dungeon through the title's continue button from a save file at the given place
// and plays keys on it.
class DungeonScreenTest : public ::testing::Test {
 protected:
  void open(int floor, int posX, int posY, const std::function<void(Record&)>& edit = {}) {
    Record record = exampleRecord();
    record[Scene] = kSceneDungeon;
    record[Floor] = floor;
    record[PosX] = posX;
    record[PosY] = posY;
    if (edit)
      edit(record);
    driver.reset();  // one game at a time plays from a folder
    writeRecord(folder.path(), record);
    driver = std::make_unique<Driver>(folder.path(), 20021);
    driver->run("click ボタンcontinue");
    ASSERT_EQ(driver->screen(), "魔都");
    driver->takeDialogs();
  }

  // Presses cursor keys, one letter each (L, U, R, D). Each step gets a draw that announces
  // no battle, so the walk is the same whatever the seed.
  void walk(std::string_view keys) {
    for (char key : keys) {
      driver->random().queue(0.99);
      switch (key) {
        case 'L':
          driver->run("key LEFT");
          break;
        case 'U':
          driver->run("key UP");
          break;
        case 'R':
          driver->run("key RIGHT");
          break;
        case 'D':
          driver->run("key DOWN");
          break;
        default:
          FAIL() << "no key " << key;
      }
      driver->random().clearQueue();
    }
  }

  QString messages() const {
    return driver->text("メッセージ1") + "|" + driver->text("メッセージ2") + "|" +
           driver->text("メッセージ3") + "|" + driver->text("メッセージ4");
  }
  QString position() const {
    return driver->text("横座標label") + ", " + driver->text("縦座標label") + ", " +
           driver->text("階数label");
  }
  QWidget* control(const char* name) const {
    return driver->activeScreen()->page()->findChild<QWidget*>(QString::fromUtf8(name));
  }
  std::string fileBytes() const { return readBytes(folder.saveFile()); }

  // The screen that is open now, and every message shown on the way to it.
  void expectOpened(const QString& screen, const QStringList& dialogs = {}) const {
    EXPECT_EQ(driver->screen(), screen);
    EXPECT_EQ(driver->takeDialogs(), dialogs);
  }

  TempFolder folder;
  std::unique_ptr<Driver> driver;
};

TEST_F(DungeonScreenTest, OpensAtTheEntranceWithEveryControl) {
  open(1, 0, 0);
  const std::string opened = fileBytes();
  QJsonObject state = driver->show();
  EXPECT_EQ(state["title"].toString(), "魔都～ゾーマ・クラインの居城");
  EXPECT_EQ(driver->text("洞窟名label"), " 魔都～ゾーマ・クラインの居城");
  EXPECT_EQ(position(), "X = 0, Y = 0, 地下 1 階");
  EXPECT_EQ(driver->text("マップメイン画面"), kEntranceView);
  EXPECT_EQ(driver->text("Label1"), "ステータス");
  EXPECT_EQ(driver->text("Label2"), "保存終了");
  EXPECT_EQ(driver->text("名前"), QString::fromStdString(characterNameText(exampleRecord())));
  for (const char* button : {"決定ボタン", "ボス戦闘へ"}) {
    EXPECT_FALSE(driver->visible(button)) << button;
    EXPECT_EQ(driver->text(button), "決定");
  }
  for (const char* name : {"Image1", "Image2", "マップメイン画面"}) {
    EXPECT_TRUE(driver->enabled(name)) << name;
  }
  for (int line = 1; line <= 4; ++line) {
    EXPECT_TRUE(driver->visible(QStringLiteral("メッセージ%1").arg(line)));
  }
  EXPECT_TRUE(driver->visible("メッセージボックス"));
  EXPECT_TRUE(missingPictureRequests().isEmpty())
      << missingPictureRequests().join(", ").toStdString();

  // The view is a square of full-width cells in a mincho face at 30 points.
  auto* view = qobject_cast<QLabel*>(control("マップメイン画面"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->font().family(), "ＭＳ 明朝");
  EXPECT_EQ(view->font().pointSize(), 30);
  EXPECT_TRUE(QFontInfo(view->font()).family().contains("Mincho")) << "IPAMincho expected";
  EXPECT_EQ(view->width(), view->height());
  EXPECT_EQ(view->width(), 5 * QFontMetrics(view->font()).horizontalAdvance(QChar(0x3000)));

  EXPECT_EQ(fileBytes(), opened) << "opening writes nothing";
}

// The map draws its symbols in its own Japanese face in both languages: the English view is
// the very same picture.
TEST_F(DungeonScreenTest, TheMapLooksTheSameInEnglish) {
  QImage views[2];
  for (ui::Language language : {ui::Language::Japanese, ui::Language::English}) {
    Record record = exampleRecord();
    record[Scene] = kSceneDungeon;
    writeRecord(folder.path(), record);
    driver.reset();
    driver = std::make_unique<Driver>(folder.path(), 20021, language);
    driver->run("click ボタンcontinue");
    ASSERT_EQ(driver->screen(), "魔都");
    ASSERT_EQ(driver->text("マップメイン画面"), kEntranceView);
    views[language == ui::Language::English] =
        driver->activeScreen()->findChild<QWidget*>("マップメイン画面")->grab().toImage();
  }
  EXPECT_FALSE(views[0].isNull());
  EXPECT_TRUE(views[0] == views[1]);
}

TEST_F(DungeonScreenTest, APositionAboveTheMapOpensAtTheEntrance) {
  // Older saves made before the first step of a visit hold (-2, -2); on floor 3 the Y label
  // shows the entrance's row counted from floor 3 until the first key press.
  open(3, -2, -2);
  EXPECT_EQ(position(), "X = 0, Y = -48, 地下 3 階");
  EXPECT_EQ(driver->text("マップメイン画面"), kEntranceView);
  // The first key press starts from floor 3's upper-left cell, the up stairs.
  walk("D");
  EXPECT_EQ(position(), "X = 0, Y = 1, 地下 3 階");
  EXPECT_EQ(driver->text("マップメイン画面"),
            "　■■■■\r\n　■▲　　\r\n　■♀　　\r\n　■　　　\r\n　■　　　");
}

TEST_F(DungeonScreenTest, APositionOffTheMapIsADamagedSaveAndTheFileStaysAsItWas) {
  // Nothing brings this column back onto the map, so the file is not played from.
  Record record = exampleRecord();
  record[Scene] = kSceneDungeon;
  record[Floor] = 1;
  record[PosX] = std::numeric_limits<std::int32_t>::max();
  record[PosY] = 5;
  writeRecord(folder.path(), record);
  const std::string bytes = fileBytes();
  driver = std::make_unique<Driver>(folder.path(), 20021);
  driver->run("click ボタンcontinue");
  EXPECT_EQ(driver->screen(), "タイトル");
  EXPECT_EQ(driver->takeDialogs(),
            QStringList{QString::fromStdString("保存データ（" + folder.saveFile().string() +
                                               "）は壊れています。36行目（横の位置）の値では"
                                               "続けられません。")});
  EXPECT_EQ(fileBytes(), bytes);
}

TEST_F(DungeonScreenTest, WalkingFloorOneOpensDoorsReadsTheSignTakesATreasureAndArmsTheBoss) {
  open(1, 0, 0, [](Record& r) {
    r[Agility] = 30;
    r[Insight] = 40;
  });
  const std::string opened = fileBytes();
  walk("RRRRRRRRRRRRRR");
  EXPECT_EQ(position(), "X = 14, Y = 0, 地下 1 階");
  walk("L");
  walk("R");
  walk("U");  // a wall: the position stays and the view is not moved
  EXPECT_EQ(position(), "X = 14, Y = 0, 地下 1 階");
  EXPECT_EQ(driver->text("マップメイン画面"),
            "　　　　　\r\n■■■■■\r\n　　♀　　\r\n■　　　■\r\n　■†■　");
  walk("DD");
  EXPECT_EQ(messages(), "看板・・・・・|「レストラン」|「食べすぎないこと。」|");
  walk("D");
  EXPECT_EQ(driver->text("メッセージ1"), "扉を開けました。");
  walk("D");
  EXPECT_EQ(messages(),
            "受付カウンターらしき所に、何者かが立っている。|一瞬不思議そうにこちらを見たが、|"
            "やはり、襲い掛かってきた！|");
  EXPECT_TRUE(driver->visible("ボス戦闘へ"));
  // Walking on leaves the boss armed and its button showing; the door behind stays open.
  walk("U");
  EXPECT_EQ(messages(), "|||");
  EXPECT_EQ(driver->text("マップメイン画面").split("\r\n")[3], "■■☆■□");
  EXPECT_TRUE(driver->visible("ボス戦闘へ"));
  walk("D");

  // Down the corridor, through a second door, to the thief's ring, twice.
  walk("DLDDDDDDDLLLD");
  EXPECT_EQ(position(), "X = 10, Y = 13, 地下 1 階");
  EXPECT_EQ(messages(), "宝箱を発見！|「盗賊の指輪」を手に入れた！||");
  walk("UD");
  EXPECT_EQ(messages(), "宝箱を発見！|だが、すでにアイテムはなかった・・・||");
  EXPECT_EQ(fileBytes(), opened) << "walking writes nothing";

  driver->run("click ボス戦闘へ");
  expectOpened("戦闘");
  Record saved = driver->record();
  EXPECT_EQ(saved[BossBattle], kBossCanteenGuard);
  EXPECT_EQ(saved[ThiefRing], markers::kThiefRing);
  EXPECT_EQ(saved[Agility], 37) << "the ring's gains come once";
  EXPECT_EQ(saved[Insight], 49);
  EXPECT_EQ(saved[Scene], kSceneDungeon);
  EXPECT_EQ(saved[Floor], 1);
  EXPECT_EQ(saved[PosX], 10);
  EXPECT_EQ(saved[PosY], 13);
}

TEST_F(DungeonScreenTest, StairsDownAskAndWriteNothingStairsUpWriteFirst) {
  open(1, 20, 19);
  const std::string opened = fileBytes();
  driver->run("answer no");
  walk("D");
  EXPECT_EQ(driver->takeDialogs(), QStringList{"階段をくだりますか？"});
  EXPECT_EQ(position(), "X = 20, Y = 20, 地下 1 階");
  // Another key on the stairs: the hint, then the question again.
  driver->run("answer yes");
  driver->run("key A");
  EXPECT_EQ(driver->takeDialogs(),
            (QStringList{"カーソルキーで移動します", "階段をくだりますか？"}));
  EXPECT_EQ(position(), "X = 20, Y = 20, 地下 2 階");
  // Floor 2's up stairs, under the character.
  EXPECT_EQ(driver->text("マップメイン画面"),
            "　■　■　\r\n■■□■　\r\n　□♀■　\r\n■■■■　\r\n　　　　　");
  EXPECT_EQ(fileBytes(), opened) << "going down writes nothing";

  // Up again from floor 2, answering no: the file is written before the question.
  driver->run("answer no");
  driver->run("key B");
  EXPECT_EQ(driver->takeDialogs(),
            (QStringList{"カーソルキーで移動します",
                         "町に戻る前に内容保存をお勧めします！階段をのぼりますか？"}));
  EXPECT_EQ(position(), "X = 20, Y = 20, 地下 2 階");
  EXPECT_NE(fileBytes(), opened);
  Record saved = driver->record();
  EXPECT_EQ(saved[Floor], 1) << "the climb's write keeps the position read at opening";
  EXPECT_EQ(saved[PosX], 20);
  EXPECT_EQ(saved[PosY], 19);
  EXPECT_EQ(saved[Scene], kSceneDungeon);

  driver->run("answer yes");
  driver->run("key C");
  EXPECT_EQ(position(), "X = 20, Y = 20, 地下 1 階");
  EXPECT_EQ(driver->screen(), "魔都");
}

TEST_F(DungeonScreenTest, TheFirstFloorsUpStairsLeadToTheTown) {
  open(1, 1, 0, [](Record& r) { r[BossBattle] = kBossNone; });
  driver->run("answer yes");
  walk("L");
  expectOpened("エルサーナ城下町", {"町に戻る前に内容保存をお勧めします！階段をのぼりますか？"});
  Record saved = driver->record();
  EXPECT_EQ(saved[Floor], 1);
  EXPECT_EQ(saved[PosX], 0);
  EXPECT_EQ(saved[PosY], 0);
  EXPECT_EQ(saved[Scene], kSceneDungeon) << "the town sets its own scene when it opens";
}

TEST_F(DungeonScreenTest, AnEncounterLocksTheScreenUntilTheBattle) {
  open(1, 0, 0);
  const std::string opened = fileBytes();
  driver->run("rolls 0.0");
  driver->run("key UP");  // a wall bump can announce a battle too
  EXPECT_EQ(driver->text("メッセージ1"), kEncounter);
  EXPECT_EQ(position(), "X = 0, Y = 0, 地下 1 階");
  EXPECT_TRUE(driver->visible("決定ボタン"));
  EXPECT_FALSE(driver->visible("ボス戦闘へ"));
  for (const char* name : {"Image1", "Image2", "マップメイン画面"}) {
    EXPECT_FALSE(driver->enabled(name)) << name;
  }
  driver->run("click Image1");
  driver->run("click Image2");
  EXPECT_EQ(driver->screen(), "魔都");
  EXPECT_FALSE(driver->ended());
  // Walking goes on; the announcement stays.
  walk("RR");
  EXPECT_EQ(messages(), "|||");
  EXPECT_TRUE(driver->visible("決定ボタン"));
  EXPECT_FALSE(driver->enabled("Image1"));
  EXPECT_EQ(fileBytes(), opened);

  driver->run("click 決定ボタン");
  expectOpened("戦闘");
  Record saved = driver->record();
  EXPECT_EQ(saved[Scene], kSceneDungeon);
  EXPECT_EQ(saved[Floor], 1);
  EXPECT_EQ(saved[PosX], 2);
  EXPECT_EQ(saved[PosY], 0);
  EXPECT_EQ(saved[BossBattle], kBossNone);
}

TEST_F(DungeonScreenTest, ADoorAnnouncesItsBattleOnTheSecondLine) {
  open(1, 14, 2);  // on the restaurant sign, the door below
  driver->run("rolls 0.0");
  driver->run("key DOWN");
  EXPECT_EQ(messages(), "扉を開けました。|" + kEncounter + "||");
  EXPECT_TRUE(driver->visible("決定ボタン"));
}

TEST_F(DungeonScreenTest, LeavingStoresTheStepTarget) {
  // Before the first step the target is the cell the screen opened on.
  open(1, 3, 0);
  driver->run("click Image2");
  EXPECT_TRUE(driver->ended());
  Record saved = driver->record();
  EXPECT_EQ(saved[PosX], 3);
  EXPECT_EQ(saved[PosY], 0);
  EXPECT_EQ(saved[Scene], kSceneDungeon);

  // After a walk, the target of the last step; the reopened screen starts from it.
  open(1, 0, 0);
  walk("RR");
  driver->run("click Image1");
  expectOpened("ステータス");
  EXPECT_EQ(driver->record()[PosX], 2);
  driver->run("click 戻るアイコン");
  ASSERT_EQ(driver->screen(), "魔都");
  driver->run("click Image2");
  saved = driver->record();
  EXPECT_EQ(saved[PosX], 2);
  EXPECT_EQ(saved[PosY], 0);
}

TEST_F(DungeonScreenTest, AnOpenedDoorIsClosedAgainWhenTheScreenReopens) {
  open(1, 14, 2);  // on the restaurant sign, the door below
  walk("DU");
  EXPECT_EQ(driver->text("マップメイン画面").split("\r\n")[3], "　■　■　");
  driver->run("click Image1");
  ASSERT_EQ(driver->screen(), "ステータス");
  driver->run("click 戻るアイコン");
  ASSERT_EQ(driver->screen(), "魔都");
  EXPECT_EQ(driver->text("マップメイン画面").split("\r\n")[3], "　■□■　");
}

TEST_F(DungeonScreenTest, ABlockedStepAfterAFloorRepairStoresTheRepairedTarget) {
  // Floor 3 with floor 1's entrance position: the key press repairs the target to floor 3's
  // stairs, the wall above takes the step back, and the character itself has not moved.
  open(3, 0, 0);
  walk("U");
  EXPECT_EQ(position(), "X = 0, Y = 0, 地下 3 階");
  EXPECT_EQ(driver->text("マップメイン画面"), kEntranceView);
  driver->run("click Image2");
  Record saved = driver->record();
  EXPECT_EQ(saved[Floor], 3);
  EXPECT_EQ(saved[PosX], 0);
  EXPECT_EQ(saved[PosY], 48);
}

TEST_F(DungeonScreenTest, CursorKeysWalkWhicheverControlHasTheFocus) {
  open(1, 14, 5);  // in the corridor below the story spot
  auto checkFocus = [&](const char* name) {
    // An active window, so that Qt's own focus keys would work if they got through.
    driver->activeScreen()->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(driver->activeScreen()->isActiveWindow());
    QWidget* focused = control(name);
    focused->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(driver->activeScreen()->focusWidget(), focused) << name;
    // Through the driver, which presses keys on the focused control.
    walk("L");
    EXPECT_EQ(driver->text("横座標label"), "X = 13") << name;
    EXPECT_EQ(driver->activeScreen()->focusWidget(), focused) << name;
    // A real key event sent straight to the control.
    driver->random().queue(0.99);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(focused, &right);
    // Let go, or the next press of the key is the router's held key.
    QKeyEvent rightUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(focused, &rightUp);
    driver->random().clearQueue();
    EXPECT_EQ(driver->text("横座標label"), "X = 14") << name;
    EXPECT_EQ(driver->activeScreen()->focusWidget(), focused) << name;
    // Any other key is still the walk's hint, and leaves the focus where it was.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent otherUp(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    driver->random().queue(0.99);
    QApplication::sendEvent(focused, &other);
    QApplication::sendEvent(focused, &otherUp);
    driver->random().clearQueue();
    EXPECT_EQ(driver->takeDialogs(), QStringList{"カーソルキーで移動します"}) << name;
    EXPECT_EQ(driver->activeScreen()->focusWidget(), focused) << name;
  };
  // The pictures can take no focus once a battle is announced, so they come first.
  checkFocus("Image1");
  checkFocus("Image2");
  walk("UD");  // arms the boss
  driver->run("rolls 0.0");
  driver->run("key DOWN");  // announces a battle
  walk("U");
  ASSERT_TRUE(driver->visible("ボス戦闘へ"));
  ASSERT_TRUE(driver->visible("決定ボタン"));
  checkFocus("決定ボタン");
  checkFocus("ボス戦闘へ");
  EXPECT_EQ(driver->screen(), "魔都") << "no key pressed a button";
}

// The view walks by mouse: a click steps one cell toward the cell clicked, as that cursor
// key would (the same place, view, messages and encounter draw); the character's own cell and
// the diagonals are no step. The arrival line says how to walk until the first step.
TEST_F(DungeonScreenTest, AClickOnTheViewWalksAsTheKeyWould) {
  struct Case {
    const char* key;  // the same step by key; none: no step
    int column, row;  // the cell clicked
  };
  const Case cases[] = {{"RIGHT", 3, 2}, {"RIGHT", 4, 1}, {"LEFT", 1, 2}, {"UP", 2, 0},
                        {"DOWN", 2, 3},  {nullptr, 2, 2}, {nullptr, 3, 3}};
  const auto seen = [this] {
    return position() + "|" + messages() + "|" + driver->text("マップメイン画面") +
           (driver->visible("決定ボタン") ? "|announced" : "");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key ? c.key : "none") + " " + std::to_string(c.column) + "," +
                 std::to_string(c.row));
    open(1, 14, 5);
    EXPECT_EQ(messages(), "|||カーソルキーか、マップのクリックで１歩ずつ歩きます");
    QWidget* view = control("マップメイン画面");
    const int cell = view->width() / dungeon::kViewCells;
    const QPoint at(c.column * cell + cell / 2, c.row * cell + cell / 2);
    driver->random().queue(0.0);  // monsters, if the step draws
    driver->clickAt(view->window(), view->mapTo(view->window(), at));
    driver->random().clearQueue();
    const QString byClick = seen();
    EXPECT_TRUE(driver->takeDialogs().isEmpty());
    open(1, 14, 5);
    if (c.key) {
      driver->random().queue(0.0);
      driver->run(std::string("key ") + c.key);
      driver->random().clearQueue();
    }
    EXPECT_EQ(byClick, seen());
  }
}

// Tab and Shift+Tab choose among the dungeon's controls and Return presses the chosen one,
// without the walk's hint; with nothing chosen (as the dungeon opens, after a battle won by
// Return) Return does nothing and another key is a key the walk hears.
TEST_F(DungeonScreenTest, TabChoosesAControlAndReturnPressesIt) {
  open(1, 14, 5);
  ASSERT_EQ(QApplication::focusWidget(), driver->activeScreen()->page());
  driver->run("key RETURN");
  EXPECT_TRUE(driver->takeDialogs().isEmpty());
  EXPECT_EQ(driver->screen(), "魔都");
  driver->random().queue(0.99);
  driver->run("key BACKSPACE");
  driver->random().clearQueue();
  EXPECT_EQ(driver->takeDialogs(), QStringList{"カーソルキーで移動します"});
  driver->run("key TAB");
  EXPECT_EQ(driver->activeScreen()->focusWidget(), control("Image1"));
  driver->run("key TAB");
  EXPECT_EQ(driver->activeScreen()->focusWidget(), control("Image2"));
  driver->run("key BACKTAB");
  EXPECT_EQ(driver->activeScreen()->focusWidget(), control("Image1"));
  EXPECT_TRUE(driver->takeDialogs().isEmpty());
  driver->run("key RETURN");
  EXPECT_TRUE(driver->takeDialogs().isEmpty());
  EXPECT_EQ(driver->screen(), "ステータス");
}

// The shortest way from one cell to another on a floor, as cursor-key letters. Doors open
// when walked into; stairs are only stepped on as the goal, so no question comes on the way.
std::string pathBetween(int fromColumn, int fromRow, int toColumn, int toRow) {
  const dungeon::DungeonMap map = dungeon::DungeonMap::build();
  std::map<std::pair<int, int>, std::pair<std::pair<int, int>, char>> came;
  std::deque<std::pair<int, int>> queue = {{fromColumn, fromRow}};
  came[{fromColumn, fromRow}] = {{0, 0}, 0};
  while (!queue.empty()) {
    const auto [column, row] = queue.front();
    queue.pop_front();
    for (auto [dc, dr, key] : {std::tuple{-1, 0, 'L'}, std::tuple{1, 0, 'R'},
                               std::tuple{0, -1, 'U'}, std::tuple{0, 1, 'D'}}) {
      const std::pair<int, int> next{column + dc, row + dr};
      if (came.count(next))
        continue;
      const int code = map.cell(next.first, next.second);
      const bool goal = next == std::pair{toColumn, toRow};
      if (code == dungeon::kWall)
        continue;
      if (!goal && (code == dungeon::kStairsUp || code == dungeon::kStairsDown))
        continue;
      came[next] = {{column, row}, key};
      queue.push_back(next);
    }
  }
  std::string keys;
  for (std::pair<int, int> at{toColumn, toRow}; came.at(at).second != 0; at = came.at(at).first) {
    keys.insert(keys.begin(), came.at(at).second);
  }
  return keys;
}

TEST_F(DungeonScreenTest, WalksFromTheTownEntranceDownToTheMastersLair) {
  std::filesystem::copy_file(
      std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / "qz_data_dungeon",
      folder.saveFile());
  driver = std::make_unique<Driver>(folder.path(), 20021);
  driver->run("click ボタンcontinue");
  ASSERT_EQ(driver->screen(), "魔都");
  // Each floor's down stairs, then the story spot of floor 6: (column, map row).
  const std::pair<int, int> stops[] = {{22, 22}, {2, 26}, {15, 62}, {11, 82}, {12, 108}, {20, 127}};
  std::pair<int, int> at{2, 2};
  for (int floor = 1; floor <= 6; ++floor) {
    const auto [column, row] = stops[floor - 1];
    const std::string keys = pathBetween(at.first, at.second, column, row);
    ASSERT_FALSE(keys.empty()) << "no way on floor " << floor;
    walk(keys.substr(0, keys.size() - 1));
    if (floor < 6)
      driver->run("answer yes");
    walk(keys.substr(keys.size() - 1));
    ASSERT_EQ(driver->text("階数label"), QStringLiteral("地下 %1 階").arg(std::min(floor + 1, 6)));
    at = {column, floor < 6 ? row + dungeon::kFloorRows : row};
  }
  EXPECT_EQ(
      messages(),
      "魔方陣の描いある床の上で、何者かが儀式のような|何かをしている・・・。呪紋師の一族の汚名"
      "である、|「ゾーマ・クライン」である。|");
  EXPECT_EQ(position(), "X = 18, Y = 5, 地下 6 階");
  EXPECT_EQ(driver->takeDialogs(), QStringList(5, "階段をくだりますか？"));
  driver->run("click ボス戦闘へ");
  expectOpened("戦闘");
  Record saved = driver->record();
  EXPECT_EQ(saved[BossBattle], kBossZoma);
  EXPECT_EQ(saved[Floor], 6);
  EXPECT_EQ(saved[PosX], 18);
  EXPECT_EQ(saved[PosY], 125);
}

// Which steps draw for a battle, against which odds, and on which line it is announced: one
// step each, with one scripted draw just inside or just outside the roll 1.
TEST_F(DungeonScreenTest, OnlyFloorWallAndDoorStepsDrawForABattle) {
  struct Case {
    const char* what;
    int posX;
    int posY;
    const char* key;
    double draw;
    int line;  // the announcing message line, 0 for none
    bool drawn;
  };
  const Case cases[] = {
      {"open floor, roll 1 of 50", 3, 0, "key LEFT", 0.0199, 1, true},
      {"open floor, roll 2 of 50", 3, 0, "key LEFT", 0.0201, 0, true},
      {"wall, roll 1 of 50", 0, 0, "key UP", 0.0199, 1, true},
      {"wall, roll 2 of 50", 0, 0, "key UP", 0.0201, 0, true},
      {"door, roll 1 of 3", 14, 2, "key DOWN", 0.333, 2, true},
      {"door, roll 2 of 3", 14, 2, "key DOWN", 0.334, 0, true},
      {"sign", 14, 1, "key DOWN", 0.0, 0, false},
      {"treasure", 10, 12, "key DOWN", 0.0, 0, false},
      {"story spot", 14, 5, "key UP", 0.0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(1, c.posX, c.posY);
    driver->random().queue(c.draw);
    driver->run(c.key);
    EXPECT_EQ(driver->random().queued(), c.drawn ? 0u : 1u);
    EXPECT_EQ(driver->text("メッセージ1") == kEncounter, c.line == 1);
    EXPECT_EQ(driver->text("メッセージ2") == kEncounter, c.line == 2);
    EXPECT_EQ(driver->visible("決定ボタン"), c.line != 0);
    EXPECT_EQ(driver->enabled("Image1"), c.line == 0);
  }
}

// Every way out of the dungeon writes first. A failed write tells the player, leaves them on
// the dungeon screen as they were and the file as it was; once writes work, the same click
// goes on.
TEST_F(DungeonScreenTest, AFailedWriteOnTheWayOutKeepsThePlayerInTheDungeon) {
  struct Case {
    const char* button;
    bool announced;     // a random battle is announced first
    const char* opens;  // nullptr: the program ends
  };
  const Case cases[] = {
      {"ボス戦闘へ", false, "戦闘"},
      {"決定ボタン", true, "戦闘"},
      {"Image1", false, "ステータス"},
      {"Image2", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(1, 14, 5);  // below the story spot
    walk("U");       // arms the boss
    if (c.announced) {
      driver->run("rolls 0.0");
      driver->run("key DOWN");
    }
    const QString at = position();
    const QString view = driver->text("マップメイン画面");
    const std::string click = std::string("click ") + c.button;
    WriteBlock block(folder);
    driver->run(click);
    EXPECT_EQ(driver->takeDialogs(), QStringList{block.message()});
    EXPECT_EQ(driver->screen(), "魔都");
    EXPECT_FALSE(driver->ended());
    EXPECT_TRUE(driver->visible(c.button));
    EXPECT_TRUE(driver->enabled(c.button));
    EXPECT_EQ(position(), at);
    EXPECT_EQ(driver->text("マップメイン画面"), view);
    EXPECT_TRUE(block.fileUnchanged());

    block.lift();
    driver->run(click);
    if (c.opens) {
      expectOpened(c.opens);
    } else {
      EXPECT_TRUE(driver->ended());
      EXPECT_TRUE(driver->takeDialogs().isEmpty());
    }
    const Record saved = driver->record();
    EXPECT_EQ(saved[PosX], 14);
    EXPECT_EQ(saved[PosY], c.announced ? 5 : 4);
    EXPECT_EQ(saved[BossBattle], kBossCanteenGuard);
  }
}

// The climb out to the town writes twice, before the question and on the way out. With both
// failing the character stays on the first floor's stairs; the next climb reaches the town.
TEST_F(DungeonScreenTest, AFailedWriteOnTheClimbToTheTownKeepsTheCharacterOnTheStairs) {
  const QString question = "町に戻る前に内容保存をお勧めします！階段をのぼりますか？";
  open(1, 1, 0);
  WriteBlock block(folder);
  driver->run("answer yes");
  walk("L");
  EXPECT_EQ(driver->takeDialogs(), (QStringList{block.message(), question, block.message()}));
  EXPECT_EQ(driver->screen(), "魔都");
  EXPECT_EQ(position(), "X = 0, Y = 0, 地下 1 階");
  EXPECT_EQ(driver->text("マップメイン画面"), kEntranceView);
  EXPECT_TRUE(driver->enabled("Image1"));
  EXPECT_TRUE(block.fileUnchanged());

  block.lift();
  driver->run("answer yes");
  walk("RL");
  expectOpened("エルサーナ城下町", {question});
  const Record saved = driver->record();
  EXPECT_EQ(saved[Floor], 1);
  EXPECT_EQ(saved[PosX], 0);
  EXPECT_EQ(saved[PosY], 0);
}

}  // namespace
}  // namespace kaldren::dungeon
