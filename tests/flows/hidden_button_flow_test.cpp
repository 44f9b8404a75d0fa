// A button that hides itself after a click must not be pressed again by the keyboard: the
// player clicks it, then presses a key that would press a focused button.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <filesystem>
#include <string>

#include "drive/driver.h"
#include "flows/character_flow_support.h"
#include "support/open_battle.h"
#include "support/test_folder.h"
#include "ui/shell/flow.h"

namespace kaldren {

using drive::Driver;
using ui::ScreenId;
namespace {

using test_support::continueInTown;
using test_support::exampleRecord;
using test_support::TempFolder;
using test_support::writeRecord;

// Space presses the focused button; Return and the keypad's Enter press none outside a
// dialog. None of them may reach a button that is no longer shown.
const char* const kKeys[] = {"SPACE", "RETURN", "ENTER"};

// What changed on the screen between two looks: one line per control, in plain text.
std::string changes(const QJsonObject& before, const QJsonObject& after) {
  std::string lines;
  if (before["screen"] != after["screen"]) {
    lines += "screen " + before["screen"].toString().toStdString() + " -> " +
             after["screen"].toString().toStdString() + "\n";
  }
  const QJsonObject was = before["controls"].toObject();
  const QJsonObject is = after["controls"].toObject();
  for (auto it = is.begin(); it != is.end(); ++it) {
    if (was.value(it.key()) != it.value()) {
      lines += it.key().toStdString() + ": " +
               QJsonDocument(was.value(it.key()).toObject())
                   .toJson(QJsonDocument::Compact)
                   .toStdString() +
               " -> " +
               QJsonDocument(it.value().toObject()).toJson(QJsonDocument::Compact).toStdString() +
               "\n";
    }
  }
  return lines;
}

// Clicks control, then presses key a few times: the presses must change nothing on the
// screen. False, after reporting what changed, when one did.
bool clickThenPress(Driver& driver, const std::string& control, const char* key) {
  driver.run("click " + control);
  const QJsonObject after = driver.show();
  for (int n = 0; n < 3; ++n) {
    driver.run(std::string("key ") + key);
    const std::string changed = changes(after, driver.show());
    if (!changed.empty()) {
      ADD_FAILURE() << key << " " << n + 1 << " after " << control << ":\n" << changed;
      return false;
    }
  }
  return true;
}

std::filesystem::path example(const char* file) {
  return std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / file;
}

// A boss fight of an example save, fought with plain attacks to the end with the key pressed
// after every button that hides itself; returns the gold and EXP the victory paid.
std::pair<int, int> fightTheBossPressing(const char* file, const char* step, const char* key) {
  TempFolder folder;
  std::filesystem::copy_file(example(file), folder.saveFile());
  Driver driver(folder.path(), 5);
  driver.run("click ボタンcontinue");
  driver.run(step);
  const Record before = driver.record();
  std::pair<int, int> paid{-1, -1};
  driver.run("click ボス戦闘へ");
  if (driver.screen() != "戦闘")
    return paid;
  // The battle opens with its first command chosen: the key goes on to the choice of a
  // target and no further, and back leaves that choice.
  driver.run(std::string("key ") + key);
  if (!driver.visible("ボタンキャンセル")) {
    ADD_FAILURE() << key << " after ボス戦闘へ did not choose the first command alone";
    return paid;
  }
  driver.run("key ESCAPE");
  for (int round = 0; round < 30 && !driver.visible("戦闘終了ボタン"); ++round) {
    driver.run("click 普通攻撃");
    for (const char* button : {"ボタン2", "防御へ", "防御終了"}) {
      if (!driver.visible(button))
        break;
      if (!clickThenPress(driver, button, key))
        return paid;
    }
  }
  if (!clickThenPress(driver, "戦闘終了ボタン", key))
    return paid;
  const Record after = driver.record();
  paid = {after[Gold] - before[Gold], after[Exp] - before[Exp]};
  return paid;
}

// Each hit waits for the monsters' turn, and the victory pays the boss's gold and EXP once.
TEST(HiddenButtonFlow, KeysAfterBattleButtonsHitAndPayOnce) {
  struct Case {
    const char* file;
    const char* step;  // onto the boss's cell
    int gold;
    int exp;
  };
  const Case cases[] = {
      {"qz_data_battle_canteen_guard", "key UP", 100, 500},
      {"qz_data_battle_lich", "key RIGHT", 2000, 3000},
  };
  for (const Case& c : cases) {
    for (const char* key : {"SPACE", "RETURN"}) {
      SCOPED_TRACE(std::string(c.file) + ", " + key);
      EXPECT_EQ(fightTheBossPressing(c.file, c.step, key), std::make_pair(c.gold, c.exp));
    }
  }
}

// Against the three villagers: plays lines, clicks last and presses key after it; the turn
// is over (the commands stay disabled, 次へ leads to the monsters) and the key changed nothing.
void endTheTurnPressing(const std::vector<std::string>& lines, const std::string& last,
                        const char* key) {
  TempFolder folder;
  Record record = test_support::inTheDungeon(1, 10, 10);
  record[Charm] = 10;  // with roll 1 a persuasion scores 10: one short
  record[MP] = 100;
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.run("rolls 0");  // encounter roll 1: the three villagers
  test_support::openBattle(driver);
  for (const std::string& line : lines)
    driver.run(line);
  if (!clickThenPress(driver, last, key))
    return;
  EXPECT_FALSE(driver.enabled("普通攻撃"));
  EXPECT_TRUE(driver.visible("防御へ"));
  EXPECT_FALSE(driver.visible("ボタン1"));
}

// A failed persuasion hides the choice and its cancel button; a charge puts away the skill
// attack a cancelled target choice left behind (the cancel button hid and passed the focus
// on to it). No key brings back the commands or a target choice before the monsters' turn.
TEST(HiddenButtonFlow, KeysAfterTheTurnEndsKeepTheMonstersTurn) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* last;
  };
  const Case cases[] = {
      {"failed persuasion", {"click 説得", "rolls 0"}, "ボタン説得1"},
      {"charge after a cancelled skill attack",
       {"drag 剣 Image1", "drag 剣 Image2", "drag 剣 Image3", "click ボタンスキル発動",
        "click スキル攻撃", "click ボタンキャンセル", "rolls 0 0"},
       "ためる"},
  };
  for (const Case& c : cases) {
    for (const char* key : kKeys) {
      SCOPED_TRACE(std::string(c.what) + ", " + key);
      endTheTurnPressing(c.lines, c.last, key);
    }
  }
}

