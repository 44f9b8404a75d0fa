#pragma once

#include <QString>
#include <optional>

namespace kaldren::ui {

// The game is written in Japanese; English comes from the translation built with it.
enum class Language { Japanese, English };

// "ja" or "en", as the command line and the settings spell them.
std::optional<Language> languageFromCode(const QString& code);
QString languageCode(Language language);

// Switches every text that is made from now on (screens opened later, messages, names) and
// the faces the screens are drawn with. Needs the application object.
void applyLanguage(Language language);
Language currentLanguage();

}  // namespace kaldren::ui
