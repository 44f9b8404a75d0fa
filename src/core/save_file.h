#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// The game's other small files (the settings) read and written the way the save is: read
// without blocking, a regular file of at most 1 MiB only; replaced through a fresh file and a
// rename, keeping its permissions (0600 for a first one), without a backup. label names the
// file in messages. A missing file reads as an error with missing set.
SaveFileError readPlainFile(const std::filesystem::path& path, const std::string& label,
                            std::string& bytes);
SaveFileError replacePlainFile(const std::filesystem::path& path, const std::string& label,
                               const std::string& bytes);

// Removes temporary files that an interrupted save left beside the save file, in the save
// folder only: only names a save makes, only regular files, only ones no save can still be
// writing. Anything else of such a name is left alone.
void removeLeftoverTempFiles(const std::filesystem::path& path);

// How writes make their temporary files, for tests: the names tried in turn (null: fresh
// random ones), whether an unnamed file (O_TMPFILE) is tried first where the file system has
// it, and whether the backup may be a second name of the replaced file (as where hard links
// fail: FAT sticks, some network mounts).
using TempNameSource = std::string (*)(const std::string& base);
void setTempFilesForTesting(TempNameSource names, bool unnamedFiles = true, bool hardLinks = true);

// Keeps a second game off a save file while one plays from it: an exclusive flock on
// "qz_data.lock" in its folder and, when the save file links elsewhere, on "NAME.lock" beside
// the file it points to. The locks end with the process however it ends.
class SaveFolderLock {
 public:
  enum class State {
    Held,           // this game holds the save
    HeldElsewhere,  // another running game does
    ReadOnly,       // a read-only folder without a lock file: nothing can be saved there either
    NoLocking,      // the file system takes no locks (some network mounts); problem() names it
    Refused,        // no lock for another reason; problem() says which, for the player
  };
  explicit SaveFolderLock(const std::filesystem::path& saveFile);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  State state() const { return state_; }
  // Refused: the message naming the lock file and the cause. NoLocking: the lock file's path.
  const std::string& problem() const { return problem_; }

 private:
  State lock(const std::filesystem::path& file);

  std::vector<int> fds_;
  State state_ = State::Refused;
  std::string problem_;
};

inline constexpr const char* kLockFileName = "qz_data.lock";

// How the lock is taken, for tests (null: flock).
using LockCall = int (*)(int fd, int operation);
void setLockCallForTesting(LockCall call);

}  // namespace kaldren
