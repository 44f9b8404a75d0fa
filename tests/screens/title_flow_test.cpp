/*
 * Drives the title screen and what each of its buttons leads to: continuing from a save, the
 * checks on a bad or missing save file, the import-or-sample offer, the about box, staff, new game
 * and exit. It also covers the driver's own script errors and missing pictures. Each test builds
 * its own TempFolder and Driver, and feeds the driver script lines such as click, answer, file,
 * close, show and saved. An answer to a question must be queued before the click that asks it. A
 * click that asks a question with nothing queued fails as a DriverError.
 */
#include <gtest/gtest.h>

#include "core/name_codec.h"
#include "core/save_file.h"
#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/kit/pictures.h"
#include "ui/shell/flow.h"

namespace kaldren::screens {

using ui::ScreenId;

using drive::DriverError;

using drive::Driver;
using ui::missingPictureRequests;
using ui::pictureExists;
namespace {

using test_support::exampleRecord;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeRecord;

// The five title buttons, checked together because the about box disables them all and closing it
// enables them all again.
const char* const kTitleButtons[] = {"ボタンcontinue", "ボタンnewgame", "ボタンstaff",
                                     "ボタンabout", "ボタンexit"};

TEST(TitleFlow, StartsOnTheTitle) {
  TempFolder folder;
  Driver driver(folder.path(), 1);
  QJsonObject state = driver.show();
  EXPECT_EQ(state["screen"].toString(), "タイトル");
  EXPECT_EQ(state["title"].toString(), "KALDREN");
  EXPECT_EQ(driver.text("Label3"), "星砂の門");
  EXPECT_EQ(driver.text("Label2"), "～シナリオ４～");
  EXPECT_EQ(driver.text("Label1"), "２００２製作");
  for (const char* button : kTitleButtons)
    EXPECT_TRUE(driver.enabled(button)) << button;
  EXPECT_FALSE(std::filesystem::exists(folder.saveFile()));  // the title reads nothing
}

TEST(TitleFlow, ContinueOpensTheSceneAndClearsTheBoss) {
  struct Case {
    int scene;
    const char* screen;
  };
  // Scenes whose screens are built elsewhere still leave the title; the rest is theirs.
  for (const Case& c : {Case{9, "オープニング"}, Case{12, "シナリオ終了"}}) {
    TempFolder folder;
    Record record = exampleRecord();
    record[Scene] = c.scene;
    record[BossBattle] = kBossLich;
    writeRecord(folder.path(), record);
    Driver driver(folder.path(), 1);
    driver.run("click ボタンcontinue");
    EXPECT_EQ(driver.screen(), c.screen);
    EXPECT_EQ(driver.show()["screens"].toArray().size(), 1);
    Record saved = driver.record();
    // Continuing resets the boss slot to 0. Putting kBossLich back before comparing shows that
    // this reset is the only change continue makes to the character data.
    EXPECT_EQ(saved[BossBattle], 0);
    saved[BossBattle] = kBossLich;
    EXPECT_EQ(saved.CharacterData, record.CharacterData);
    EXPECT_EQ(saved.CharacterName, record.CharacterName);
  }
}

TEST(TitleFlow, WrongSceneIsRefusedButTheBossIsStillCleared) {
  // Both values are refused. The test also requires that the boss is cleared before the refusal
  // and that the continue button stays usable.
  for (int scene : {0, 13}) {
    TempFolder folder;
    Record record = exampleRecord();
    record[Scene] = scene;
    record[BossBattle] = kBossZoma;
    writeRecord(folder.path(), record);
    Driver driver(folder.path(), 1);
    driver.run("click ボタンcontinue");
    QJsonObject state = driver.show();
    EXPECT_EQ(state["screen"].toString(), "タイトル");
    ASSERT_EQ(state["dialogs"].toArray().size(), 1);
    EXPECT_EQ(
        state["dialogs"][0].toString(),
        "保存データが一致しません！。シナリオ３のクリアデータを同一フォルダに移動してください。");
    EXPECT_EQ(driver.record()[BossBattle], 0);
    EXPECT_TRUE(driver.enabled("ボタンcontinue"));
  }
}

TEST(TitleFlow, BadSaveFileGivesAMessageAndLeavesTheFile) {
  TempFolder folder;
  const std::string broken = "1,2,3\r\n4,x,6\r\n";
  test_support::writeBytes(folder.saveFile(), broken);
  Driver driver(folder.path(), 1);
  driver.run("click ボタンcontinue");
  QJsonObject state = driver.show();
  EXPECT_EQ(state["screen"].toString(), "タイトル");
  EXPECT_TRUE(state["dialogs"][0].toString().contains("2行目"));
  EXPECT_EQ(readBytes(folder.saveFile()), broken);

  TempFolder empty;
  Driver missing(empty.path(), 1);
  // A folder without a save asks a question, so an answer has to be queued before the click.
  missing.run("answer 3");  // the first-start offer that follows: やめる
  missing.run("click ボタンcontinue");
  EXPECT_TRUE(missing.takeDialogs().value(0).contains("見つかりません"));
  EXPECT_FALSE(std::filesystem::exists(empty.saveFile()));
}

TEST(TitleFlow, WithoutASaveFileThePlayerImportsOneOrTakesTheSample) {
  const std::filesystem::path examples = std::filesystem::path(KALDREN_SOURCE_DIR) / "examples";
  TempFolder elsewhere;
  // A one-line file kept outside the save folder. The refused-import case must leave it untouched.
  const std::filesystem::path broken = elsewhere.path() / "broken_qz_data";
  test_support::writeBytes(broken, "1,2,3\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> answers;  // script lines before the click
    std::filesystem::path copied;      // the file that must now be in place, or none
    const char* screen;                // where the player ends up
    const char* lastDialog;            // part of the last text shown
  };
  // In order: answer 3 cancels. Answer 2 copies the sample and goes on to the opening. Answer 1
  // with a file imports it and lands in 魔都. "file -" cancels the chooser. A damaged file is
  // refused with a message naming it.
  const Case cases[] = {
      {"cancel", {"answer 3"}, {}, "タイトル", "取り込むか"},
      {"sample", {"answer 2"}, examples / "qz_data", "オープニング", "取り込むか"},
      {"import",
       {"answer 1", "file " + (examples / "qz_data_dungeon").string()},
       examples / "qz_data_dungeon",
       "魔都",
       "選んでください"},
      {"chooser cancelled", {"answer 1", "file -"}, {}, "タイトル", "選んでください"},
      {"refused import", {"answer 1", "file " + broken.string()}, {}, "タイトル", "broken_qz_data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Driver driver(folder.path(), 1);
    for (const std::string& line : c.answers)
      driver.run(line);
    driver.run("click ボタンcontinue");
    const QStringList dialogs = driver.takeDialogs();
    // The first dialog is always the not-found message. The last one is the offer, the chooser's
    // prompt or the refusal.
    ASSERT_GE(dialogs.size(), 2);
    EXPECT_TRUE(dialogs[0].contains("見つかりません")) << dialogs[0].toStdString();
    EXPECT_TRUE(dialogs.last().contains(c.lastDialog)) << dialogs.last().toStdString();
    EXPECT_EQ(driver.screen(), c.screen);
    if (c.copied.empty()) {
      EXPECT_FALSE(std::filesystem::exists(folder.saveFile()));
    } else {
      // Byte for byte, as the chosen file was; continuing may only rewrite it afterwards.
      Record expected, got;
      // readSaveFile returns an error that tests false on success. The records are compared rather
      // than the bytes, because continuing may rewrite the file afterwards.
      ASSERT_FALSE(readSaveFile(c.copied, expected));
      ASSERT_FALSE(readSaveFile(folder.saveFile(), got));
      EXPECT_EQ(got.CharacterData, expected.CharacterData);
      EXPECT_EQ(got.CharacterName, expected.CharacterName);
    }
  }
  EXPECT_EQ(readBytes(broken), "1,2,3\r\n");  // a refused file is left as it was
}

TEST(TitleFlow, AChoiceWithoutAnAnswerIsAScriptError) {
  TempFolder folder;
  Driver driver(folder.path(), 1);
  // With no answer queued the click throws, and nothing is written into the folder.
  EXPECT_THROW(driver.run("click ボタンcontinue"), DriverError);
  EXPECT_FALSE(std::filesystem::exists(folder.saveFile()));
}

TEST(TitleFlow, ScenarioEndStoresTheTownOnlyWhenLeft) {
  TempFolder folder;
  Record record = exampleRecord();
  record[Scene] = kSceneEnding;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.run("click ボタンcontinue");
  EXPECT_EQ(driver.screen(), "シナリオ終了");
  // Reaching the scenario end leaves the stored scene at kSceneEnding. Only leaving through Image2
  // moves it to kSceneTown.
  EXPECT_EQ(driver.record()[Scene], kSceneEnding);  // changed in memory only
  EXPECT_TRUE(driver.text("Label2").startsWith("「ＫＡＬＤＲＥＮ」シリーズはこれで終了しました。"));
  driver.run("click Image2");
  EXPECT_EQ(driver.record()[Scene], kSceneTown);
}

TEST(TitleFlow, AboutDisablesTheButtonsUntilOk) {
  TempFolder folder;
  Driver driver(folder.path(), 1);
  driver.run("click ボタンabout");
  QJsonObject state = driver.show();
  EXPECT_EQ(state["screen"].toString(), "バージョン");
  EXPECT_EQ(state["title"].toString(), "バージョン情報");
  // The about box opens over the title, so two screens are listed.
  EXPECT_EQ(state["screens"].toArray().size(), 2);
  for (const char* button : kTitleButtons)
    EXPECT_FALSE(driver.enabled(button)) << button;
  driver.run("click ボタンexit");  // disabled: nothing happens
  EXPECT_FALSE(driver.ended());
  EXPECT_EQ(driver.text("Label5"), "SINCE  2002");
  driver.run("click Command1");
  EXPECT_EQ(driver.screen(), "タイトル");
  for (const char* button : kTitleButtons)
    EXPECT_TRUE(driver.enabled(button)) << button;

  // The box lives in the game window: closing the window with the box open ends the game
  // at once, with no question and nothing written.
  driver.run("click ボタンabout");
  // After the about box is opened a second time, the window is closed while the box is still
  // showing.
  driver.run("close");
  EXPECT_TRUE(driver.ended());
  EXPECT_TRUE(driver.takeDialogs().isEmpty());
  EXPECT_FALSE(std::filesystem::exists(folder.saveFile()));
}

TEST(TitleFlow, StaffNewGameAndExit) {
  TempFolder folder;
  Driver driver(folder.path(), 1);
  driver.run("click ボタンnewgame");
  EXPECT_EQ(driver.takeDialogs(),
            QStringList{"キャラクターの新規作成は、シナリオ１「灰の旅人」で作成してください。"});
  driver.run("click ボタンstaff");
  QJsonObject state = driver.show();
  EXPECT_EQ(state["screen"].toString(), "スタッフ");
  EXPECT_EQ(state["screens"].toArray(), QJsonArray{"スタッフ"});
  driver.run("click Image1");
  EXPECT_EQ(driver.screen(), "タイトル");
  driver.run("click ボタンexit");
  EXPECT_TRUE(driver.ended());
  // Once the game has ended, show fails as a script error, while saved below still answers.
  EXPECT_THROW(driver.run("show"), DriverError);
  EXPECT_FALSE(std::filesystem::exists(folder.saveFile()));
  // The save file can still be looked at once the game is over.
  EXPECT_EQ(driver.run("saved"), "== saved ==\nnone: the folder holds no save file");
}

TEST(TitleFlow, OpeningLeadsOnWithoutWriting) {
  TempFolder folder;
  writeRecord(folder.path(), exampleRecord());
  Driver driver(folder.path(), 1);
  driver.run("click ボタンcontinue");
  ASSERT_EQ(driver.screen(), "オープニング");
  EXPECT_EQ(driver.show()["title"].toString(), "オープニング");
  // Snapshot of the save file taken before next1, so the test can prove that leaving the opening
  // wrote nothing.
  const std::string before = readBytes(folder.saveFile());
  driver.run("click next1");
  EXPECT_EQ(readBytes(folder.saveFile()), before);
  EXPECT_NE(driver.screen(), "オープニング");
}

TEST(Driver, ReportsScriptErrors) {
  TempFolder folder;
  Driver driver(folder.path(), 1);
  // Each of these fails as a DriverError: an unknown control, a non-integer roll count and an
  // unknown command. A comment line runs and returns nothing.
  EXPECT_THROW(driver.run("click 存在しない"), DriverError);
  EXPECT_THROW(driver.run("rolls 1.5"), DriverError);
  EXPECT_THROW(driver.run("jump"), DriverError);
  EXPECT_EQ(driver.run("# a comment"), "");
  std::istringstream script("show\nclick nothing\nshow\n");
  std::ostringstream out;
  EXPECT_FALSE(driver.runScript(script, out));
  EXPECT_NE(out.str().find("\nerror: line 2:"), std::string::npos);
}

TEST(Pictures, EveryRequestedPictureExists) {
  // The test visits the about box, the staff screen and the scenario end. Then no picture may have
  // been asked for that is missing, and each of the faces 顔絵1 to 顔絵9 must exist.
  TempFolder folder;
  Record record = exampleRecord();
  record[Scene] = kSceneEnding;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.run("click ボタンabout");
  driver.run("click Command1");
  driver.run("click ボタンstaff");
  driver.run("click Image1");
  driver.run("click ボタンcontinue");
  EXPECT_TRUE(missingPictureRequests().isEmpty())
      << missingPictureRequests().join(", ").toStdString();
  for (int n = 1; n <= 9; ++n)
    EXPECT_TRUE(pictureExists(QStringLiteral("顔絵%1").arg(n)));
}

}  // namespace
}  // namespace kaldren::screens

namespace kaldren::screens {
namespace {

// Every screen's load step refuses a damaged file the same way, not only the title.
TEST(TitleFlow, ScreenLoadStepRefusesADamagedFile) {
  TempFolder folder;
  const std::string broken = "1,2,3\r\n";
  test_support::writeBytes(folder.saveFile(), broken);
  Driver driver(folder.path(), 1);
  // Opening the scenario end directly, without the title's continue, must still hit the damaged
  // file. It must end with only the title open, show the cut-short message and leave the file's
  // bytes alone.
  driver.game().flow().open(ScreenId::ScenarioEnd);
  QJsonObject state = driver.show();
  EXPECT_EQ(state["screen"].toString(), "タイトル");
  EXPECT_EQ(state["screens"].toArray(), QJsonArray{"タイトル"});
  EXPECT_TRUE(state["dialogs"][0].toString().contains("途中で終わっています"));
  EXPECT_EQ(readBytes(folder.saveFile()), broken);
}

}  // namespace
}  // namespace kaldren::screens
