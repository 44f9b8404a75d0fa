#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a table's text for the translation tools without changing it; the tools read the
// source, the program keeps the Japanese text as the key.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace kaldren {

// The rules compose what the player reads. They speak Japanese unless the program installs a
// translator: the core stays free of Qt, the screens' layer supplies one.
using Translator = std::string (*)(const char* context, const char* source);
void setTranslator(Translator translator);

// The text in the chosen language; the source itself when no translator is installed.
std::string translate(const char* context, const char* source);
std::string translate(const char* context, const std::string& source);

// Fills %1 .. %9 in a pattern, so that a translation may put the pieces in its own order.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace kaldren
