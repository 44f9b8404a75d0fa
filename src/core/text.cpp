/*
 * Keeps the one installed translator, falls back to the source text when none is installed, and
 * fills numbered placeholders in patterns.
 */
#include "core/text.h"

#include <vector>

namespace kaldren {
namespace {

Translator installed = nullptr;

}  // namespace

void setTranslator(Translator translator) {
  installed = translator;
}

std::string translate(const char* context, const char* source) {
  return installed ? installed(context, source) : std::string(source);
}

std::string translate(const char* context, const std::string& source) {
  return translate(context, source.c_str());
}

std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> pieces(args);
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const size_t index = static_cast<size_t>(next - '1');
    // A placeholder with no matching piece stays as written: with two pieces, "%3" is copied as
    // "%3", and so is "%0" or a "%" at the very end.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < pieces.size()) {
      text += pieces[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace kaldren
