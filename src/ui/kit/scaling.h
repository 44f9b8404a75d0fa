#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace kaldren::ui {

// The scales the screens can be shown at.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 4.0;

// The rectangle a control designed at `design` takes at `scale`. Edges are scaled and then
// rounded, so controls that touch in the design still touch at any scale.
QRect scaledRect(const QRect& design, double scale);

// The style sheet with every length in px or pt scaled; a line that is there in the design
// stays at least one pixel wide.
QString scaledStyleSheet(const QString& sheet, double scale);

// The design font at `scale`. Glyphs are laid out on whole pixels, so a font simply scaled
// can set a text a little wider than the design's text times the scale; this one is stepped
// down until it does not, so a text that fits its control in the design fits at every scale.
// Only the fonts of the latest scale are kept, so resizing never piles them up.
QFont scaledFont(const QFont& design, double scale);
// Forgets the fonts worked out so far (the next ask works them out anew).
void forgetScaledFonts();
// Where the face allows, scaledFont() works the widths out from the face's design advances
// rather than laying the text out at every size tried. On, every size is laid out: the
// reference the quicker way is checked against.
void measureScaledFontsByLayout(bool on);
// The width text takes, laid out at pixelSize in face's first face, worked out from that
// face's design advances; nullopt when the face lacks one of its glyphs.
std::optional<double> widthFromDesignAdvances(const QFont& face, const QString& text,
                                              int pixelSize);

// For a window being dragged to a new size, a scale after scale: for a moment, fonts are
// sized by the step down last measured for them rather than measured at every scale (each
// size measured loads a face of its own), and style sheets keep their lengths (a new sheet
// restyles every control of the page). Once the window has been still for that moment,
// every page scaled meanwhile is scaled again exactly. Each call starts the moment afresh.
void scaleQuicklyForAMoment();
// Whether fonts and style sheets are being scaled quickly just now.
bool scalingQuickly();

// Design units are the one source of truth for a scaled page: every control's geometry,
// size limits, font and style-sheet lengths are kept as designed, and what the control holds
// is always the design value times the page's scale.
//
// Shows root and every control inside it at `scale` times its design. A control's design
// is noted the first time it is scaled, while it still holds it. From then on root watches
// its tree: a control added later (made, as every control is, in design units) is noted and
// scaled as it is polished, before it is first shown.
void applyScale(QWidget* root, double scale);

// The scale root was last shown at (1 for a page never scaled).
double appliedScale(const QWidget* root);

// The way to change a control once its page may be scaled: the value is given in design
// units, kept as the control's design, and set at the page's scale. Outside a scaled page
// they set the value as it is.
void setDesignGeometry(QWidget* widget, const QRect& design);
void setDesignFont(QWidget* widget, const QFont& design);
void setDesignStyleSheet(QWidget* widget, const QString& design);
void setDesignSizeLimits(QWidget* widget, QSize minimum, QSize maximum);
// The control's geometry in design units.
QRect designGeometry(const QWidget* widget);

// One line for every visible control under root (root included) that does not hold its
// design times root's scale, or that was never noted at all: what differs, by control.
// Empty when the page is as it must be.
QStringList scaleMismatches(const QWidget* root);

}  // namespace kaldren::ui
