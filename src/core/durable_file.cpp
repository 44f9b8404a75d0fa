#include "core/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/text.h"

namespace kaldren {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

const char* notAFile(mode_t mode) {
  if (S_ISDIR(mode))
    return QT_TRANSLATE_NOOP("SaveFile", "%1はファイルではなくフォルダです。");
  if (S_ISFIFO(mode))
    return QT_TRANSLATE_NOOP("SaveFile", "%1はファイルではなく名前付きパイプです。");
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return QT_TRANSLATE_NOOP("SaveFile", "%1はファイルではなくデバイスです。");
  if (S_ISSOCK(mode))
    return QT_TRANSLATE_NOOP("SaveFile", "%1はファイルではなくソケットです。");
  return QT_TRANSLATE_NOOP("SaveFile", "%1は普通のファイルではありません。");
}

// Linux gives up after 40 links as well.
constexpr int kMaxLinkHops = 40;

enum class LinkChain { Ends, Loops, TooLong, Unreadable };

// Follows a chain of symbolic links at the end of path to the file it finally names (not
// normalised: ".." in a link must be taken after any folder links, as the system does). A chain
// that comes back to a link it passed loops; one that merely goes on past the system's limit
// is too long.
LinkChain followLinks(std::filesystem::path path, std::filesystem::path& target) {
  namespace fs = std::filesystem;
  std::vector<std::pair<dev_t, ino_t>> seen;
  for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = path;
      return LinkChain::Ends;
    }
    const std::pair<dev_t, ino_t> link{info.st_dev, info.st_ino};
    if (std::find(seen.begin(), seen.end(), link) != seen.end())
      return LinkChain::Loops;
    seen.push_back(link);
    std::error_code ec;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec)
      return LinkChain::Unreadable;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return LinkChain::TooLong;
}

// Why a path could not be opened, when the reason is one a player can act on.
const char* openProblem(const std::filesystem::path& path, int error) {
  if (error == ENAMETOOLONG)
    return QT_TRANSLATE_NOOP("SaveFile",
                             "%1を開けません（場所を示すパスが長すぎます）。"
                             "もっと短い場所のフォルダを使ってください。");
  if (error == ELOOP) {
    std::filesystem::path target;
    return followLinks(path, target) == LinkChain::Loops
               ? QT_TRANSLATE_NOOP("SaveFile",
                                   "%1を開けません（シンボリックリンクが循環しています）。")
               : QT_TRANSLATE_NOOP("SaveFile",
                                   "%1を開けません（シンボリックリンクのつながりが長すぎます。"
                                   "たどれるのは40個までです）。");
  }
  return nullptr;
}

}  // namespace

FileError readSmallFile(const std::filesystem::path& path, const std::string& file,
                        std::string& text, unsigned* mode) {
  // Non-blocking, so that a FIFO in the file's place cannot hang the game at open.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    if (const char* problem = openProblem(path, error))
      return {formatText(translate("SaveFile", problem), {file})};
    switch (error) {
      case ENOENT:  // also a link that points nowhere
        return {formatText(translate("SaveFile", "%1が見つかりません。"), {file}), true};
      case EACCES:
      case EPERM:
        return {formatText(translate("SaveFile", "%1を開けません（読み取りの権限がありません）。"),
                           {file})};
      default: {
        // A socket cannot be opened at all; say what is there instead.
        struct stat there {};
        if (::stat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
          return {formatText(translate("SaveFile", notAFile(there.st_mode)), {file})};
        return {formatText(translate("SaveFile", "%1を開けません。"), {file})};
      }
    }
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0)
    return {formatText(translate("SaveFile", "%1を読み込めません。"), {file})};
  if (!S_ISREG(info.st_mode))
    return {formatText(translate("SaveFile", notAFile(info.st_mode)), {file})};
  if (mode)
    *mode = info.st_mode & 07777;
  const FileError tooLarge{
      formatText(translate("SaveFile", "%1が大きすぎます（1MBを超えています）。"), {file})};
  if (info.st_size > static_cast<off_t>(kMaxFileBytes))
    return tooLarge;

  // The size is only a hint (a file may grow, or report 0 like those under /proc), so the
  // loop itself stops one byte past the limit.
  text.clear();
  text.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  while (true) {
    const size_t room = kMaxFileBytes + 1 - text.size();
    const ssize_t n = ::read(fd.get(), buffer, std::min(sizeof buffer, room));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return {formatText(translate("SaveFile", "%1を読み込めません。"), {file})};
    if (n == 0)
      return {};
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > kMaxFileBytes)
      return tooLarge;
  }
}

