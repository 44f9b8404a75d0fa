// What guards the save file around play: a second game on the same folder, a saved dungeon
// position play cannot go on from, the backup of the last save, and every slot at the limits
// of its column through every screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

#include "core/save_file.h"
#include "drive/driver.h"
#include "support/open_battle.h"
#include "support/test_folder.h"
#include "ui/kit/settings.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren {
namespace {

using drive::Driver;
using test_support::DamagedSaveWithBackup;
using test_support::exampleRecord;
using test_support::inTheDungeon;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeBytes;
using test_support::writeRecord;
using ui::ScreenId;

QString label(const TempFolder& folder, const char* file = "qz_data") {
  return QString::fromStdString("保存データ（" + (folder.path() / file).string() + "）");
}

TEST(SaveGuardFlow, ASecondGameOnTheSameFolderSaysSoAndEndsWithoutWriting) {
  TempFolder folder;
  writeRecord(folder.path(), exampleRecord());
  const std::string bytes = readBytes(folder.saveFile());
  {
    Driver first(folder.path(), 1);
    Driver second(folder.path(), 1);
    EXPECT_TRUE(second.ended());
    EXPECT_EQ(second.takeDialogs(),
              QStringList{label(folder) +
                          "は、すでに起動しているもう一つのゲームが使っています。\n"
                          "同じキャラクターを二つのゲームで同時に動かすことはできません。"
                          "先に起動したゲームを終了してから、もう一度起動してください。"});
    EXPECT_EQ(readBytes(folder.saveFile()), bytes);
    // The first one plays on.
    first.run("click ボタンcontinue");
    EXPECT_EQ(first.screen(), "オープニング");
  }
  // Once it has ended, the folder is free again.
  Driver later(folder.path(), 1);
  EXPECT_FALSE(later.ended());
  EXPECT_EQ(later.screen(), "タイトル");
}

// Every entry of a folder with its bytes and times: equal before and after means nothing
// there was written.
std::string folderState(const std::filesystem::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    std::string line = entry.path().filename().string() + " mode " + std::to_string(info.st_mode) +
                       " time " + std::to_string(info.st_mtim.tv_sec) + "." +
                       std::to_string(info.st_mtim.tv_nsec);
    if (S_ISREG(info.st_mode))
      line += " bytes " + readBytes(entry.path());
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  std::string all;
  for (const std::string& line : entries)
    all += line + "\n";
  return all;
}

// A second game refused at the start writes nothing anywhere: not the save, not the
// settings (the window it never showed, a language it never chose).
TEST(SaveGuardFlow, ARefusedSecondGameWritesNothing) {
  TempFolder folder;
  writeRecord(folder.path(), exampleRecord());
  Driver first(folder.path(), 1);
  const std::string before = folderState(folder.path());
  {
    Driver second(folder.path(), 1, ui::Language::English, {2.0, false});
    EXPECT_TRUE(second.ended());
    second.game().settings().setLanguage(QStringLiteral("en"));
  }
  EXPECT_EQ(folderState(folder.path()), before);
}

// A lock that cannot be taken is said and refused, never played past in silence; where the
// file system takes no locks at all the player decides.
TEST(SaveGuardFlow, AFolderThatCannotBeLockedIsSaidPlainly) {
  TempFolder folder;
  writeRecord(folder.path(), exampleRecord());
  std::filesystem::create_directory(folder.path() / kLockFileName);
  {
    Driver driver(folder.path(), 1);
    EXPECT_TRUE(driver.ended());
    const QString lockFile = QString::fromStdString((folder.path() / kLockFileName).string());
    EXPECT_EQ(driver.takeDialogs(),
              QStringList{"ロック用のファイル" + lockFile +
                          "が普通のファイルではない（フォルダ、名前付きパイプ、リンクなど）ため、"
                          "もう一つのゲームが同じセーブを使うのを防げません。" +
                          lockFile + "を取り除いてから、もう一度起動してください。"});
  }
  std::filesystem::remove(folder.path() / kLockFileName);

  setLockCallForTesting([](int, int) {
    errno = ENOLCK;
    return -1;
  });
  const QString question =
      "この場所のファイルシステムはロック（" +
      QString::fromStdString((folder.path() / kLockFileName).string()) +
      "）に対応していないため、もう一つのゲームが同じセーブを使っていても気づけません。\n"
      "同じキャラクターを二つのゲームで同時に動かさないでください。このまま続けますか？";
  {
    // The question comes at the start, before a script can queue its answer: not answered
    // yes, the game does not play.
    Driver driver(folder.path(), 1);
    EXPECT_EQ(driver.dialogs().takeUnanswered(), std::optional<QString>(question));
    EXPECT_TRUE(driver.ended());
  }
  setLockCallForTesting(nullptr);
}

TEST(SaveGuardFlow, ADungeonPositionPlayCannotGoOnFromIsADamagedSave) {
  struct Case {
    const char* what;
    int floor, x, y;
    const char* line;
  };
  const Case cases[] = {
      {"floor 0", 0, 0, 0, "34行目（階数）"},
      {"floor 7", 7, 0, 0, "34行目（階数）"},
      {"beyond the right edge", 2, 23, 30, "36行目（横の位置）"},
      {"below the last floor", 6, 5, 143, "37行目（縦の位置）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    Record record = inTheDungeon(c.floor, c.x, c.y);
    record[BossBattle] = kBossLich;  // a continue would clear it, were it to write
    writeRecord(folder.path(), record);
    const std::string bytes = readBytes(folder.saveFile());
    const QString message =
        label(folder) + "は壊れています。" + c.line + "の値では続けられません。";

    // From the title, and from the dungeon or a battle opened by another screen.
    Driver driver(folder.path(), 1);
    driver.run("click ボタンcontinue");
    EXPECT_EQ(driver.screen(), "タイトル");
    EXPECT_EQ(driver.takeDialogs(), QStringList{message});
    for (ScreenId id : {ScreenId::Dungeon, ScreenId::Battle}) {
      driver.game().flow().close(ScreenId::Title);
      driver.game().flow().open(id);
      EXPECT_EQ(driver.screen(), "タイトル");
      EXPECT_EQ(driver.takeDialogs(), QStringList{message});
    }
    EXPECT_EQ(readBytes(folder.saveFile()), bytes);
  }

  // In the town these slots may hold anything: the way into the dungeon sets them.
  TempFolder folder;
  Record record = exampleRecord();
  record[Scene] = kSceneTown;
  record[Floor] = -5;
  record[PosX] = std::numeric_limits<std::int32_t>::max();
  writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.run("click ボタンcontinue");
  EXPECT_EQ(driver.screen(), "エルサーナ城下町");
  EXPECT_TRUE(driver.takeDialogs().isEmpty());
}

// Dates the backup 4 May 2026, 13:07 local time.
void dateBackup(const std::filesystem::path& save) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 4;
  local.tm_hour = 13;
  local.tm_min = 7;
  local.tm_isdst = -1;
  const timespec when[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, backupPath(save).c_str(), when, 0), 0);
}

