#pragma once

#include <QString>
#include <QStringList>

namespace kaldren::ui {

// Which faces come first: the Japanese ones, or (for the English edition) a Latin book face
// with the Japanese faces behind it for the full-width characters of the map.
enum class FaceOrder { Japanese, LatinFirst };

// Maps the Windows font names the screens ask for ("ＭＳ 明朝", "ＭＳ ゴシック", ...) to the
// Japanese faces installed here, whose full-width characters are exactly twice as wide as
// half-width ones. Call after the QApplication exists; calling again switches the faces for
// every font made afterwards.
void installFontSubstitutions(FaceOrder order = FaceOrder::Japanese);

// The English edition's Latin faces, first choice first: a book face for the forms' mincho and
// a plain one for their gothic and for controls without a face of their own.
QStringList latinBookFaces();
QStringList latinPlainFaces();

// The face of the dungeon's map: the Japanese mincho in both languages, so that its symbols
// keep their shape and size in English too (a Latin face would draw some of them small).
QString mapFaceName();

}  // namespace kaldren::ui
