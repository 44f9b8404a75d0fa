#include "core/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

#include "core/name_codec.h"
#include "support/test_folder.h"

namespace kaldren {
namespace {

using test_support::DamagedSaveWithBackup;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeBytes;

// Returns the numbers queued, over and over.
class FixedRandom : public Random {
 public:
  explicit FixedRandom(std::vector<double> values) : values_(std::move(values)) {}
  double next() override { return values_[i_++ % values_.size()]; }
  void reseedFromClock() override { ++reseeds; }
  int reseeds = 0;

 private:
  std::vector<double> values_;
  size_t i_ = 0;
};

Record sampleRecord() {
  Record record;
  for (int i = 0; i < kSlotCount; ++i)
    record.CharacterData[i] = i * 3 - 40;
  record[PosX] = -2;
  record[Exp] = 2147483647;
  record[Unused97] = -2147483647 - 1;
  record[Unused100] = 123456;
  EXPECT_TRUE(setCharacterNameText(record, "星野　ユウ"));
  return record;
}

TEST(SaveFile, WritesTheExactFormat) {
  Record record = sampleRecord();
  // 0.32 * 50 + 1 = 17 and 0.62 * 100 + 1 = 63 on every line.
  FixedRandom random({0.32, 0.62});
  const EncodedSave encoded = encodeSaveFile(record, random);
  const std::string& bytes = encoded.bytes;

  std::string expected;
  for (int i = 0; i < kSlotCount; ++i) {
    expected += "17," + std::to_string(record.CharacterData[i]) + ",63\r\n";
  }
  expected += "\"\x90\xaf\x96\xec\x81\x40\x83\x86\x83\x45\"\r\n";
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(random.reseeds, kSlotCount);  // one reseed before each line's draws
  EXPECT_EQ(encoded.noise.a[5], 17);
  EXPECT_EQ(encoded.noise.b[100], 63);
  EXPECT_EQ(record.NoiseA, sampleRecord().NoiseA);  // the record itself is not touched
}

TEST(SaveFile, RoundTripKeepsEverySlotAndTheName) {
  TempFolder folder;
  Record written = sampleRecord();
  GameRandom random(3);
  ASSERT_FALSE(writeSaveFile(folder.saveFile(), written, random));

  Record read;
  ASSERT_FALSE(readSaveFile(folder.saveFile(), read));
  EXPECT_EQ(read.CharacterData, written.CharacterData);
  EXPECT_EQ(read.NoiseA, written.NoiseA);
  EXPECT_EQ(read.NoiseB, written.NoiseB);
  EXPECT_EQ(characterNameText(read), "星野　ユウ");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);  // nothing left beside it, and nothing to keep as the backup yet

  // Writing again without changes alters only the noise columns.
  Record again = read;
  ASSERT_FALSE(writeSaveFile(folder.saveFile(), again, random));
  Record reread;
  ASSERT_FALSE(readSaveFile(folder.saveFile(), reread));
  EXPECT_EQ(reread.CharacterData, written.CharacterData);
  EXPECT_EQ(reread.CharacterName, written.CharacterName);
}

TEST(SaveFile, NameBytesAreKeptExactly) {
  // 0x8790 and 0x81E0 both decode to "≒"; the name must come back with the byte it had.
  TempFolder folder;
  std::string bytes;
  for (int i = 0; i < kSlotCount; ++i)
    bytes += "1,0,1\r\n";
  const std::string name = "\x87\x90\x83\x41";
  writeBytes(folder.saveFile(), bytes + "\"" + name + "\"\r\n");
  Record record;
  ASSERT_FALSE(readSaveFile(folder.saveFile(), record));
  GameRandom random(1);
  ASSERT_FALSE(writeSaveFile(folder.saveFile(), record, random));
  const std::string out = readBytes(folder.saveFile());
  EXPECT_NE(out.find("\"" + name + "\"\r\n"), std::string::npos);
}

TEST(SaveFile, AcceptsNumbersSeparatedByLineBreaks) {
  TempFolder folder;
  std::string bytes;
  for (int i = 0; i < kSlotCount; ++i)
    bytes += "5\n" + std::to_string(i) + "\n-7\n";
  writeBytes(folder.saveFile(), bytes + "\"ABC\"\n");
  Record record;
  ASSERT_FALSE(readSaveFile(folder.saveFile(), record));
  EXPECT_EQ(record[Unused100], 100);
  EXPECT_EQ(record.NoiseB[3], -7);
  EXPECT_EQ(characterNameText(record), "ABC");
}

// How messages name the save file: by its full path.
std::string named(const std::filesystem::path& file) {
  return "保存データ（" + file.string() + "）";
}

std::string goodLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i)
    bytes += "1,2,3\r\n";
  return bytes;
}

