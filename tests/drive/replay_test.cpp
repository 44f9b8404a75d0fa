// A recording of a player's input is a driver script: played again in another folder, with
// another seed, it must come to the same save file, and a recording whose save was altered
// must stop at the altered slot.
#include <gtest/gtest.h>

#include <sstream>

#include "core/save_file.h"
#include "drive/driver.h"
#include "dungeon/map_view_label.h"
#include "support/test_folder.h"
#include "ui/kit/language.h"
#include "ui/shell/recorder.h"

namespace kaldren::drive {
namespace {

using test_support::readBytes;
using test_support::TempFolder;

const std::filesystem::path kExamples = std::filesystem::path(KALDREN_SOURCE_DIR) / "examples";

// Plays lines in a driver as a player would, with a recorder listening; returns the
// recording once the game has ended.
std::string record(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
  const std::string start = readBytes(folder / "qz_data");
  Driver driver(folder, 7);
  ui::Recorder recorder(driver.game().flow(), [&driver] { return driver.window().scale(); });
  recorder.setStart(ui::currentLanguage(), driver.window().scale(), false, start);
  driver.game().setRecorder(&recorder);
  for (const std::string& line : lines)
    driver.run(line);
  EXPECT_TRUE(driver.ended());
  driver.game().setRecorder(nullptr);
  return recorder.script(folder / "qz_data");
}

bool replay(const std::string& script, const std::filesystem::path& folder, std::string& out) {
  Driver driver(folder, 12345);
  std::istringstream in(script);
  std::ostringstream printed;
  const bool played = driver.runScript(in, printed);
  out = printed.str();
  return played;
}

TEST(Replay, ARecordingPlaysBackToItsSaveAndATamperedOneNamesTheSlot) {
  TempFolder played;
  std::filesystem::copy_file(kExamples / "qz_data_battle_canteen_guard", played.saveFile());
  // The canteen's guard by clicks, a pad press and drags with the battle's own draws; a
  // close answered no once the step is unsaved; then 保存終了 in the dungeon.
  const std::string script = record(
      played.path(), {"click ボタンcontinue", "pad attach", "pad press UP", "answer no", "close",
                      "click ボス戦闘へ", "drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3",
                      "click ボタンスキル発動", "click スキル攻撃", "click ボタン2", "click 防御へ",
                      "click 防御終了", "click 普通攻撃", "click ボタン2", "click 戦闘終了ボタン",
                      "click 戦闘終了ボタン2", "click Image2"});
  EXPECT_TRUE(script.starts_with(ui::kRecordingHeader)) << script;
  // The answer comes before the input that asked for it; a drag is kept as one.
  EXPECT_NE(script.find("answer no\nclose\n"), std::string::npos) << script;
  EXPECT_NE(script.find("pad attach xbox\npad press UP\n"), std::string::npos) << script;
  EXPECT_NE(script.find("drag 剣 Image3\n"), std::string::npos) << script;
  EXPECT_NE(script.find("\nrolls 0."), std::string::npos) << script;

  TempFolder again;
  std::string out;
  ASSERT_TRUE(replay(script, again.path(), out)) << out << script;
  EXPECT_EQ(readBytes(again.saveFile()).size(), readBytes(played.saveFile()).size());
  Record first, second;
  ASSERT_FALSE(readSaveFile(played.saveFile(), first));
  ASSERT_FALSE(readSaveFile(again.saveFile(), second));
  EXPECT_EQ(first.CharacterData, second.CharacterData);

  // One saved value altered: the replay stops there, naming the slot and both values.
  const std::string exp = "expect-save Exp " + std::to_string(first[Exp]) + "\n";
  std::string tampered = script;
  const size_t at = tampered.find(exp);
  ASSERT_NE(at, std::string::npos) << script;
  tampered.replace(at, exp.size(), "expect-save Exp " + std::to_string(first[Exp] + 1) + "\n");
  TempFolder third;
  EXPECT_FALSE(replay(tampered, third.path(), out));
  EXPECT_NE(out.find("the save file first differs at Exp: expected " +
                     std::to_string(first[Exp] + 1) + ", found " + std::to_string(first[Exp])),
            std::string::npos)
      << out;
}

TEST(Replay, AClickOnTheDungeonViewIsKeptAsItsPoint) {
  // The view walks toward the cell clicked: a click there is kept by its point, not by the
  // view's name (whose centre is the character's own cell).
  TempFolder played;
  std::filesystem::copy_file(kExamples / "qz_data_dungeon", played.saveFile());
  const std::string start = readBytes(played.saveFile());
  std::string script, viewName;
  {
    Driver driver(played.path(), 7);
    ui::Recorder recorder(driver.game().flow(), [&driver] { return driver.window().scale(); });
    recorder.setStart(ui::currentLanguage(), 1, false, start);
    driver.game().setRecorder(&recorder);
    driver.run("click ボタンcontinue");
    QWidget* page = driver.activeScreen()->page();
    auto* view = page->findChild<dungeon::MapViewLabel*>();
    ASSERT_TRUE(view);
    viewName = view->objectName().toStdString();
    // Cells of the 5 x 5 view: the one left of the character, then the one above.
    for (const auto& [column, row] : {std::pair{1, 2}, std::pair{2, 1}}) {
      const QPoint cell = view->mapTo(
          page, QPoint((2 * column + 1) * view->width() / 10, (2 * row + 1) * view->height() / 10));
      driver.run("click at " + std::to_string(cell.x()) + " " + std::to_string(cell.y()));
    }
    driver.run("click Image2");
    driver.game().setRecorder(nullptr);
    script = recorder.script(played.saveFile());
  }
  EXPECT_NE(script.find("\nclick at "), std::string::npos) << script;
  EXPECT_EQ(script.find("click " + viewName + "\n"), std::string::npos) << script;
  TempFolder again;
  std::string out;
  EXPECT_TRUE(replay(script, again.path(), out)) << out << script;
  EXPECT_EQ(readBytes(again.saveFile()), readBytes(played.saveFile()));
}

TEST(Replay, TheStartingSaveNeverReplacesAnother) {
  TempFolder folder;
  std::filesystem::copy_file(kExamples / "qz_data", folder.saveFile());
  const std::string before = readBytes(folder.saveFile());
  const std::string other =
      QByteArray::fromStdString(readBytes(kExamples / "qz_data_dungeon")).toBase64().toStdString();
  const std::string same = QByteArray::fromStdString(before).toBase64().toStdString();
  Driver driver(folder.path(), 1);
  const std::pair<std::string, bool> cases[] = {
      {"start-save none", false},
      {"start-save " + other, false},
      {"start-save " + same, true},  // the same file again is no loss
      {"start-save not*base64", false},
  };
  for (const auto& [line, runs] : cases) {
    bool ran = true;
    try {
      driver.run(line);
    } catch (const DriverError&) {
      ran = false;
    }
    EXPECT_EQ(ran, runs) << line;
  }
  EXPECT_EQ(readBytes(folder.saveFile()), before);
}

}  // namespace
}  // namespace kaldren::drive
