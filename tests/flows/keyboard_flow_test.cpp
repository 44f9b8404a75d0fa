// The whole game played with the keyboard alone: Tab to a control, Return or Space on it,
// Escape for the way back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "core/markers.h"
#include "drive/driver.h"
#include "support/focus.h"
#include "support/test_folder.h"
#include "ui/kit/picture_box.h"
#include "ui/shell/screen.h"

namespace kaldren {

using drive::Driver;
namespace {

using test_support::focusName;

// Presses Tab until the named control holds the focus, as a player watching the focus mark
// does; false when a whole round of the controls never reaches it.
bool tabTo(Driver& driver, const char* name) {
  for (int n = 0; n < 60; ++n) {
    if (focusName() == QString::fromUtf8(name))
      return true;
    driver.run("key TAB");
  }
  return false;
}

// Every picture a player can click or focus on the active screen carries a name for the
// mouse (a tooltip) and for a screen reader (its accessible name).
void expectNamedPictures(Driver& driver) {
  for (auto* picture : driver.activeScreen()->findChildren<ui::PictureBox*>()) {
    if (!picture->isVisible() || picture->focusPolicy() == Qt::NoFocus)
      continue;
    const std::string where =
        driver.screen().toStdString() + " " + picture->objectName().toStdString();
    EXPECT_FALSE(picture->toolTip().isEmpty()) << where;
    // Named by the words drawn on it where it has some, as a player reads it.
    EXPECT_EQ(picture->accessibleName(),
              picture->words().isEmpty() ? picture->toolTip() : picture->words())
        << where;
  }
}

// Tabs to a control and presses key on it.
void press(Driver& driver, const char* name, const char* key = "RETURN") {
  expectNamedPictures(driver);
  ASSERT_TRUE(tabTo(driver, name)) << name << " on " << driver.screen().toStdString();
  driver.run(std::string("key ") + key);
}

TEST(KeyboardFlow, TitleToABattleWithAComposedSkillAndBack) {
  test_support::TempFolder folder;
  Record start = test_support::exampleRecord();
  start[LearnedFlurrySlash] = 0;
  start[MP] = 30;
  test_support::writeRecord(folder.path(), start);
  Driver d(folder.path(), 1);

  press(d, "ボタンcontinue");
  ASSERT_EQ(d.screen(), "オープニング");
  press(d, "next1", "SPACE");
  ASSERT_EQ(d.screen(), "エルサーナ城下町");

  press(d, "Image5");  // the shop
  EXPECT_EQ(d.activeScreen()->findChild<ui::PictureBox*>("薬A")->toolTip(),
            "回復薬（小）　１０Ｇ：ＨＰを１０前後回復");
  press(d, "薬A", "SPACE");
  EXPECT_EQ(d.text("お金表示"), QString("ＧＯＬＤ:%1").arg(start[Gold] - 10));
  d.run("key ESCAPE");
  ASSERT_TRUE(d.visible("Image2")) << "back from the shop";
  press(d, "Image2");
  ASSERT_EQ(d.screen(), "ステータス");
  d.run("key ESCAPE");
  ASSERT_EQ(d.screen(), "エルサーナ城下町");
  d.run("key ESCAPE");  // the town has no way back: nothing happens
  ASSERT_EQ(d.screen(), "エルサーナ城下町");

  press(d, "Image7");  // the road to 魔都
  ASSERT_EQ(d.screen(), "魔都");
  d.run("rolls 0.99");
  d.run("key RIGHT");
  d.run("rolls 0.0");
  d.run("key DOWN");  // into the wall, and a battle is announced
  ASSERT_TRUE(d.visible("決定ボタン"));
  // The announcement puts the focus on its button, and Return presses it (no hint).
  d.run("key RETURN");
  EXPECT_TRUE(d.takeDialogs().isEmpty());
  ASSERT_EQ(d.screen(), "戦闘");

  for (int n = 0; n < 3; ++n)
    press(d, "剣");
  EXPECT_EQ(focusName(), "ボタンスキル発動") << "the third technique hands the focus on";
  press(d, "ボタンスキル発動");
  EXPECT_EQ(d.text("メッセージ1"), d.text("名前") + "は、みだれ斬りを会得した。");
  press(d, "スキル攻撃");
  ASSERT_TRUE(d.visible("ボタン1"));
  d.run("key ESCAPE");  // キャンセル: back to the commands, the skill still waiting
  EXPECT_FALSE(d.visible("ボタン1"));
  press(d, "スキル攻撃");
  d.run("key 1");  // the first monster
  EXPECT_TRUE(d.text("メッセージ2").contains("ダメージを与えた"))
      << d.text("メッセージ2").toStdString();
  press(d, "防御へ");
  press(d, "防御終了");
  d.run("rolls 0");
  press(d, "逃げる");
  press(d, "逃げ成功");
  ASSERT_EQ(d.screen(), "魔都");
  EXPECT_EQ(d.record()[LearnedFlurrySlash], markers::kFlurrySlash);
}

// Each screen opens with what its player most likely wants chosen, so Return goes on, and
// back hands the focus to the place it was opened from (within a screen and across them).
TEST(KeyboardFlow, ReturnGoesOnAndBackFindsThePlaceLeft) {
  test_support::TempFolder folder;
  test_support::writeRecord(folder.path(), test_support::exampleRecord());
  Driver d(folder.path(), 1);
  struct Step {
    const char* key;
    const char* screen;
    const char* focus;  // empty: nothing chosen
  };
  const Step steps[] = {
      {nullptr, "タイトル", "ボタンcontinue"},
      {"RETURN", "オープニング", "next1"},
      {"RETURN", "エルサーナ城下町", "Image4"},
      {"TAB", "エルサーナ城下町", "Image5"},
      {"RETURN", "エルサーナ城下町", "薬A"},  // the shop
      {"ESCAPE", "エルサーナ城下町", "Image5"},
      {"LEFT", "エルサーナ城下町", "Image4"},
      {"RETURN", "エルサーナ城下町", "寝る"},  // the inn
      {"RETURN", "エルサーナ城下町", "戻るアイコン"},
      {"ESCAPE", "エルサーナ城下町", "Image4"},
      {"TAB", "エルサーナ城下町", "Image5"},
      {"TAB", "エルサーナ城下町", "image8"},
      {"TAB", "エルサーナ城下町", "Image2"},
      {"RETURN", "ステータス", "Image1"},
      {"RETURN", "スキル表示", "戻るアイコン"},
      {"ESCAPE", "ステータス", "Image1"},
      {"TAB", "ステータス", "Image2"},
      {"RETURN", "精神体", "戻るアイコン"},
      {"RETURN", "ステータス", "Image2"},  // 戻る pressed by Return: the same way back
      {"ESCAPE", "エルサーナ城下町", "Image2"},
      {"TAB", "エルサーナ城下町", "Image7"},
      {"RETURN", "魔都", ""},  // every key is the walk's
  };
  for (const Step& step : steps) {
    if (step.key)
      d.run(std::string("key ") + step.key);
    const std::string where =
        std::string("after ") + (step.key ? step.key : "opening") + " toward " + step.focus;
    ASSERT_EQ(d.screen().toStdString(), step.screen) << where;
    if (*step.focus)
      EXPECT_EQ(focusName().toStdString(), step.focus) << where;
    else
      EXPECT_EQ(QApplication::focusWidget(), d.activeScreen()->page()) << where;
  }
}

// Escape and the pad's back button leave the title's pages (the credits, the version box)
// as their 戻る and OK do, onto the button that opened them; pressed again on the title,
// Escape does nothing.
TEST(KeyboardFlow, EscapeLeavesTheTitlesPages) {
  test_support::TempFolder folder;
  test_support::writeRecord(folder.path(), test_support::exampleRecord());
  Driver d(folder.path(), 1);
  d.run("pad attach");
  struct Step {
    const char* line;
    const char* screen;
    const char* focus;
  };
  const Step title[] = {
      {"key TAB", "タイトル", "ボタンnewgame"},   {"key TAB", "タイトル", "ボタンstaff"},
      {"key RETURN", "スタッフ", "Image1"},       {"key ESCAPE", "タイトル", "ボタンstaff"},
      {"key ESCAPE", "タイトル", "ボタンstaff"},  {"key RETURN", "スタッフ", "Image1"},
      {"pad press B", "タイトル", "ボタンstaff"}, {"key TAB", "タイトル", "ボタンabout"},
      {"key RETURN", "バージョン", "Command1"},   {"key ESCAPE", "タイトル", "ボタンabout"},
      {"key ESCAPE", "タイトル", "ボタンabout"},  {"key RETURN", "バージョン", "Command1"},
      {"pad press B", "タイトル", "ボタンabout"},
  };
  for (const Step& step : title) {
    d.run(step.line);
    const std::string where = std::string(step.line) + " toward " + step.focus;
    ASSERT_EQ(d.screen().toStdString(), step.screen) << where;
    EXPECT_EQ(focusName().toStdString(), step.focus) << where;
  }
  // The version box gave the title back whole: its buttons answer again.
  EXPECT_TRUE(d.activeScreen()->findChild<QWidget*>("ボタンcontinue")->isEnabled());
}

// The story pages have no way back: Escape leaves them, their choice and the save file as
// they were.
TEST(KeyboardFlow, EscapeKeepsTheStoryPages) {
  test_support::TempFolder folder;
  Record record = test_support::exampleRecord();
  const struct {
    int scene;
    const char* screen;
    const char* onward;
  } stories[] = {{kSceneOpening, "オープニング", "next1"},
                 {kSceneEnding, "シナリオ終了", "Image2"}};
  for (const auto& story : stories) {
    SCOPED_TRACE(story.screen);
    record[Scene] = story.scene;
    test_support::writeRecord(folder.path(), record);
    Driver driver(folder.path(), 1);
    driver.run("key RETURN");
    ASSERT_EQ(driver.screen().toStdString(), story.screen);
    const std::string saved = test_support::readBytes(folder.saveFile());
    driver.run("key ESCAPE");
    driver.run("key ESCAPE");
    EXPECT_EQ(driver.screen().toStdString(), story.screen);
    EXPECT_EQ(focusName().toStdString(), story.onward);
    EXPECT_EQ(test_support::readBytes(folder.saveFile()), saved);
  }
}

// The arrows go to the control that way, or nowhere: never to one far off to the side.
TEST(KeyboardFlow, ArrowsStayOnTheirWayInTheTown) {
  test_support::TempFolder folder;
  test_support::writeRecord(folder.path(), test_support::exampleRecord());
  Driver d(folder.path(), 1);
  d.run("key RETURN");
  d.run("key RETURN");
  ASSERT_EQ(d.screen().toStdString(), "エルサーナ城下町");
  struct Step {
    const char* key;
    const char* focus;
  };
  const Step steps[] = {
      {"DOWN", "Image5"},   // 宿屋 to 道具屋, below and to the right
      {"DOWN", "Image5"},   // nothing below 道具屋: 保存して終了 is far to the right
      {"RIGHT", "Image2"},  // ステータス on the same row
      {"DOWN", "Image2"},   // nothing below ステータス either
      {"UP", "Image7"},     // 魔都へ, above and to the right
  };
  ASSERT_EQ(focusName().toStdString(), "Image4");
  for (const Step& step : steps) {
    d.run(std::string("key ") + step.key);
    EXPECT_EQ(focusName().toStdString(), step.focus) << step.key;
  }
}

}  // namespace
}  // namespace kaldren