const std::string kNameLine = "\"ABC\"\r\n";

// Every entry of a folder with its type, link text, permissions and contents; equal before
// and after means nothing there was changed, replaced or added.
std::string snapshot(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::file_status status = entry.symlink_status();
    std::string line = entry.path().filename().string() + " type " +
                       std::to_string(static_cast<int>(status.type())) + " mode " +
                       std::to_string(static_cast<int>(status.permissions()));
    if (fs::is_symlink(status))
      line += " -> " + fs::read_symlink(entry.path()).string();
    if (fs::is_regular_file(status))
      line += " bytes " + readBytes(entry.path());
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  std::string all;
  for (const std::string& line : entries)
    all += line + "\n";
  return all;
}

TEST(SaveFile, RefusesBrokenFilesAndLeavesThemAlone) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::string bytes;  // the save file, unless make puts something else in its place
    const char* message;
    void (*make)(const fs::path& file) = nullptr;
    bool skip = false;
  };
  const std::string name = kNameLine;
  const Case cases[] = {
      {"empty", "", "途中で終わっています（1行目）"},
      {"short", goodLines(50), "途中で終わっています（51行目）"},
      {"no name line", goodLines(101), "名前の行（102行目）がありません"},
      {"letters", goodLines(10) + "1,x,3\r\n" + goodLines(90) + name, "11行目に数値でない値"},
      {"empty field", goodLines(3) + "1,,3\r\n" + goodLines(97) + name, "4行目に数値でない値"},
      {"middle beyond int32", goodLines(4) + "1,2147483648,3\r\n" + goodLines(96) + name,
       "5行目の値が範囲外"},
      {"noise beyond int16", goodLines(6) + "32768,0,3\r\n" + goodLines(94) + name,
       "7行目の値が範囲外"},
      {"four numbers", goodLines(100) + "1,2,3,4\r\n" + name, "101行目に余分な値"},
      // Read by the numbers alone, these only trip at the end; the line that broke the
      // pattern is the one named.
      {"four numbers on line 1", "1,2,3,4\r\n" + goodLines(100) + name, "の1行目に余分な値"},
      {"two numbers on line 1", "1,2\r\n" + goodLines(100) + name, "の1行目の値が足りません"},
      {"two numbers on line 60", goodLines(59) + "1,2\r\n" + goodLines(41) + name,
       "の60行目の値が足りません"},
      {"unquoted name", goodLines(101) + "ABC\r\n", "102行目の名前が引用符"},
      {"unterminated name", goodLines(101) + "\"ABC\r\n", "102行目の名前が引用符"},
      {"not CP932", goodLines(101) + "\"\x81\x7f\xff\"\r\n", "102行目の名前がShift_JIS"},
      {"a folder", "", "はファイルではなくフォルダです",
       [](const fs::path& file) { fs::create_directory(file); }},
      {"a link to a folder", "", "はファイルではなくフォルダです",
       [](const fs::path& file) {
         fs::create_directory(file.parent_path() / "saves");
         fs::create_directory_symlink("saves", file);
       }},
      // Opening a FIFO for reading would wait for a writer; this must come back at once.
      {"a FIFO", "", "はファイルではなく名前付きパイプです",
       [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a link to an endless device", "", "はファイルではなくデバイスです",
       [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"over 1 MiB", "", "が大きすぎます",
       [](const fs::path& file) {
         const std::string save = goodLines(101) + kNameLine;
         writeBytes(file, save + std::string(1024 * 1024 + 1 - save.size(), '\n'));
       }},
      // Reports a size of 0 yet holds megabytes: the limit must hold while reading.
      {"a huge file of no stated size", "", "が大きすぎます",
       [](const fs::path& file) { fs::create_symlink("/proc/kallsyms", file); },
       !fs::exists("/proc/kallsyms")},
      {"a link loop", "", "を開けません（シンボリックリンクが循環しています）",
       [](const fs::path& file) {
         fs::create_symlink("other", file);
         fs::create_symlink("qz_data", file.parent_path() / "other");
       }},
      // Root reads it anyway.
      {"no read permission", "", "を開けません（読み取りの権限がありません）",
       [](const fs::path& file) {
         writeBytes(file, goodLines(101) + kNameLine);
         fs::permissions(file, fs::perms::none);
       },
       ::geteuid() == 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.skip)
      continue;
    TempFolder folder;
    if (c.make)
      c.make(folder.saveFile());
    else
      writeBytes(folder.saveFile(), c.bytes);
    const std::string before = snapshot(folder.path());
    Record record;
    record[Level] = 7;
    auto error = readSaveFile(folder.saveFile(), record);
    ASSERT_TRUE(error);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(named(folder.saveFile())), std::string::npos) << error.message;
    EXPECT_EQ(record[Level], 7);  // nothing half-read
    if (!c.make) {
      EXPECT_EQ(readBytes(folder.saveFile()), c.bytes);
    }
    EXPECT_EQ(snapshot(folder.path()), before);
  }
}

