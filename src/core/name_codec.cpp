/*
 * Converts text between code page 932 and UTF-8 with iconv, and reads or sets a Record's
 * CharacterName through that; each conversion yields either its whole result or nothing.
 */
#include "core/name_codec.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace kaldren {
namespace {

std::optional<std::string> convert(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    return std::nullopt;
  // Copied because iconv moves a non-const char pointer; empty input skips the loop and yields an
  // empty string.
  std::vector<char> inBuf(in.begin(), in.end());
  std::string out;
  char* inPtr = inBuf.data();
  size_t inLeft = inBuf.size();
  char chunk[256];
  bool ok = true;
  while (inLeft > 0) {
    char* outPtr = chunk;
    size_t outLeft = sizeof chunk;
    size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(chunk, static_cast<size_t>(outPtr - chunk));
    // E2BIG only means the 256-byte chunk filled, so the loop takes another from where input
    // stopped; any other error, such as a bad or cut-off sequence, discards everything.
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  if (!ok)
    return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> cp932ToUtf8(const std::string& bytes) {
  return convert("UTF-8", "CP932", bytes);
}

std::optional<std::string> utf8ToCp932(const std::string& text) {
  return convert("CP932", "UTF-8", text);
}

std::string characterNameText(const Record& record) {
  // Names are checked when the file is read, so this only fails for a record built by hand.
  return cp932ToUtf8(record.CharacterName).value_or(std::string());
}

bool setCharacterNameText(Record& record, const std::string& text) {
  auto bytes = utf8ToCp932(text);
  if (!bytes)
    return false;
  record.CharacterName = *bytes;
  return true;
}

}  // namespace kaldren
