#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace kaldren::ui {

// The rectangle a control designed at `design` takes at `scale`. Edges are scaled and then
// rounded, so controls that touch in the design still touch at any scale.
QRect scaledRect(const QRect& design, double scale);

// The style sheet with every length in px or pt scaled; a line that is there in the design
// stays at least one pixel wide.
QString scaledStyleSheet(const QString& sheet, double scale);

// The design font at `scale`. Glyphs are laid out on whole pixels, so a font simply scaled
// can set a text a little wider than the design's text times the scale; this one is stepped
// down until it does not, so a text that fits its control in the design fits at every scale.
QFont scaledFont(const QFont& design, double scale);

// Shows root and every control inside it at `scale` times the size it was designed at:
// geometry, size limits, font and style-sheet lengths. A control's design values are noted
// the first time it is scaled, while it still holds them, so the scale can change any
// number of times without drift. Controls created later in design units are noted when
// they are first scaled.
void applyScale(QWidget* root, double scale);

// The scale root was last shown at (1 for a page never scaled).
double appliedScale(const QWidget* root);

}  // namespace kaldren::ui
