#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace kaldren::drive {

// How tall a text's glyphs are drawn, in device pixels: the ink height of the characters a
// reader has to make out, each kind by what its size is read from, in the font the control
// really draws with (scaled with the window, shrunk to fit where a label does that):
// - digits each on their own, as the text shows them: old-style figures sink to the
//   x-height (a 0, 1 or 2 is then far smaller than a 4), lining ones stand at the capitals;
// - Latin letters by the capital height (an H), full-width ones by a full-width Ｈ;
// - kanji by a kanji that fills its box (漢), kana by あ and ア: a Japanese face draws each
//   character inside the same square, and those fill it as the text's own do.
// Not measured: punctuation, brackets, arrows, the map's marks and small kana, which are
// shapes or marks rather than letters to read, and not a font's point size, which says
// little of its ink (at one size a Latin face's digits are about three quarters as tall as
// a Japanese face's kanji).
struct GlyphSize {
  double pixels = 0.0;
  QString kind;     // "digit", "letter", "kanji" or "kana"
  QString sample;   // the character measured
  QString control;  // its object name, else its class in its parent's name
  QString text;     // all it shows
};

// The smallest glyph of text drawn in font on device (whose pixel density counts); nullopt
// when it holds nothing to measure. Leaves control and text empty.
std::optional<GlyphSize> smallestGlyph(const QString& text, const QFont& font,
                                       const QWidget* device);

// The smallest glyph of each visible text of every visible window (the screens on show, the
// key list or a box over them, the focus caption, a tooltip): labels, buttons and radio
// buttons, each in the font it draws with. Smallest first.
std::vector<GlyphSize> visibleGlyphSizes();

}  // namespace kaldren::drive