TEST(SaveFile, ReadsAFileRightAtTheSizeLimit) {
  TempFolder folder;
  const std::string save = goodLines(101) + kNameLine;
  writeBytes(folder.saveFile(), save + std::string(1024 * 1024 - save.size(), '\n'));
  Record record;
  EXPECT_FALSE(readSaveFile(folder.saveFile(), record));
  EXPECT_EQ(characterNameText(record), "ABC");
}

TEST(SaveFile, MissingFileIsNamedWithItsFolder) {
  for (bool danglingLink : {false, true}) {
    SCOPED_TRACE(danglingLink ? "a link to nothing" : "no file");
    TempFolder folder;
    if (danglingLink)
      std::filesystem::create_symlink("gone", folder.saveFile());
    const std::string before = snapshot(folder.path());
    Record record;
    auto error = readSaveFile(folder.saveFile(), record);
    ASSERT_TRUE(error);
    EXPECT_EQ(error.message, named(folder.saveFile()) +
                                 "が見つかりません。シナリオ３のクリアデータをフォルダ（" +
                                 folder.path().string() + "）に移動してください。");
    EXPECT_EQ(snapshot(folder.path()), before);
  }
}

TEST(SaveFile, SavingThroughALinkKeepsTheLinkAndUpdatesItsTarget) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const fs::path play = folder.path() / "play";
  const fs::path store = folder.path() / "store";
  fs::create_directory(play);
  fs::create_directory(store);
  writeBytes(store / "real", goodLines(101) + kNameLine);
  // A chain of two relative links, the second reaching out of the play folder.
  fs::create_symlink("next", play / "qz_data");
  fs::create_symlink("../store/real", play / "next");
  const std::string links = snapshot(play);

  Record written = sampleRecord();
  GameRandom random(5);
  ASSERT_FALSE(writeSaveFile(play / "qz_data", written, random));

  // The replaced file is kept beside the save file; both links stay as they were and no
  // temporary file is left.
  EXPECT_EQ(readBytes(play / "qz_data.bak"), goodLines(101) + kNameLine);
  std::filesystem::remove(play / "qz_data.bak");
  EXPECT_EQ(snapshot(play), links);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store / "real")));
  EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 1);
  Record read;
  ASSERT_FALSE(readSaveFile(store / "real", read));
  EXPECT_EQ(read.CharacterData, written.CharacterData);
  EXPECT_EQ(read.CharacterName, written.CharacterName);
}

// One entry as it stands: type, permissions, inode, link text and bytes. Equal before and
// after means it was neither replaced, followed nor written.
std::string entryState(const std::filesystem::path& entry) {
  struct stat info {};
  if (::lstat(entry.c_str(), &info) != 0)
    return "missing";
  std::string state = "mode " + std::to_string(info.st_mode) + " inode " +
                      std::to_string(info.st_ino) + " rdev " + std::to_string(info.st_rdev);
  if (S_ISLNK(info.st_mode))
    state += " -> " + std::filesystem::read_symlink(entry).string();
  if (S_ISREG(info.st_mode))
    state += " bytes " + readBytes(entry);
  return state;
}

size_t entryCount(const std::filesystem::path& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                           std::filesystem::directory_iterator()));
}

// The first two names a write tries for each file are the same known one, where a test puts
// something in the way; then fresh ones.
std::map<std::string, int> tempNameCalls;
std::string blockedThenFresh(const std::string& base) {
  const int n = tempNameCalls[base]++;
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016x", static_cast<unsigned>(n < 2 ? 0 : n));
  return base + ".tmp-" + digits;
}
const std::string kBlockedSuffix = ".tmp-0000000000000000";

// Writes use the known names for one test, unnamed temporary files or not, and go back to
// random names afterwards.
class KnownTempNames {
 public:
  explicit KnownTempNames(bool unnamedFiles) {
    tempNameCalls.clear();
    setTempFilesForTesting(blockedThenFresh, unnamedFiles);
  }
  ~KnownTempNames() { setTempFilesForTesting(nullptr); }
  KnownTempNames(const KnownTempNames&) = delete;
  KnownTempNames& operator=(const KnownTempNames&) = delete;
};