namespace {

// Temporary names: the base, ".tmp-" and 16 hex digits, fresh for every attempt. The pattern
// is also what the clean-up at start recognises as ours.
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempDigits = 16;

std::string randomTempName(const std::string& base) {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    // No entropy source: the clock and a counter still make clashes rare, and a clash only
    // costs another attempt.
    static std::atomic<std::uint64_t> counter = 0;
    bits = static_cast<std::uint64_t>(std::time(nullptr)) * 0x9E3779B97F4A7C15ull ^
           (static_cast<std::uint64_t>(::getpid()) << 32) ^ ++counter;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = base + std::string(kTempMark);
  for (size_t i = 0; i < kTempDigits; ++i)
    name += kHex[(bits >> (4 * (kTempDigits - 1 - i))) & 0xF];
  return name;
}

TempNameSource tempNameSource = nullptr;
bool useUnnamedFiles = true;
bool useHardLinks = true;

std::string nextTempName(const std::string& base) {
  return tempNameSource ? tempNameSource(base) : randomTempName(base);
}

// Names already taken by something else are skipped; this many in a row means something
// is wrong with the folder rather than unlucky.
constexpr int kNameAttempts = 64;

bool isOurTempName(const std::string& name, const std::string& base) {
  if (name == base + ".tmp")  // the fixed name earlier versions used
    return true;
  const std::string prefix = base + std::string(kTempMark);
  if (name.size() != prefix.size() + kTempDigits || name.compare(0, prefix.size(), prefix) != 0)
    return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A folder held open: every name below is taken relative to it, so that a folder whose own
// path is close to the system's limit still takes the longer temporary and backup names.
class Folder {
 public:
  explicit Folder(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), error_(errno) {}
  int get() const { return fd_.get(); }
  bool open() const { return fd_.get() >= 0; }
  int error() const { return error_; }
  void sync() const { ::fsync(fd_.get()); }

 private:
  FileDescriptor fd_;
  int error_;
};

bool writeAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Gives an unnamed file (O_TMPFILE) a fresh name in folder. linkat() never replaces: a name
// that exists, whatever it is, only means another attempt.
bool nameUnnamedFile(int fd, const Folder& folder, const std::string& base, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string candidate = nextTempName(base);
    if (::linkat(AT_FDCWD, self.c_str(), folder.get(), candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name = candidate;
      return true;
    }
    if (errno != EEXIST)
      return false;
  }
  return false;
}

// What a new file is given besides its bytes: its permissions, and the times of the file it
// stands for when it is a copy of one.
struct NewFile {
  mode_t mode = 0600;
  const struct stat* times = nullptr;
  // The mode as a new file of any program gets it, narrowed by the umask; else exactly mode.
  bool masked = false;
};

mode_t createMode(const NewFile& how) {
  return how.masked ? how.mode : 0600;
}

bool fill(int fd, const std::string& bytes, const NewFile& how) {
  // The mode is set explicitly after creation, so that the umask cannot widen or narrow it.
  if ((!how.masked && ::fchmod(fd, how.mode) != 0) || !writeAll(fd, bytes))
    return false;
  if (how.times) {
    const struct timespec times[2] = {how.times->st_atim, how.times->st_mtim};
    if (::futimens(fd, times) != 0)
      return false;
  }
  return ::fsync(fd) == 0;
}

// Puts bytes into a new file named base.tmp-XXXX in folder, flushed to disk. The file is made
// by this call alone: either unnamed until complete (O_TMPFILE) or under a name that did not
// exist (O_EXCL, which also refuses links, FIFOs, devices and folders). On success temp holds
// its name; on failure nothing is left behind and errno says why.
bool writeTempFile(const Folder& folder, const std::string& base, const std::string& bytes,
                   const NewFile& how, std::string& temp) {
  if (useUnnamedFiles) {
    FileDescriptor fd(
        ::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode(how)));
    if (fd.get() >= 0) {
      if (!fill(fd.get(), bytes, how))
        return false;
      if (nameUnnamedFile(fd.get(), folder, base, temp))
        return true;
      if (errno == ENAMETOOLONG)
        return false;
      // No /proc, or a file system that cannot link it: the named way below.
    }
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string candidate = nextTempName(base);
    const int raw = ::openat(folder.get(), candidate.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                             createMode(how));
    if (raw < 0) {
      if (errno == EEXIST)
        continue;
      return false;
    }
    FileDescriptor fd(raw);
    if (!fill(fd.get(), bytes, how)) {
      const int error = errno;
      ::unlinkat(folder.get(), candidate.c_str(), 0);
      errno = error;
      return false;
    }
    temp = candidate;
    return true;
  }
  errno = EEXIST;
  return false;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Keeps the file about to be replaced as backup. A second name for the same file where the
// file system allows it, else a copy with the same permissions and times (so that the restore
// offer names the right time); both put in place by a rename, so the backup is always whole.
// Best effort: a write never fails because its backup could not be kept.
void keepBackup(const std::filesystem::path& backup, const Folder& targetFolder,
                const std::string& targetName) {
  const Folder folder(folderOf(backup));
  if (!folder.open())
    return;
  const std::string base = backup.filename().string();
  const std::string name = backup.filename().string();
  std::string temp;
  bool linked = false;
  for (int attempt = 0; attempt < kNameAttempts && !linked && useHardLinks; ++attempt) {
    const std::string candidate = nextTempName(base);
    if (::linkat(targetFolder.get(), targetName.c_str(), folder.get(), candidate.c_str(), 0) == 0) {
      temp = candidate;
      linked = true;
    } else if (errno != EEXIST) {
      break;
    }
  }
  if (!linked) {
    std::string bytes;
    FileDescriptor fd(
        ::openat(targetFolder.get(), targetName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > static_cast<off_t>(kMaxFileBytes))
      return;
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        return;
      got += static_cast<size_t>(n);
    }
    if (!writeTempFile(folder, base, bytes, {static_cast<mode_t>(info.st_mode & 07777), &info},
                       temp))
      return;
  }
  if (::renameat(folder.get(), temp.c_str(), folder.get(), name.c_str()) != 0) {
    ::unlinkat(folder.get(), temp.c_str(), 0);
    return;
  }
  // rename() between two names of one file does nothing: another save kept the same file as
  // the backup a moment ago (perhaps a newer file than the one this save saw). The second
  // name is then still there to remove.
  struct stat left {};
  struct stat kept {};
  if (linked && ::fstatat(folder.get(), temp.c_str(), &left, AT_SYMLINK_NOFOLLOW) == 0 &&
      ::fstatat(folder.get(), name.c_str(), &kept, AT_SYMLINK_NOFOLLOW) == 0 &&
      sameFile(left, kept)) {
    ::unlinkat(folder.get(), temp.c_str(), 0);
  }
}

FileError writeProblem(const std::string& label, int error) {
  const char* pattern =
      error == ENAMETOOLONG
          ? QT_TRANSLATE_NOOP("SaveFile",
                              "%1を書き込めませんでした（場所を示すパスが長すぎます）。"
                              "もっと短い場所のフォルダを使ってください。")
          : QT_TRANSLATE_NOOP("SaveFile",
                              "%1を書き込めませんでした。ディスクの空きと書き込み権限を"
                              "確かめてください。");
  return {formatText(translate("SaveFile", pattern), {label})};
}

FileError linkProblem(LinkChain chain, const std::string& file) {
  if (chain == LinkChain::Loops)
    return {formatText(
        translate("SaveFile", "%1を書き込めませんでした（シンボリックリンクが循環しています）。"),
        {file})};
  if (chain == LinkChain::TooLong)
    return {formatText(translate("SaveFile",
                                 "%1を書き込めませんでした（シンボリックリンクのつながりが"
                                 "長すぎます。たどれるのは40個までです）。"),
                       {file})};
  return writeProblem(file, errno);
}

}  // namespace

FileError replaceFile(const std::filesystem::path& path, const std::string& file,
                      const std::string& bytes, const Replacement& how) {
  // A file the system cannot name is not written either: it could not be read back.
  if (path.native().size() >= PATH_MAX)
    return writeProblem(file, ENAMETOOLONG);
  // A file that is a symbolic link stays one: the file at the end of the chain is replaced
  // instead, so what the player linked to keeps being updated.
  std::filesystem::path target;
  if (const LinkChain chain = followLinks(path, target); chain != LinkChain::Ends)
    return linkProblem(chain, file);
  // Beside the target, so that the rename stays within one file system.
  const Folder folder(folderOf(target));
  if (!folder.open())
    return writeProblem(file, folder.error());
  const std::string name = target.filename().string();
  // The game's files are personal: a first file is the player's alone; an existing one keeps
  // the permissions the player gave it.
  struct stat old {};
  const bool replacing =
      ::fstatat(folder.get(), name.c_str(), &old, 0) == 0 && S_ISREG(old.st_mode);
  const auto newMode =
      static_cast<mode_t>(how.mode.value_or(replacing ? (old.st_mode & 07777) : 0600));
  const bool backup = how.backup && replacing;

  std::string temp;
  if (!writeTempFile(folder, name, bytes, {newMode, nullptr}, temp))
    return writeProblem(file, errno);
  if (backup)
    keepBackup(*how.backup, folder, name);
  if (::renameat(folder.get(), temp.c_str(), folder.get(), name.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.get(), temp.c_str(), 0);
    return writeProblem(file, error);
  }
  // Make the rename itself durable, and the backup's where it lives elsewhere.
  folder.sync();
  if (backup && folderOf(*how.backup) != folderOf(target))
    Folder(folderOf(*how.backup)).sync();
  return {};
}

FileError createFile(const std::filesystem::path& path, const std::string& file,
                     const std::string& bytes, unsigned mode) {
  if (path.native().size() >= PATH_MAX)
    return writeProblem(file, ENAMETOOLONG);
  const Folder folder(folderOf(path));
  if (!folder.open())
    return writeProblem(file, folder.error());
  const std::string name = path.filename().string();
  const NewFile how{static_cast<mode_t>(mode), nullptr, true};
  auto taken = [&] {
    FileError error = writeProblem(file, EEXIST);
    error.taken = true;
    return error;
  };
  // Unnamed until whole, then given its name: linkat() never replaces, and nothing is left
  // behind whatever ends the program.
  if (useUnnamedFiles) {
    FileDescriptor fd(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (fd.get() >= 0) {
      if (!fill(fd.get(), bytes, how))
        return writeProblem(file, errno);
      const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
      if (::linkat(AT_FDCWD, self.c_str(), folder.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        folder.sync();
        return {};
      }
      if (errno == EEXIST)
        return taken();
      if (errno == ENAMETOOLONG)
        return writeProblem(file, errno);
      // No /proc, or a file system that cannot link it: the named way below.
    }
  }
  std::string temp;
  if (!writeTempFile(folder, name, bytes, how, temp))
    return writeProblem(file, errno);
  const int linked = ::linkat(folder.get(), temp.c_str(), folder.get(), name.c_str(), 0);
  const int error = errno;
  ::unlinkat(folder.get(), temp.c_str(), 0);
  if (linked != 0)
    return error == EEXIST ? taken() : writeProblem(file, error);
  folder.sync();
  return {};
}

namespace {}  // namespace

void removeStaleTempFiles(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const fs::path folder = folderOf(file);
  const std::string base = file.filename().string();
  // A write holds its temporary file for a moment only; anything this old was left by a run
  // that ended mid-write, while a younger one may belong to a game saving right now.
  constexpr std::time_t kStaleSeconds = 60;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isOurTempName(name, base))
      continue;
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
      continue;
    if (std::time(nullptr) - info.st_mtime < kStaleSeconds)
      continue;
    ::unlink(it->path().c_str());
  }
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

void setTempFilesForTesting(TempNameSource names, bool unnamedFiles, bool hardLinks) {
  tempNameSource = names;
  useUnnamedFiles = unnamedFiles;
  useHardLinks = hardLinks;
}

namespace {

LockCall lockCall = ::flock;

// Orders what a lock attempt can end in: the worse of two attempts is the one that counts.
int severity(FileLock::State state) {
  switch (state) {
    case FileLock::State::Held:
      return 0;
    case FileLock::State::ReadOnly:
      return 1;
    case FileLock::State::NoLocking:
      return 2;
    case FileLock::State::Refused:
      return 3;
    case FileLock::State::HeldElsewhere:
      return 4;
  }
  return 3;
}

}  // namespace

FileLock::State FileLock::lock(const std::filesystem::path& file) {
  const std::string name = file.lexically_normal().string();
  auto refused = [&](const char* pattern, std::string_view why = {}) {
    problem_ = formatText(translate("SaveFile", pattern), {name, why});
    return State::Refused;
  };
  // Never through a link, and never waiting on a FIFO of that name.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    // A lock file the player cannot write (or a read-only folder that holds one) still takes
    // a lock when opened for reading.
    fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
      return State::ReadOnly;
  }
  const char* notPlain = QT_TRANSLATE_NOOP(
      "SaveFile",
      "ロック用のファイル%1が普通のファイルではない（フォルダ、名前付きパイプ、リンクなど）"
      "ため、もう一つのゲームが同じセーブを使うのを防げません。"
      "%1を取り除いてから、もう一度起動してください。");
  const char* unusable = QT_TRANSLATE_NOOP(
      "SaveFile",
      "ロック用のファイル%1を使えない（%2）ため、もう一つのゲームが同じセーブを使うのを"
      "防げません。");
  if (fd < 0) {
    if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
      return refused(notPlain);
    return refused(unusable, std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return refused(notPlain);
  }
  // Deliberate: the lock file stays when the game ends; removing it would race with a game
  // that has just opened it.
  if (lockCall(fd, LOCK_EX | LOCK_NB) == 0) {
    fds_.push_back(fd);
    return State::Held;
  }
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK)
    return State::HeldElsewhere;
  if (error == ENOLCK) {
    problem_ = name;
    return State::NoLocking;
  }
  return refused(unusable, std::strerror(error));
}

FileLock::FileLock(const std::filesystem::path& lockFile, const std::filesystem::path& guarded) {
  state_ = lock(lockFile);
  // A file that links elsewhere is shared with whatever uses it from there: the lock beside
  // the file it points to keeps that program off as well.
  std::filesystem::path target;
  if (state_ == State::HeldElsewhere || followLinks(guarded, target) != LinkChain::Ends ||
      target == guarded) {
    return;
  }
  const std::string previous = problem_;
  const State there = lock(folderOf(target) / (target.filename().string() + ".lock"));
  if (severity(there) > severity(state_))
    state_ = there;
  else
    problem_ = previous;
}

FileLock::~FileLock() {
  for (int fd : fds_)
    ::close(fd);
}

void setLockCallForTesting(LockCall call) {
  lockCall = call ? call : ::flock;
}

}  // namespace kaldren
