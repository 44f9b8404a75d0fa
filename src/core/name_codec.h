#pragma once

#include <optional>
#include <string>

#include "core/record.h"

namespace kaldren {

// Code page 932 (Shift_JIS) bytes to UTF-8; nothing when the bytes are not valid CP932.
std::optional<std::string> cp932ToUtf8(const std::string& bytes);
// UTF-8 to code page 932; nothing when a character has no CP932 code.
std::optional<std::string> utf8ToCp932(const std::string& text);

// The character's name as UTF-8 text, for labels and messages.
std::string characterNameText(const Record& record);
// Sets the name from UTF-8 text (for tests and sample files); false if it cannot be encoded.
bool setCharacterNameText(Record& record, const std::string& text);

}  // namespace kaldren