// The question the title asks when the save file cannot be continued from but its backup can.
QString restoreQuestion(const QString& problem) {
  return problem +
         "\n\n2026年5月4日 "
         "13時07分の時点の保存データの控えが残っています。この控えから続けますか？";
}

TEST(SaveGuardFlow, ContinueOffersTheBackupWhenTheSaveCannotBeUsed) {
  struct Case {
    const char* what;
    void (*spoil)(const std::filesystem::path& save);  // past the fixture's damage
    const char* problem;  // what the question starts with, after the file's name
  };
  const Case cases[] = {
      {"damaged", [](const std::filesystem::path&) {}, "が途中で終わっています（2行目）。"},
      {"a floor play cannot go on from",
       [](const std::filesystem::path& save) {
         // Over the save alone: saving it would keep the damaged file as the backup.
         TempFolder other;
         writeRecord(other.path(), inTheDungeon(9, 0, 0));
         writeBytes(save, readBytes(other.saveFile()));
       },
       "は壊れています。34行目（階数）の値では続けられません。"},
  };
  Record kept = exampleRecord();
  kept[Scene] = kSceneTown;
  kept[Gold] = 4321;
  for (const Case& c : cases) {
    for (bool yes : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (yes ? ", yes" : ", no"));
      DamagedSaveWithBackup folder(kept);
      c.spoil(folder.saveFile());
      dateBackup(folder.saveFile());
      const std::string spoiled = readBytes(folder.saveFile());

      Driver driver(folder.path(), 1);
      driver.run(yes ? "answer yes" : "answer no");
      driver.run("click ボタンcontinue");
      EXPECT_EQ(driver.takeDialogs(), QStringList{restoreQuestion(label(folder) + c.problem)});
      if (yes) {
        EXPECT_EQ(driver.screen(), "エルサーナ城下町");
        EXPECT_EQ(driver.record()[Gold], 4321);
      } else {
        EXPECT_EQ(driver.screen(), "タイトル");
        EXPECT_EQ(readBytes(folder.saveFile()), spoiled);
      }
      // Either way the backup is the kept save: a yes put the same bytes back in its place.
      EXPECT_EQ(readBytes(folder.backup()), folder.keptBytes());
    }
  }
}

