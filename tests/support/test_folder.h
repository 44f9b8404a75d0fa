#pragma once

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/record.h"

namespace kaldren::test_support {

// A fresh folder for one test's save file, removed afterwards.
class TempFolder {
 public:
  TempFolder() = default;
  std::filesystem::path path() const { return dir_.path().toStdString(); }
  std::filesystem::path saveFile() const { return path() / "qz_data"; }

 private:
  QTemporaryDir dir_;
};

// A save folder whose save file is damaged (cut short after its first line) while the backup
// beside it holds `kept`, saved the way the game saves: what a crash in another program or a
// bad copy leaves behind.
class DamagedSaveWithBackup : public TempFolder {
 public:
  explicit DamagedSaveWithBackup(const Record& kept);
  std::filesystem::path backup() const;
  // The backup's bytes, and the damaged save's, as the folder was made.
  const std::string& keptBytes() const { return keptBytes_; }
  const std::string& damagedBytes() const { return damagedBytes_; }

 private:
  std::string keptBytes_;
  std::string damagedBytes_;
};

// The sample character of examples/qz_data (scene 9).
Record exampleRecord();
// The sample character standing in the dungeon on floor at column x, row y, no boss armed.
Record inTheDungeon(int floor, int x, int y);
// Writes record as the folder's save file (noise from a fixed seed).
void writeRecord(const std::filesystem::path& folder, Record record);
// The raw bytes of a file.
std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace kaldren::test_support

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
