#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/random.h"
#include "core/record.h"

namespace kaldren {

inline constexpr const char* kSaveFileName = "qz_data";

// What went wrong reading the save file, as a message for the player (empty when fine).
struct SaveFileError {
  std::string message;
  // The file is simply not there (nothing, or a link to nothing): a first start.
  bool missing = false;
  explicit operator bool() const { return !message.empty(); }
};

// The line of the file each slot's number was read from (1-based).
using SlotLines = std::array<int, kSlotCount>;

// Reads the 102-line save file into record. Only a regular file of at most 1 MiB is read;
// a folder, FIFO or device in its place is refused without blocking. On any fault the record
// is left unchanged and a Japanese message names the file's full path, the problem and its
// line; the file itself is never touched. lines, when given, receives each slot's line.
SaveFileError readSaveFile(const std::filesystem::path& path, Record& record,
                           SlotLines* lines = nullptr);

// The same check and decoding on bytes already read; label names the file in messages.
SaveFileError decodeSaveFile(std::string_view bytes, const std::string& label, Record& record,
                             SlotLines* lines = nullptr);

// How messages name a save file: "保存データ（full path）".
std::string saveFileLabel(const std::filesystem::path& path);

// A file that reads well but holds a slot value the game cannot go on from: names the file,
// the line and the slot.
SaveFileError damagedSlotError(const std::filesystem::path& path, int line, std::string_view slot);

// The exact bytes a write produces: for each slot the line reseeds the generator, draws
// NoiseA (1..50) and NoiseB (1..100) into the record and writes "a,b,c" CR LF; then the
// quoted name line.
std::string encodeSaveFile(Record& record, Random& random);

// Writes the save file crash-safely: a new file of a fresh name in the same folder (never
// one that already exists, never through a link), with the old file's permissions (0600 for
// a first file), flushed to disk, then renamed over the old one and the folder flushed. The
// old file is kept as the backup first. On failure the old file stays as it was. A save file
// that is a symbolic link stays one; the file it finally points to is replaced in the same way.
SaveFileError writeSaveFile(const std::filesystem::path& path, Record& record, Random& random);

// Copies a save file from elsewhere into place, byte for byte: the bytes read once are the
// ones checked and the ones written. A refused file gets the reader's message and nothing is
// written. The copy is written as crash-safely as a save.
SaveFileError importSaveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Where a save keeps the file it replaces: "qz_data.bak" beside the save file.
std::filesystem::path backupPath(const std::filesystem::path& path);

// Puts the backup back in place of the save file (same checks as a read, crash-safe), and
// keeps the backup as it is.
SaveFileError restoreBackup(const std::filesystem::path& path);

// Removes temporary files that an interrupted save left beside the save file (and beside
// the file it links to): only names a save makes, only regular files, only ones no save can
// still be writing. Anything else of such a name is left alone.
void removeLeftoverTempFiles(const std::filesystem::path& path);

// How writes make their temporary files, for tests: the names tried in turn (null: fresh
// random ones), and whether an unnamed file (O_TMPFILE) is tried first where the file
// system has it.
using TempNameSource = std::string (*)(const std::string& base);
void setTempFilesForTesting(TempNameSource names, bool unnamedFiles = true);

// Keeps a second game off a save folder while one plays from it: an exclusive flock on
// "qz_data.lock" in the folder, which ends with the process however it ends.
class SaveFolderLock {
 public:
  enum class State {
    Held,           // this game holds the folder
    HeldElsewhere,  // another running game does
    Unavailable,    // no lock can be taken here (read-only folder, something else of that name)
  };
  explicit SaveFolderLock(const std::filesystem::path& folder);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

inline constexpr const char* kLockFileName = "qz_data.lock";

}  // namespace kaldren