TEST(SaveFile, ThingsNamedLikeATemporaryFileNeitherBlockNorGetUsed) {
  namespace fs = std::filesystem;
  // Each puts the thing at path; outside is a file elsewhere that links may point to.
  const struct {
    const char* what;
    void (*make)(const fs::path& path, const fs::path& outside);
  } cases[] = {
      // Opening it would wait for a reader for good.
      {"a FIFO",
       [](const fs::path& path, const fs::path&) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
      // Renaming it over the save would put the device in the save's place.
      {"a device node",
       [](const fs::path& path, const fs::path&) {
         ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)), 0);
       }},
      // Writing into it would write into the file it shares.
      {"a hard link",
       [](const fs::path& path, const fs::path& outside) { fs::create_hard_link(outside, path); }},
      {"a folder",
       [](const fs::path& path, const fs::path&) {
         fs::create_directory(path);
         writeBytes(path / "inside", "keep me");
       }},
      {"a link",
       [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside, path); }},
      {"a link to nothing",
       [](const fs::path& path, const fs::path& outside) {
         fs::create_symlink(outside.parent_path() / "nothing", path);
       }},
  };
  for (bool unnamedFiles : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (unnamedFiles ? ", unnamed files" : ", named files"));
      TempFolder folder;
      const fs::path outside = folder.path() / "elsewhere" / "other";
      fs::create_directory(outside.parent_path());
      writeBytes(outside, "keep me");
      const std::string old = goodLines(101) + kNameLine;
      writeBytes(folder.saveFile(), old);
      const fs::path blockers[] = {folder.path() / ("qz_data" + kBlockedSuffix),
                                   folder.path() / ("qz_data.bak" + kBlockedSuffix)};
      for (const fs::path& blocker : blockers)
        c.make(blocker, outside);
      std::vector<std::string> before;
      for (const fs::path& blocker : blockers)
        before.push_back(entryState(blocker));

      KnownTempNames names(unnamedFiles);
      Record written = sampleRecord();
      GameRandom random(2);
      ASSERT_FALSE(writeSaveFile(folder.saveFile(), written, random));

      Record read;
      ASSERT_FALSE(readSaveFile(folder.saveFile(), read));
      EXPECT_EQ(read.CharacterData, written.CharacterData);
      EXPECT_EQ(readBytes(backupPath(folder.saveFile())), old);
      for (size_t i = 0; i < std::size(blockers); ++i)
        EXPECT_EQ(entryState(blockers[i]), before[i]) << blockers[i];
      EXPECT_EQ(readBytes(outside), "keep me");
      EXPECT_EQ(entryCount(folder.path()), 5u);  // save, backup, two blockers, elsewhere
    }
  }
}

TEST(SaveFile, TwoGamesSavingAtOnceEachLeaveAWholeSave) {
  // The save code alone, raced from two threads into one file: whichever rename comes last
  // wins, and neither write may fail because of the other.
  for (bool unnamedFiles : {true, false}) {
    setTempFilesForTesting(nullptr, unnamedFiles);
    for (int round = 0; round < 40; ++round) {
      SCOPED_TRACE("round " + std::to_string(round) + (unnamedFiles ? ", unnamed" : ", named"));
      TempFolder folder;
      Record first = sampleRecord();
      Record second = sampleRecord();
      first[Level] = 11;
      second[Level] = 22;
      ASSERT_TRUE(setCharacterNameText(second, "ゲーム二"));
      Record start = sampleRecord();
      GameRandom startRandom(1);
      ASSERT_FALSE(writeSaveFile(folder.saveFile(), start, startRandom));

      std::atomic<int> ready = 0;
      SaveFileError errors[2];
      auto play = [&](int game, Record record) {
        GameRandom random(static_cast<std::uint64_t>(game + 1));
        ++ready;
        while (ready < 2) {
        }
        errors[game] = writeSaveFile(folder.saveFile(), record, random);
      };
      std::thread a(play, 0, first);
      std::thread b(play, 1, second);
      a.join();
      b.join();
      EXPECT_FALSE(errors[0]) << errors[0].message;
      EXPECT_FALSE(errors[1]) << errors[1].message;

      Record read;
      ASSERT_FALSE(readSaveFile(folder.saveFile(), read));
      EXPECT_TRUE(read.CharacterData == first.CharacterData ||
                  read.CharacterData == second.CharacterData);
      EXPECT_TRUE(read.CharacterName == first.CharacterName ||
                  read.CharacterName == second.CharacterName);
      Record kept;
      EXPECT_FALSE(readSaveFile(backupPath(folder.saveFile()), kept));
      EXPECT_EQ(entryCount(folder.path()), 2u);  // the save and its backup, nothing left over
    }
  }
  setTempFilesForTesting(nullptr);
}

