#include "core/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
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

// Reads the whole file into text, or says why not. Only a regular file of a plausible size
// is read, nothing here waits on a pipe or device, and read errors come back as messages.
SaveFileError readWhole(const std::filesystem::path& path, const std::string& file,
                        std::string& text) {
  // Non-blocking, so that a FIFO in the file's place cannot hang the game at open.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    switch (errno) {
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
      case ELOOP:
        return {formatText(
            translate("SaveFile", "%1を開けません（シンボリックリンクが循環しています）。"),
            {file})};
      default:
        return {formatText(translate("SaveFile", "%1を開けません。"), {file})};
    }
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0)
    return {formatText(translate("SaveFile", "%1を読み込めません。"), {file})};
  if (!S_ISREG(info.st_mode))
    return {formatText(translate("SaveFile", notAFile(info.st_mode)), {file})};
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

// Linux gives up after 40 links as well.
constexpr int kMaxLinkHops = 40;

// The file a save really replaces. A save file that is a symbolic link stays one: the file at
// the end of the chain is replaced instead, so what the player linked to keeps being updated.
// False for a chain that loops or is too long.
bool finalTarget(std::filesystem::path path, std::filesystem::path& target) {
  namespace fs = std::filesystem;
  for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) {
      target = path;
      return true;
    }
    const fs::path next = fs::read_symlink(path, ec);
    if (ec)
      return false;
    // Not normalised: ".." in a link must be taken after any folder links, as the system does.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return false;
}

// Puts bytes in place of the save file at path: a temporary file beside the file really
// replaced, one write(), flushed, renamed over it, and the folder flushed. Plain POSIX calls
// rather than a toolkit's save-file class: this code stays free of Qt.
SaveFileError writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  const SaveFileError failed{
      formatText(translate("SaveFile",
                           "%1を書き込めませんでした。ディスクの空きと書き込み権限を"
                           "確かめてください。"),
                 {fileLabel(path)})};
  std::filesystem::path target;
  if (!finalTarget(path, target))
    return failed;
  // Beside the target, so that the rename stays within one file system.
  const std::filesystem::path temp = target.string() + ".tmp";

  // Never through a link: that would overwrite whatever it points to.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0)
    return failed;
  // One write() for the whole file; the loop only goes round again after a short write.
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return failed;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(temp.c_str());
    return failed;
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return failed;
  }
  // Make the rename itself durable.
  std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

}  // namespace

SaveFileError readSaveFile(const std::filesystem::path& path, Record& record) {
  const std::string file = fileLabel(path);
  std::string text;
  if (SaveFileError error = readWhole(path, file, text))
    return error;

  const auto lines = splitLines(text);
  Record loaded = record;
  int count = 0;
  size_t lineIndex = 0;
  // Numbers may be separated by commas or by line breaks.
  while (count < kNumberCount) {
    if (lineIndex >= lines.size()) {
      return {lineError(file, static_cast<int>(lineIndex) + 1,
                        translate("SaveFile", "%1が途中で終わっています（%2行目）。"))};
    }
    const int lineNo = static_cast<int>(lineIndex) + 1;
    std::string_view line = lines[lineIndex++];
    size_t start = 0;
    while (true) {
      size_t comma = line.find(',', start);
      std::string_view token = line.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      if (count == kNumberCount)
        return {lineError(file, lineNo, translate("SaveFile", "%1の%2行目に余分な値があります。"))};
      long long value = 0;
      if (!parseNumber(token, value))
        return {
            lineError(file, lineNo, translate("SaveFile", "%1の%2行目に数値でない値があります。"))};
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
      if (middle)
        loaded.CharacterData[slot] = static_cast<std::int32_t>(value);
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
  return {};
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
  return writeBytes(path, encodeSaveFile(record, random));
}

SaveFileError importSaveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  Record checked;
  if (SaveFileError error = readSaveFile(from, checked))
    return error;
  std::string bytes;
  if (SaveFileError error = readWhole(from, fileLabel(from), bytes))
    return error;
  return writeBytes(to, bytes);
}

}  // namespace kaldren