TEST(SaveGuardFlow, AMissingSaveOffersTheBackupThenTheFirstStart) {
  DamagedSaveWithBackup folder(exampleRecord());
  std::filesystem::remove(folder.saveFile());
  dateBackup(folder.saveFile());
  Driver driver(folder.path(), 1);
  driver.run("answer no");
  driver.run("answer 3");  // the first-start offer that follows: やめる
  driver.run("click ボタンcontinue");
  const QStringList shown = driver.takeDialogs();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], restoreQuestion(label(folder) +
                                      "が見つかりません。シナリオ３のクリアデータを"
                                      "フォルダ（" +
                                      QString::fromStdString(folder.path().string()) +
                                      "）に移動してください。"));
  EXPECT_TRUE(shown[1].contains("取り込むか"));
  EXPECT_FALSE(std::filesystem::exists(folder.saveFile()));
}

TEST(SaveGuardFlow, NoUsableBackupMeansThePlainMessage) {
  TempFolder folder;
  writeRecord(folder.path(), exampleRecord());
  writeBytes(backupPath(folder.saveFile()), "1,2,3\r\n");
  writeBytes(folder.saveFile(), "");
  Driver driver(folder.path(), 1);
  driver.run("click ボタンcontinue");
  EXPECT_EQ(driver.takeDialogs(), QStringList{label(folder) + "が途中で終わっています（1行目）。"});
  EXPECT_EQ(driver.screen(), "タイトル");
}

// Every slot in turn at one limit of its column (the lowest or the highest), with the noise
// columns at theirs, through every screen that reads the file, in one game whose file is
// rewritten before each screen opens. No screen may crash or trap (the sanitizers abort the
// test on undefined behaviour); the dungeon and the battle refuse a position play cannot go
// on from with the damaged-save message.
void walkEverySlotAtItsLimit(bool highest) {
  constexpr ScreenId kReaders[] = {ScreenId::Town,   ScreenId::Dungeon,     ScreenId::Battle,
                                   ScreenId::Status, ScreenId::Items,       ScreenId::SkillList,
                                   ScreenId::Spirit, ScreenId::ScenarioEnd, ScreenId::Password};
  const std::int32_t value =
      highest ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  const std::int16_t noise =
      highest ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int16_t>::min();
  TempFolder folder;
  Driver driver(folder.path(), 1);
  driver.dialogs().answerOthersWith([](const QString&) { return false; });
  for (int slot = 0; slot < kSlotCount; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot) + " at " + std::to_string(value));
    Record record = inTheDungeon(2, 5, 30);
    record.CharacterData[static_cast<size_t>(slot)] = value;
    std::string bytes;
    for (int i = 0; i < kSlotCount; ++i) {
      bytes += std::to_string(noise) + "," + std::to_string(record.CharacterData[i]) + "," +
               std::to_string(noise) + "\r\n";
    }
    bytes += "\"" + record.CharacterName + "\"\r\n";
    // A negative position is the dungeon's entrance; the highest is off the map.
    const bool refused = slot == Floor || (highest && (slot == PosX || slot == PosY));
    for (ScreenId id : kReaders) {
      writeBytes(folder.saveFile(), bytes);
      driver.game().flow().hideAll();
      driver.game().flow().open(id);
      if ((id == ScreenId::Dungeon || id == ScreenId::Battle) && refused) {
        EXPECT_EQ(driver.screen(), "タイトル") << ui::screenName(id).toStdString();
        EXPECT_TRUE(driver.takeDialogs().value(0).contains("の値では続けられません"));
      }
      if (driver.activeScreen() && driver.activeScreen()->id() == ScreenId::Dungeon) {
        for (const char* key : {"UP", "LEFT", "DOWN", "RIGHT"})
          driver.run(std::string("key ") + key);
      }
      driver.takeDialogs();
    }
  }
}

TEST(SaveGuardFlow, EverySlotAtTheLowestOfItsColumnThroughEveryScreen) {
  walkEverySlotAtItsLimit(false);
}

TEST(SaveGuardFlow, EverySlotAtTheHighestOfItsColumnThroughEveryScreen) {
  walkEverySlotAtItsLimit(true);
}

}  // namespace
}  // namespace kaldren
