#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/file_error.h"

namespace kaldren {

// The game's own files (the save, the settings, the pictures of F12) read and written so that
// they survive: nothing read can hang the game, and a write is whole or not made at all,
// whatever ends the program meanwhile. Plain POSIX calls rather than a toolkit's save-file
// class: this code stays free of Qt. label names the file in every message.

// The game's files are small; reading stops past this so that an endless file cannot eat
// the memory.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// Reads a regular file of at most kMaxFileBytes whole. Opened without blocking, so a folder,
// FIFO, socket or device in its place is refused (and named) rather than waited on. A missing
// file (or a link to nothing) is an error with missing set. mode, when given, receives the
// file's permissions.
FileError readSmallFile(const std::filesystem::path& path, const std::string& label,
                        std::string& bytes, unsigned* mode = nullptr);

struct Replacement {
  // Where the replaced file is kept: a second name of it where the file system allows, else
  // a copy with its permissions and times. Best effort: a write never fails for its backup.
  std::optional<std::filesystem::path> backup;
  // The new file's permissions; none: the replaced file's, 0600 for a first file.
  std::optional<unsigned> mode;
};

// Puts bytes in place of the file at path: a new file of a fresh name in the same folder
// (never one that already exists, never through a link), flushed to disk, renamed over the
// old one and the folder flushed. On failure the old file stays as it was. A file that is a
// symbolic link stays one; the file it finally points to is replaced in the same way.
FileError replaceFile(const std::filesystem::path& path, const std::string& label,
                      const std::string& bytes, const Replacement& how = {});

// Makes a new file at path, flushed to disk, whole or not at all, with the permissions a new
// file gets from mode and the umask. Never in place of anything: a name already there (even
// a dangling link) is an error with taken set, and nothing is written.
FileError createFile(const std::filesystem::path& path, const std::string& label,
                     const std::string& bytes, unsigned mode);

// Removes temporary files that an interrupted replaceFile(file) left beside file: only the
// names it makes for that file, only regular files, only ones no write can still be making.
// Anything else of such a name is left alone.
void removeStaleTempFiles(const std::filesystem::path& file);

// The folder a file lives in ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& file);

// How writes make their temporary files, for tests: the names tried in turn (null: fresh
// random ones), whether an unnamed file (O_TMPFILE) is tried first where the file system has
// it, and whether the backup may be a second name of the replaced file (as where hard links
// fail: FAT sticks, some network mounts).
using TempNameSource = std::string (*)(const std::string& base);
void setTempFilesForTesting(TempNameSource names, bool unnamedFiles = true, bool hardLinks = true);

// Keeps a second program off a file while this one uses it: an exclusive flock on lockFile
// and, when guarded is a symbolic link, on "NAME.lock" beside the file it finally points to.
// The locks end with the process however it ends.
class FileLock {
 public:
  enum class State {
    Held,           // this program holds the file
    HeldElsewhere,  // another running program does
    ReadOnly,       // a read-only folder without a lock file: nothing can be written there either
    NoLocking,      // the file system takes no locks (some network mounts); problem() names it
    Refused,        // no lock for another reason; problem() says which, for the player
  };
  FileLock(const std::filesystem::path& lockFile, const std::filesystem::path& guarded);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  State state() const { return state_; }
  // Refused: the message naming the lock file and the cause. NoLocking: the lock file's path.
  const std::string& problem() const { return problem_; }

 private:
  State lock(const std::filesystem::path& file);

  std::vector<int> fds_;
  State state_ = State::Refused;
  std::string problem_;
};

// How the lock is taken, for tests (null: flock).
using LockCall = int (*)(int fd, int operation);
void setLockCallForTesting(LockCall call);

}  // namespace kaldren