// Clicks the controls in town with 1000 gold, the key pressed after each of them but 寄付
// (which stays for further donations), then saves and quits; returns the gold saved.
int visitTownPressing(const std::vector<std::string>& clicks, const char* key) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) { r[Gold] = 1000; });
  for (const std::string& control : clicks) {
    if (control == "寄付") {
      driver->run("click 寄付");
      continue;
    }
    if (!clickThenPress(*driver, control, key))
      return -1;
  }
  driver->run("click Image3");
  EXPECT_TRUE(driver->ended());
  return driver->record()[Gold];
}

// The inn takes 50 gold for its one night, and the temple's donation button, hidden when
// the player leaves, takes nothing more.
TEST(HiddenButtonFlow, KeysAfterTownButtonsTakeNoMoreGold) {
  struct Case {
    const char* what;
    std::vector<std::string> clicks;
    int paid;
  };
  const Case cases[] = {
      {"inn", {"Image4", "寝る", "戻るアイコン"}, 50},
      {"temple", {"image8", "寄付", "戻るアイコン"}, 100},
  };
  for (const Case& c : cases) {
    for (const char* key : kKeys) {
      SCOPED_TRACE(std::string(c.what) + ", " + key);
      EXPECT_EQ(visitTownPressing(c.clicks, key), 1000 - c.paid);
    }
  }
}

}  // namespace
}  // namespace kaldren
