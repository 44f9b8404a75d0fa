#pragma once

namespace kaldren::ui {

// Maps the Windows font names the screens ask for ("ＭＳ 明朝", "ＭＳ ゴシック", ...) to the
// Japanese faces installed here, whose full-width characters are exactly twice as wide as
// half-width ones. Call once after the QApplication exists.
void installFontSubstitutions();

}  // namespace kaldren::ui
