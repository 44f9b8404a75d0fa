#pragma once

#include <QString>

#include "ui/language.h"

namespace kaldren::ui {

// Maps the Windows font names the screens ask for ("ＭＳ 明朝", "ＭＳ ゴシック", ...) to the
// Japanese faces installed here, whose full-width characters are exactly twice as wide as
// half-width ones. In English a Latin book face comes first and the Japanese faces stay
// behind it for the full-width characters of the map. Call after the QApplication exists;
// calling again switches the faces for every font made afterwards.
void installFontSubstitutions(Language language = Language::Japanese);

// The face of the dungeon's map: the Japanese mincho in both languages, so that its symbols
// keep their shape and size in English too (a Latin face would draw some of them small).
QString mapFaceName();

}  // namespace kaldren::ui
