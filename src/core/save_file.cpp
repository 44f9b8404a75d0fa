#include "core/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

#include "core/name_codec.h"
#include "core/text.h"

namespace kaldren {
namespace {

constexpr int kNumberCount = kSlotCount * 3;

// A real save is about 1 KB; anything far beyond is not one, and reading stops there so that
// an endless file cannot eat the memory.
constexpr size_t kMaxFileBytes = 1024 * 1024;

// The full path, so that a player with several play folders sees which file is meant.
std::filesystem::path fullPath(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  return (ec ? path : full).lexically_normal();
}

std::string fileLabel(const std::filesystem::path& path) {
  return formatText(translate("SaveFile", "保存データ（%1）"), {fullPath(path).string()});
}

// Comma-separated values on a line.
int valueCount(std::string_view line) {
  return static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
}

// The pattern names the file (%1) and the line (%2).
std::string lineError(const std::string& file, int line, const std::string& pattern) {
  return formatText(pattern, {file, std::to_string(line)});
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

// Splits on LF, dropping one CR before it; a last line without terminator still counts.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos)
      break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool parseNumber(std::string_view token, long long& value) {
  token = trim(token);
  if (token.empty())
    return false;
  auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  return ec == std::errc() && ptr == token.data() + token.size();
}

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

// Reads the whole file into text, or says why not. Only a regular file of a plausible size
// is read, nothing here waits on a pipe or device, and read errors come back as messages.
// info, when given, receives what the open file is (its mode and times).
SaveFileError readWhole(const std::filesystem::path& path, const std::string& file,
                        std::string& text, struct stat* opened = nullptr) {
  // Non-blocking, so that a FIFO in the file's place cannot hang the game at open.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    if (const char* problem = openProblem(path, error))
      return {formatText(translate("SaveFile", problem), {file})};
    switch (error) {
      case ENOENT:  // also a link that points nowhere
        return {formatText(translate("SaveFile",
                                     "%1が見つかりません。シナリオ３のクリアデータを"
                                     "フォルダ（%2）に移動してください。"),
                           {file, fullPath(path).parent_path().string()}),
                true};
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
  if (opened)
    *opened = info;
  const SaveFileError tooLarge{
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

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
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
};

bool fill(int fd, const std::string& bytes, const NewFile& how) {
  // The mode is set explicitly after creation, so that the umask cannot widen or narrow it.
  if (::fchmod(fd, how.mode) != 0 || !writeAll(fd, bytes))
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
    FileDescriptor fd(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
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
    const int raw =
        ::openat(folder.get(), candidate.c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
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

// Keeps the file about to be replaced as the backup beside the save file. A second name for
// the same file where the file system allows it, else a copy with the same permissions and
// times (so that the restore offer names the right time); both put in place by a rename, so
// the backup is always whole. Best effort: a save never fails because its backup could not be
// kept.
void keepBackup(const std::filesystem::path& path, const Folder& targetFolder,
                const std::string& targetName) {
  const std::filesystem::path backup = backupPath(path);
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

SaveFileError writeProblem(const std::string& label, int error) {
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

// Puts bytes in place of the save file at path: a fresh temporary file beside the file really
// replaced, flushed, renamed over it, and the folder flushed. Plain POSIX calls rather than a
// toolkit's save-file class: this code stays free of Qt. mode, when given, is the new file's;
// otherwise the replaced file's (0600 for a first one).
SaveFileError writeBytes(const std::filesystem::path& path, const std::string& bytes, bool backup,
                         std::optional<mode_t> mode = std::nullopt,
                         std::optional<std::string> label = std::nullopt) {
  const std::string file = label ? *label : fileLabel(path);
  // A file the system cannot name is not written either: it could not be read back.
  if (path.native().size() >= PATH_MAX)
    return writeProblem(file, ENAMETOOLONG);
  // A save file that is a symbolic link stays one: the file at the end of the chain is
  // replaced instead, so what the player linked to keeps being updated.
  std::filesystem::path target;
  switch (followLinks(path, target)) {
    case LinkChain::Ends:
      break;
    case LinkChain::Loops:
      return {formatText(
          translate("SaveFile", "%1を書き込めませんでした（シンボリックリンクが循環しています）。"),
          {file})};
    case LinkChain::TooLong:
      return {formatText(translate("SaveFile",
                                   "%1を書き込めませんでした（シンボリックリンクのつながりが"
                                   "長すぎます。たどれるのは40個までです）。"),
                         {file})};
    case LinkChain::Unreadable:
      return writeProblem(file, errno);
  }
  // Beside the target, so that the rename stays within one file system.
  const Folder folder(folderOf(target));
  if (!folder.open())
    return writeProblem(file, folder.error());
  const std::string name = target.filename().string();
  // A save is personal: a first file is the player's alone; an existing one keeps the
  // permissions the player gave it.
  struct stat old {};
  const bool replacing =
      ::fstatat(folder.get(), name.c_str(), &old, 0) == 0 && S_ISREG(old.st_mode);
  const mode_t newMode = mode.value_or(replacing ? (old.st_mode & 07777) : 0600);

  std::string temp;
  if (!writeTempFile(folder, name, bytes, {newMode, nullptr}, temp))
    return writeProblem(file, errno);
  if (backup && replacing)
    keepBackup(path, folder, name);
  if (::renameat(folder.get(), temp.c_str(), folder.get(), name.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.get(), temp.c_str(), 0);
    return writeProblem(file, error);
  }
  // Make the rename itself durable, and the backup's where it lives elsewhere.
  folder.sync();
  if (backup && replacing && folderOf(backupPath(path)) != folderOf(target))
    Folder(folderOf(backupPath(path))).sync();
  return {};
}

void removeLeftovers(const std::filesystem::path& folder, const std::string& base) {
  namespace fs = std::filesystem;
  // A save holds its temporary file for a moment only; anything this old was left by a run
  // that ended mid-save, while a younger one may belong to a game saving right now.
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

// A file whose lines hold three numbers each, but for one, is read by the numbers alone to
// its end and only trips there; the line that breaks the pattern is the one to name. Files
// of another layout (one number per line, say) get no such line.
std::optional<int> lineBreakingThePattern(const std::vector<std::string_view>& lines, size_t upTo) {
  upTo = std::min(upTo, lines.size());
  size_t threes = 0;
  std::optional<int> first;
  for (size_t i = 0; i < upTo; ++i) {
    const std::string_view line = trim(lines[i]);
    if (!line.empty() && line.front() == '"')
      continue;  // the name line
    if (valueCount(line) == 3)
      ++threes;
    else if (!first)
      first = static_cast<int>(i);
  }
  if (!first || threes * 2 <= upTo)
    return std::nullopt;
  return first;
}

}  // namespace

std::string saveFileLabel(const std::filesystem::path& path) {
  return fileLabel(path);
}

SaveFileError readSaveFile(const std::filesystem::path& path, Record& record, SlotLines* lines) {
  const std::string file = fileLabel(path);
  std::string text;
  if (SaveFileError error = readWhole(path, file, text))
    return error;
  return decodeSaveFile(text, file, record, lines);
}

SaveFileError decodeSaveFile(std::string_view text, const std::string& file, Record& record,
                             SlotLines* slotLines) {
  // Some editors put a byte order mark in front when they save; the file is Shift_JIS text.
  if (text.starts_with("\xEF\xBB\xBF"))
    return {formatText(translate("SaveFile",
                                 "%1の先頭にBOM（UTF-8の印）があります。保存データには"
                                 "BOMを付けられません。BOMを付けずに保存し直してください。"),
                       {file})};
  const auto lines = splitLines(text);
  Record loaded = record;
  SlotLines where{};
  int count = 0;
  size_t lineIndex = 0;
  // A count error shows only where the numbers run out of step; name the line that put
  // them out of step when there is one.
  auto countError = [&](size_t errorIndex, const char* pattern) -> SaveFileError {
    if (auto culprit = lineBreakingThePattern(lines, errorIndex + 1)) {
      const bool tooMany = valueCount(trim(lines[static_cast<size_t>(*culprit)])) > 3;
      return {lineError(file, *culprit + 1,
                        tooMany ? translate("SaveFile", "%1の%2行目に余分な値があります。")
                                : translate("SaveFile", "%1の%2行目の値が足りません。"))};
    }
    return {lineError(file, static_cast<int>(errorIndex) + 1, translate("SaveFile", pattern))};
  };
  // Numbers may be separated by commas or by line breaks.
  while (count < kNumberCount) {
    if (lineIndex >= lines.size()) {
      return countError(lineIndex,
                        QT_TRANSLATE_NOOP("SaveFile", "%1が途中で終わっています（%2行目）。"));
    }
    const size_t thisLine = lineIndex;
    const int lineNo = static_cast<int>(lineIndex) + 1;
    std::string_view line = lines[lineIndex++];
    size_t start = 0;
    while (true) {
      size_t comma = line.find(',', start);
      std::string_view token = line.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      if (count == kNumberCount)
        return countError(thisLine,
                          QT_TRANSLATE_NOOP("SaveFile", "%1の%2行目に余分な値があります。"));
      long long value = 0;
      if (!parseNumber(token, value))
        return countError(thisLine,
                          QT_TRANSLATE_NOOP("SaveFile", "%1の%2行目に数値でない値があります。"));
      const bool middle = count % 3 == 1;
      const long long lo = middle ? std::numeric_limits<std::int32_t>::min()
                                  : std::numeric_limits<std::int16_t>::min();
      const long long hi = middle ? std::numeric_limits<std::int32_t>::max()
                                  : std::numeric_limits<std::int16_t>::max();
      if (value < lo || value > hi)
        return {lineError(file, lineNo, translate("SaveFile", "%1の%2行目の値が範囲外です。"))};
      const int slot = count / 3;
      if (count % 3 == 0)
        loaded.NoiseA[slot] = static_cast<std::int16_t>(value);
      if (middle) {
        loaded.CharacterData[slot] = static_cast<std::int32_t>(value);
        where[slot] = lineNo;
      }
      if (count % 3 == 2)
        loaded.NoiseB[slot] = static_cast<std::int16_t>(value);
      ++count;
      if (comma == std::string_view::npos)
        break;
      start = comma + 1;
    }
  }

  if (lineIndex >= lines.size()) {
    return {lineError(file, static_cast<int>(lineIndex) + 1,
                      translate("SaveFile", "%1に名前の行（%2行目）がありません。"))};
  }
  const int nameLineNo = static_cast<int>(lineIndex) + 1;
  std::string_view nameLine = trim(lines[lineIndex]);
  if (nameLine.size() < 2 || nameLine.front() != '"' || nameLine.back() != '"' ||
      nameLine.substr(1, nameLine.size() - 2).find('"') != std::string_view::npos) {
    return {lineError(
        file, nameLineNo,
        translate("SaveFile", "%1の%2行目の名前が引用符（\"）で正しく囲まれていません。"))};
  }
  std::string name(nameLine.substr(1, nameLine.size() - 2));
  if (!cp932ToUtf8(name)) {
    return {
        lineError(file, nameLineNo,
                  translate("SaveFile", "%1の%2行目の名前がShift_JISの文字として読めません。"))};
  }
  loaded.CharacterName = std::move(name);
  record = std::move(loaded);
  if (slotLines)
    *slotLines = where;
  return {};
}

SaveFileError damagedSlotError(const std::filesystem::path& path, int line, std::string_view slot) {
  return {
      formatText(translate("SaveFile", "%1は壊れています。%2行目（%3）の値では続けられません。"),
                 {fileLabel(path), std::to_string(line), slot})};
}

std::string encodeSaveFile(Record& record, Random& random) {
  std::string out;
  out.reserve(2048);
  for (int i = 0; i < kSlotCount; ++i) {
    random.reseedFromClock();
    record.NoiseA[i] = static_cast<std::int16_t>(rollInt(random, 50));
    record.NoiseB[i] = static_cast<std::int16_t>(rollInt(random, 100));
    out += std::to_string(record.NoiseA[i]);
    out += ',';
    out += std::to_string(record.CharacterData[i]);
    out += ',';
    out += std::to_string(record.NoiseB[i]);
    out += "\r\n";
  }
  out += '"';
  out += record.CharacterName;
  out += "\"\r\n";
  return out;
}

SaveFileError writeSaveFile(const std::filesystem::path& path, Record& record, Random& random) {
  return writeBytes(path, encodeSaveFile(record, random), true);
}

namespace {

// Reads a save file once, checks those bytes and writes the very same ones to to.
SaveFileError copySaveFile(const std::filesystem::path& from, const std::filesystem::path& to,
                           bool backup, bool keepMode) {
  const std::string file = fileLabel(from);
  std::string bytes;
  struct stat info {};
  if (SaveFileError error = readWhole(from, file, bytes, &info))
    return error;
  Record checked;
  if (SaveFileError error = decodeSaveFile(bytes, file, checked))
    return error;
  // A restore puts the backup back as it was kept, permissions included; an import is a new
  // save and keeps the permissions of the file it replaces.
  return writeBytes(to, bytes, backup,
                    keepMode ? std::optional<mode_t>(info.st_mode & 07777) : std::nullopt);
}

}  // namespace

SaveFileError importSaveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return copySaveFile(from, to, true, false);
}

std::filesystem::path backupPath(const std::filesystem::path& path) {
  return path.string() + ".bak";
}

SaveFileError restoreBackup(const std::filesystem::path& path) {
  // The damaged file is not kept in the backup's place: the backup is what the player chose.
  return copySaveFile(backupPath(path), path, false, true);
}

SaveFileError readPlainFile(const std::filesystem::path& path, const std::string& label,
                            std::string& bytes) {
  return readWhole(path, label, bytes);
}

SaveFileError replacePlainFile(const std::filesystem::path& path, const std::string& label,
                               const std::string& bytes) {
  return writeBytes(path, bytes, false, std::nullopt, label);
}

void removeLeftoverTempFiles(const std::filesystem::path& path) {
  removeLeftovers(folderOf(path), path.filename().string());
  const std::filesystem::path backup = backupPath(path);
  removeLeftovers(folderOf(backup), backup.filename().string());
  // Deliberate: not beside the file a linked save points to. That folder is not the game's;
  // names like ours there need not be ours.
}

void setTempFilesForTesting(TempNameSource names, bool unnamedFiles, bool hardLinks) {
  tempNameSource = names;
  useUnnamedFiles = unnamedFiles;
  useHardLinks = hardLinks;
}

namespace {

LockCall lockCall = ::flock;

// Orders what a lock attempt can end in: the worse of two attempts is the one that counts.
int severity(SaveFolderLock::State state) {
  switch (state) {
    case SaveFolderLock::State::Held:
      return 0;
    case SaveFolderLock::State::ReadOnly:
      return 1;
    case SaveFolderLock::State::NoLocking:
      return 2;
    case SaveFolderLock::State::Refused:
      return 3;
    case SaveFolderLock::State::HeldElsewhere:
      return 4;
  }
  return 3;
}

}  // namespace

SaveFolderLock::State SaveFolderLock::lock(const std::filesystem::path& file) {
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

SaveFolderLock::SaveFolderLock(const std::filesystem::path& saveFile) {
  state_ = lock(folderOf(saveFile) / kLockFileName);
  // A save file that links elsewhere is shared with whatever plays from there: the lock beside
  // the file it points to keeps that game off as well.
  std::filesystem::path target;
  if (state_ == State::HeldElsewhere || followLinks(saveFile, target) != LinkChain::Ends ||
      target == saveFile) {
    return;
  }
  const std::string previous = problem_;
  const State there = lock(folderOf(target) / (target.filename().string() + ".lock"));
  if (severity(there) > severity(state_))
    state_ = there;
  else
    problem_ = previous;
}

SaveFolderLock::~SaveFolderLock() {
  for (int fd : fds_)
    ::close(fd);
}

void setLockCallForTesting(LockCall call) {
  lockCall = call ? call : ::flock;
}

}  // namespace kaldren