TEST(SaveFile, SavesKeepTheirPermissionsAndAFirstOneIsPrivate) {
  namespace fs = std::filesystem;
  const mode_t oldMask = ::umask(022);
  for (bool unnamedFiles : {true, false}) {
    setTempFilesForTesting(nullptr, unnamedFiles);
    for (mode_t mode : {0600, 0640, 0444, 0755}) {
      SCOPED_TRACE(std::to_string(mode) + (unnamedFiles ? ", unnamed" : ", named"));
      TempFolder folder;
      writeBytes(folder.saveFile(), goodLines(101) + kNameLine);
      ASSERT_EQ(::chmod(folder.saveFile().c_str(), mode), 0);
      Record record = sampleRecord();
      GameRandom random(1);
      ASSERT_FALSE(writeSaveFile(folder.saveFile(), record, random));
      struct stat info {};
      ASSERT_EQ(::stat(folder.saveFile().c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, mode);
      ASSERT_EQ(::stat(backupPath(folder.saveFile()).c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, mode);
    }
    TempFolder folder;
    Record record = sampleRecord();
    GameRandom random(1);
    ASSERT_FALSE(writeSaveFile(folder.saveFile(), record, random));
    struct stat info {};
    ASSERT_EQ(::stat(folder.saveFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
  }
  setTempFilesForTesting(nullptr);
  ::umask(oldMask);
}

TEST(SaveFile, EachSaveKeepsTheOneItReplaces) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const fs::path backup = backupPath(folder.saveFile());
  EXPECT_EQ(backup, folder.path() / "qz_data.bak");
  Record record = sampleRecord();
  GameRandom random(4);
  ASSERT_FALSE(writeSaveFile(folder.saveFile(), record, random));
  EXPECT_FALSE(fs::exists(backup));
  const std::string first = readBytes(folder.saveFile());
  record[Level] = 50;
  ASSERT_FALSE(writeSaveFile(folder.saveFile(), record, random));
  EXPECT_EQ(readBytes(backup), first);
  const std::string second = readBytes(folder.saveFile());
  record[Level] = 51;
  ASSERT_FALSE(writeSaveFile(folder.saveFile(), record, random));
  EXPECT_EQ(readBytes(backup), second);

  // Restoring puts the backup's bytes in place and keeps the backup.
  writeBytes(folder.saveFile(), "garbage");
  ASSERT_FALSE(restoreBackup(folder.saveFile()));
  EXPECT_EQ(readBytes(folder.saveFile()), second);
  EXPECT_EQ(readBytes(backup), second);
  // A damaged backup is refused with the reader's message, and nothing is written.
  writeBytes(backup, goodLines(20));
  writeBytes(folder.saveFile(), "garbage");
  auto error = restoreBackup(folder.saveFile());
  ASSERT_TRUE(error);
  EXPECT_NE(error.message.find(named(backup) + "が途中で終わっています"), std::string::npos)
      << error.message;
  EXPECT_EQ(readBytes(folder.saveFile()), "garbage");

  // Something else in the backup's place does not stop a save.
  fs::remove(backup);
  fs::create_directory(backup);
  writeBytes(backup / "inside", "keep me");
  writeBytes(folder.saveFile(), second);
  ASSERT_FALSE(writeSaveFile(folder.saveFile(), record, random));
  EXPECT_EQ(readBytes(backup / "inside"), "keep me");
  EXPECT_EQ(entryCount(folder.path()), 2u);
}

TEST(SaveFile, AFileSizeLimitFailsTheSaveWithTheFullDiskMessage) {
  // The game's setup ignores the signal that would otherwise kill it mid-save.
  struct sigaction action {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &action), 0);
  ASSERT_EQ(action.sa_handler, SIG_IGN);

  TempFolder folder;
  const std::string old = goodLines(101) + kNameLine;
  writeBytes(folder.saveFile(), old);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = 100;  // the first write gets a hundred bytes in, the next one fails
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Record record = sampleRecord();
  GameRandom random(1);
  const SaveFileError error = writeSaveFile(folder.saveFile(), record, random);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  ASSERT_TRUE(error);
  EXPECT_EQ(error.message, named(folder.saveFile()) +
                               "を書き込めませんでした。ディスクの空きと書き込み権限を"
                               "確かめてください。");
  EXPECT_EQ(readBytes(folder.saveFile()), old);
  EXPECT_EQ(entryCount(folder.path()), 1u);
}

TEST(SaveFile, LeftoverTemporaryFilesOfOursAloneAreCleanedUp) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const fs::path store = folder.path() / "store";
  fs::create_directory(store);
  writeBytes(store / "real", goodLines(101) + kNameLine);
  fs::create_symlink("store/real", folder.saveFile());
  const fs::path outside = store / "other";
  writeBytes(outside, "keep me");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto leave = [&](const fs::path& path, bool stale) {
    writeBytes(path, "half a save");
    if (stale)
      fs::last_write_time(path, old);
  };
  // Left by interrupted saves: beside the save, of the backup, and the fixed name earlier
  // versions used.
  const fs::path gone[] = {folder.path() / "qz_data.tmp-0123456789abcdef",
                           folder.path() / "qz_data.bak.tmp-ffffffffffffffff",
                           folder.path() / "qz_data.tmp"};
  // The folder a linked save points to is not the game's: names like ours there may be
  // someone else's files.
  leave(store / "real.tmp-00000000deadbeef", true);
  leave(store / "real.tmp", true);
  // A save may be writing this one right now.
  leave(folder.path() / "qz_data.tmp-1111111111111111", false);
  // Not our names.
  leave(folder.path() / "qz_data.tmp-0123", true);
  leave(folder.path() / "qz_data.tmp-0123456789ABCDEF", true);
  leave(folder.path() / "notes.tmp-0123456789abcdef", true);
  leave(folder.path() / "qz_data.tmp.old", true);
  // Our names, but not regular files.
  ASSERT_EQ(::mkfifo((folder.path() / "qz_data.tmp-aaaaaaaaaaaaaaaa").c_str(), 0644), 0);
  ASSERT_EQ(::mknod((folder.path() / "qz_data.tmp-bbbbbbbbbbbbbbbb").c_str(), S_IFCHR | 0644,
                    makedev(1, 3)),
            0);
  fs::create_directory(folder.path() / "qz_data.tmp-cccccccccccccccc");
  fs::create_symlink(outside, folder.path() / "qz_data.tmp-dddddddddddddddd");
  fs::create_symlink(outside, store / "real.tmp-eeeeeeeeeeeeeeee");

  const std::string kept = snapshot(folder.path()) + snapshot(store);
  for (const fs::path& path : gone)
    leave(path, true);
  removeLeftoverTempFiles(folder.saveFile());
  EXPECT_EQ(snapshot(folder.path()) + snapshot(store), kept);
}

TEST(SaveFile, OneGameAtATimeHoldsTheFolder) {
  namespace fs = std::filesystem;
  TempFolder folder;
  {
    SaveFolderLock first(folder.saveFile());
    EXPECT_EQ(first.state(), SaveFolderLock::State::Held);
    SaveFolderLock second(folder.saveFile());
    EXPECT_EQ(second.state(), SaveFolderLock::State::HeldElsewhere);
    // Another process sees it held as well.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveFolderLock other(folder.saveFile());
      ::_exit(other.state() == SaveFolderLock::State::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The lock ends with its holder.
  SaveFolderLock again(folder.saveFile());
  EXPECT_EQ(again.state(), SaveFolderLock::State::Held);

  // Something else named like the lock file: no wait, nothing followed, and no game played
  // unguarded: the player is told which file is in the way.
  const struct {
    const char* what;
    void (*make)(const fs::path& lockFile);
  } inTheWay[] = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
      {"a link",
       [](const fs::path& file) {
         writeBytes(file.parent_path() / "target", "keep me");
         fs::create_symlink("target", file);
       }},
      {"a link to nothing", [](const fs::path& file) { fs::create_symlink("nothing", file); }},
  };
  for (const auto& c : inTheWay) {
    SCOPED_TRACE(c.what);
    TempFolder other;
    const fs::path lockFile = other.path() / kLockFileName;
    c.make(lockFile);
    const std::string before = snapshot(other.path());
    SaveFolderLock lock(other.saveFile());
    EXPECT_EQ(lock.state(), SaveFolderLock::State::Refused);
    EXPECT_EQ(lock.problem(),
              "ロック用のファイル" + lockFile.string() +
                  "が普通のファイルではない（フォルダ、名前付きパイプ、リンクなど）ため、"
                  "もう一つのゲームが同じセーブを使うのを防げません。" +
                  lockFile.string() + "を取り除いてから、もう一度起動してください。");
    EXPECT_EQ(snapshot(other.path()), before);
  }
}

// Where the file system takes no locks (flock fails with ENOLCK on some network mounts) the
// game is told so instead of playing as if it held the folder.
TEST(SaveFile, AFileSystemWithoutLocksIsNamed) {
  TempFolder folder;
  setLockCallForTesting([](int, int) {
    errno = ENOLCK;
    return -1;
  });
  SaveFolderLock lock(folder.saveFile());
  setLockCallForTesting(nullptr);
  EXPECT_EQ(lock.state(), SaveFolderLock::State::NoLocking);
  EXPECT_EQ(lock.problem(), (folder.path() / kLockFileName).string());
}

// A save file that links into another game's folder is that game's save too: whichever of
// the two starts second is kept off, from either side.
TEST(SaveFile, TheLockCoversTheFileALinkedSavePointsTo) {
  namespace fs = std::filesystem;
  TempFolder mine;
  TempFolder theirs;
  writeBytes(theirs.saveFile(), goodLines(101) + kNameLine);
  fs::create_symlink(theirs.saveFile(), mine.saveFile());
  {
    SaveFolderLock other(theirs.saveFile());
    ASSERT_EQ(other.state(), SaveFolderLock::State::Held);
    EXPECT_EQ(SaveFolderLock(mine.saveFile()).state(), SaveFolderLock::State::HeldElsewhere);
  }
  SaveFolderLock linked(mine.saveFile());
  ASSERT_EQ(linked.state(), SaveFolderLock::State::Held);
  EXPECT_EQ(SaveFolderLock(theirs.saveFile()).state(), SaveFolderLock::State::HeldElsewhere);
}

// Each message names what is really wrong, so that the player knows what to change.
TEST(SaveFile, MessagesNameTheRealCause) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const fs::path save = folder.saveFile();
  Record record;

  // A socket cannot even be opened; it is called what it is.
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(save.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, save.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(readSaveFile(save, record).message, named(save) + "はファイルではなくソケットです。");
    ::close(fd);
    fs::remove(save);
  }

  // A byte order mark in front of good lines.
  writeBytes(save, "\xEF\xBB\xBF" + goodLines(101) + kNameLine);
  EXPECT_EQ(readSaveFile(save, record).message,
            named(save) +
                "の先頭にBOM（UTF-8の印）があります。保存データにはBOMを付けられません。"
                "BOMを付けずに保存し直してください。");
  fs::remove(save);

  // 41 links in a row are too many for the system, though none of them loops; two links
  // naming each other do loop. Reading and saving say which.
  writeBytes(folder.path() / "link0", goodLines(101) + kNameLine);
  for (int i = 1; i <= 41; ++i)
    fs::create_symlink("link" + std::to_string(i - 1),
                       folder.path() / ("link" + std::to_string(i)));
  fs::create_symlink("link41", save);
  GameRandom random(1);
  EXPECT_EQ(readSaveFile(save, record).message,
            named(save) +
                "を開けません（シンボリックリンクのつながりが長すぎます。"
                "たどれるのは40個までです）。");
  EXPECT_EQ(writeSaveFile(save, record, random).message,
            named(save) +
                "を書き込めませんでした（シンボリックリンクのつながりが長すぎます。"
                "たどれるのは40個までです）。");
  fs::remove(save);
  fs::create_symlink("loop", save);
  fs::create_symlink("qz_data", folder.path() / "loop");
  EXPECT_EQ(readSaveFile(save, record).message,
            named(save) + "を開けません（シンボリックリンクが循環しています）。");
  EXPECT_EQ(writeSaveFile(save, record, random).message,
            named(save) + "を書き込めませんでした（シンボリックリンクが循環しています）。");
}

// A folder nested until its path has the given length.
std::filesystem::path folderOfLength(const std::filesystem::path& root, size_t length) {
  std::filesystem::path folder = root;
  std::filesystem::create_directories(folder);
  while (folder.string().size() < length) {
    const size_t room = length - folder.string().size() - 1;
    folder /= std::string(std::min<size_t>(room == 0 ? 1 : room, 200), 'd');
    std::filesystem::create_directory(folder);
  }
  return folder;
}

// Near the system's limit on a path's length (4096 bytes with its end): saves and their
// backups work wherever the save file itself can be named; past it the message says so.
TEST(SaveFile, APathNearTheLengthLimitStillSavesAndAPathPastItIsNamed) {
  namespace fs = std::filesystem;
  TempFolder root;
  const std::string old = goodLines(101) + kNameLine;
  // 4064: the save's temporary name fits, the backup's does not; 4070: neither does.
  for (size_t length : {4064u, 4070u}) {
    SCOPED_TRACE(length);
    const fs::path save = folderOfLength(root.path() / std::to_string(length), length) / "qz_data";
    writeBytes(save, old);
    Record record = sampleRecord();
    GameRandom random(3);
    const SaveFileError error = writeSaveFile(save, record, random);
    EXPECT_FALSE(error) << error.message;
    EXPECT_EQ(readBytes(backupPath(save)), old);
    EXPECT_EQ(entryCount(save.parent_path()), 2u);
  }
  const fs::path save = folderOfLength(root.path() / "far", 4090) / "qz_data";
  Record record = sampleRecord();
  GameRandom random(3);
  EXPECT_EQ(readSaveFile(save, record).message, named(save) +
                                                    "を開けません（場所を示すパスが長すぎます）。"
                                                    "もっと短い場所のフォルダを使ってください。");
  EXPECT_EQ(writeSaveFile(save, record, random).message,
            named(save) +
                "を書き込めませんでした（場所を示すパスが長すぎます）。"
                "もっと短い場所のフォルダを使ってください。");
}

// Where hard links fail (FAT sticks, some network mounts) the backup is a copy: it still
// carries the replaced save's time, which the restore offer shows, and its permissions.
TEST(SaveFile, ABackupCopyKeepsTheTimeAndModeOfTheSaveItKeeps) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const std::string old = goodLines(101) + kNameLine;
  writeBytes(folder.saveFile(), old);
  fs::permissions(folder.saveFile(), fs::perms(0640));
  const auto then = fs::file_time_type::clock::now() - std::chrono::hours(30);
  fs::last_write_time(folder.saveFile(), then);
  setTempFilesForTesting(nullptr, true, false);
  Record record = sampleRecord();
  GameRandom random(5);
  const SaveFileError error = writeSaveFile(folder.saveFile(), record, random);
  setTempFilesForTesting(nullptr);
  ASSERT_FALSE(error);
  const fs::path backup = backupPath(folder.saveFile());
  EXPECT_EQ(readBytes(backup), old);
  EXPECT_EQ(fs::last_write_time(backup), then);
  EXPECT_EQ(fs::status(backup).permissions(), fs::perms(0640));
  struct stat info {};
  ASSERT_EQ(::stat(backup.c_str(), &info), 0);
  EXPECT_EQ(info.st_nlink, 1u);  // a copy, not the save's second name
}

