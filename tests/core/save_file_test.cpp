#include "core/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "core/name_codec.h"
#include "support/test_folder.h"

namespace kaldren {
namespace {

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
  const std::string bytes = encodeSaveFile(record, random);

  std::string expected;
  for (int i = 0; i < kSlotCount; ++i) {
    expected += "17," + std::to_string(record.CharacterData[i]) + ",63\r\n";
  }
  expected += "\"\x90\xaf\x96\xec\x81\x40\x83\x86\x83\x45\"\r\n";
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(random.reseeds, kSlotCount);  // one reseed before each line's draws
  EXPECT_EQ(record.NoiseA[5], 17);
  EXPECT_EQ(record.NoiseB[100], 63);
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
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "qz_data.tmp"));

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

  EXPECT_EQ(snapshot(play), links);  // both links as they were, no temporary file left
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store / "real")));
  EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 1);
  Record read;
  ASSERT_FALSE(readSaveFile(store / "real", read));
  EXPECT_EQ(read.CharacterData, written.CharacterData);
  EXPECT_EQ(read.CharacterName, written.CharacterName);
}

TEST(SaveFile, FailedWriteKeepsTheOldFile) {
  namespace fs = std::filesystem;
  // Something where the temporary file should go makes the write fail.
  const struct {
    const char* what;
    void (*block)(const fs::path& temp);
  } cases[] = {
      {"a folder", [](const fs::path& temp) { fs::create_directory(temp); }},
      // Following it would overwrite the linked file and then put the link in the save's place.
      {"a link",
       [](const fs::path& temp) {
         writeBytes(temp.parent_path() / "other", "keep me");
         fs::create_symlink("other", temp);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string old = goodLines(101) + "\"ABC\"\r\n";
    writeBytes(folder.saveFile(), old);
    c.block(folder.path() / "qz_data.tmp");
    const std::string before = snapshot(folder.path());
    Record record = sampleRecord();
    GameRandom random(1);
    auto error = writeSaveFile(folder.saveFile(), record, random);
    ASSERT_TRUE(error);
    EXPECT_NE(error.message.find(named(folder.saveFile()) + "を書き込めませんでした"),
              std::string::npos)
        << error.message;
    EXPECT_EQ(readBytes(folder.saveFile()), old);
    EXPECT_EQ(snapshot(folder.path()), before);
  }
}

TEST(SaveFile, ExampleSaveIsReadable) {
  Record record = test_support::exampleRecord();
  EXPECT_EQ(record[Scene], kSceneOpening);
  EXPECT_FALSE(characterNameText(record).empty());
}

}  // namespace
}  // namespace kaldren
