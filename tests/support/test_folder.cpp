/*
 * Builds the save folders and records the tests start from. exampleRecord reads the sample save
 * from the source tree, and inTheDungeon places that character on a dungeon square. writeRecord
 * saves a record the way the game does, and readBytes and writeBytes give raw file access.
 * DamagedSaveWithBackup combines these: it saves twice so a backup exists, then overwrites the
 * save with a cut-short file.
 */
#include "support/test_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/random.h"
#include "core/save_file.h"

namespace kaldren::test_support {

Record exampleRecord() {
  Record record;
  auto error =
      readSaveFile(std::filesystem::path(KALDREN_SOURCE_DIR) / "examples" / "qz_data", record);
  // A sample that cannot be read fails the test at setup with the reader's message.
  if (error)
    throw std::runtime_error(error.message);
  return record;
}

Record inTheDungeon(int floor, int x, int y) {
  Record record = exampleRecord();
  record[Scene] = kSceneDungeon;
  record[Floor] = floor;
  record[PosX] = x;
  record[PosY] = y;
  record[BossBattle] = kBossNone;
  return record;
}

void writeRecord(const std::filesystem::path& folder, Record record) {
  // A new generator with the same seed on every call, so each save starts from the same random
  // state.
  GameRandom random(7);
  if (auto error = writeSaveFile(folder / kSaveFileName, record, random)) {
    throw std::runtime_error(error.message);
  }
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A missing file yields an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

DamagedSaveWithBackup::DamagedSaveWithBackup(const Record& kept) : damagedBytes_("1,2,3\r\n") {
  // Saved twice: the second save keeps the first as its backup.
  writeRecord(path(), kept);
  writeRecord(path(), kept);
  // The backup is read before the save is damaged. An empty read means no backup was kept, which
  // would make the fixture useless.
  keptBytes_ = readBytes(backup());
  if (keptBytes_.empty())
    throw std::runtime_error("the second save kept no backup");
  writeBytes(saveFile(), damagedBytes_);
}

std::filesystem::path DamagedSaveWithBackup::backup() const {
  return backupPath(saveFile());
}

}  // namespace kaldren::test_support