// A restore puts the backup back as it was kept, permissions included, not with those of
// the damaged file it replaces.
TEST(SaveFile, ARestoreTakesTheBackupsPermissions) {
  namespace fs = std::filesystem;
  DamagedSaveWithBackup folder(sampleRecord());
  fs::permissions(folder.backup(), fs::perms(0640));
  fs::permissions(folder.saveFile(), fs::perms(0600));
  ASSERT_FALSE(restoreBackup(folder.saveFile()));
  EXPECT_EQ(readBytes(folder.saveFile()), folder.keptBytes());
  EXPECT_EQ(fs::status(folder.saveFile()).permissions(), fs::perms(0640));
}

// Two saves that meet: between this save's look at the old file and its second name for it,
// another save puts a newer file in place and keeps that one as the backup. The second name
// this save then makes is of the file already kept, and is not left behind.
std::filesystem::path meetingSave;
std::string anotherSaveMeanwhile(const std::string& base) {
  static int calls = 0;
  if (base == "qz_data.bak" && !meetingSave.empty()) {
    namespace fs = std::filesystem;
    const fs::path folder = meetingSave.parent_path();
    writeBytes(folder / "newer", goodLines(101) + "\"NEW\"\r\n");
    fs::rename(folder / "newer", meetingSave);
    fs::create_hard_link(meetingSave, folder / "second-name");
    fs::rename(folder / "second-name", backupPath(meetingSave));
    meetingSave.clear();
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016x", ++calls);
  return base + ".tmp-" + digits;
}

TEST(SaveFile, TwoSavesThatMeetLeaveNoSecondNameBehind) {
  TempFolder folder;
  writeBytes(folder.saveFile(), goodLines(101) + kNameLine);
  meetingSave = folder.saveFile();
  setTempFilesForTesting(anotherSaveMeanwhile);
  Record record = sampleRecord();
  GameRandom random(6);
  const SaveFileError error = writeSaveFile(folder.saveFile(), record, random);
  setTempFilesForTesting(nullptr);
  ASSERT_FALSE(error);
  EXPECT_TRUE(meetingSave.empty());  // the other save did come in between
  EXPECT_EQ(readBytes(backupPath(folder.saveFile())), goodLines(101) + "\"NEW\"\r\n");
  EXPECT_EQ(snapshot(folder.path()).find(".tmp-"), std::string::npos) << snapshot(folder.path());
  EXPECT_EQ(entryCount(folder.path()), 2u);
}

TEST(SaveFile, ExampleSaveIsReadable) {
  Record record = test_support::exampleRecord();
  EXPECT_EQ(record[Scene], kSceneOpening);
  EXPECT_FALSE(characterNameText(record).empty());
}

}  // namespace
}  // namespace kaldren
