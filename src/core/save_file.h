#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/durable_file.h"
#include "core/random.h"
#include "core/record.h"
#include "core/save_format.h"

namespace kaldren {

// The save file on disk: its format (save_format.h) kept by the durable-file layer
// (durable_file.h), with the save's own names, backup and messages.

inline constexpr const char* kSaveFileName = "qz_data";
inline constexpr const char* kLockFileName = "qz_data.lock";

// Reads the 102-line save file into record. Only a regular file of at most 1 MiB is read;
// a folder, FIFO or device in its place is refused without blocking. On any fault the record
// is left unchanged and a Japanese message names the file's full path, the problem and its
// line; the file itself is never touched. lines, when given, receives each slot's line.
SaveFileError readSaveFile(const std::filesystem::path& path, Record& record,
                           SlotLines* lines = nullptr);

// How messages name a save file: "保存データ（full path）".
std::string saveFileLabel(const std::filesystem::path& path);

// A file that reads well but holds a slot value the game cannot go on from: names the file,
// the line and the slot.
SaveFileError damagedSlotError(const std::filesystem::path& path, int line, std::string_view slot);

// Writes the save file crash-safely (replaceFile), with the old file's permissions (0600 for
// a first file), keeping the old file as the backup first. On failure the old file stays as
// it was. The record takes the noise columns the file was written with, so that it stays
// what the file holds.
SaveFileError writeSaveFile(const std::filesystem::path& path, Record& record, Random& random);

// Copies a save file from elsewhere into place, byte for byte: the bytes read once are the
// ones checked and the ones written. A refused file gets the reader's message and nothing is
// written. The copy is written as crash-safely as a save.
SaveFileError importSaveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Where a save keeps the file it replaces: "qz_data.bak" beside the save file.
std::filesystem::path backupPath(const std::filesystem::path& path);

// Puts the backup back in place of the save file (same checks as a read, crash-safe) with
// the backup's permissions, and keeps the backup as it is.
SaveFileError restoreBackup(const std::filesystem::path& path);

// Removes temporary files that an interrupted save left beside the save file and its
// backup, in the save folder only.
void removeLeftoverTempFiles(const std::filesystem::path& path);

// Keeps a second game off a save file while one plays from it: "qz_data.lock" in its folder
// and, when the save file links elsewhere, "NAME.lock" beside the file it points to.
class SaveFolderLock : public FileLock {
 public:
  explicit SaveFolderLock(const std::filesystem::path& saveFile)
      : FileLock(folderOf(saveFile) / kLockFileName, saveFile) {}
};

}  // namespace kaldren
