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
