#include "core/save_format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/name_codec.h"
#include "core/text.h"

namespace kaldren {
namespace {

constexpr int kNumberCount = kSlotCount * 3;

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

EncodedSave encodeSaveFile(const Record& record, Random& random) {
  EncodedSave encoded;
  std::string& out = encoded.bytes;
  out.reserve(2048);
  for (int i = 0; i < kSlotCount; ++i) {
    random.reseedFromClock();
    const auto a = static_cast<std::int16_t>(rollInt(random, 50));
    const auto b = static_cast<std::int16_t>(rollInt(random, 100));
    encoded.noise.a[i] = a;
    encoded.noise.b[i] = b;
    out += std::to_string(a);
    out += ',';
    out += std::to_string(record.CharacterData[i]);
    out += ',';
    out += std::to_string(b);
    out += "\r\n";
  }
  out += '"';
  out += record.CharacterName;
  out += "\"\r\n";
  return encoded;
}

}  // namespace kaldren
