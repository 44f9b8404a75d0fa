#include "ui/kit/fit_label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kaldren::ui {
namespace {

// Below this share of its size a text is too small to read; two lines are used first.
constexpr double kSmallestOneLine = 0.8;
constexpr double kSmallest = 0.5;
constexpr double kStep = 0.05;

QFont resized(const QFont& font, double factor) {
  QFont smaller = font;
  if (font.pixelSize() > 0)
    smaller.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
  else
    smaller.setPointSizeF(font.pointSizeF() * factor);
  return smaller;
}

// Latin letters stand about three quarters as tall as kanji at the same size, so shrinking
// them soon makes them hard to read: a Latin line is set narrower first, at its full height.
constexpr int kNarrowestStretch = 85;
constexpr int kStretchStep = 5;

bool holdsJapanese(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    const QChar::Script script = QChar::script(c);
    if (script == QChar::Script_Han || script == QChar::Script_Hiragana ||
        script == QChar::Script_Katakana)
      return true;
  }
  return false;
}

QFont narrowed(const QFont& font, int stretch) {
  QFont narrower = font;
  narrower.setStretch(stretch);
  return narrower;
}

}  // namespace

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {}

FitLabel::Fit FitLabel::fit() const {
  const QRectF box = contentsRect();
  const QString line = text();
  QFont base = font();
  if (!holdsJapanese(line)) {
    for (int stretch = 100; stretch >= kNarrowestStretch; stretch -= kStretchStep) {
      const QFont candidate = narrowed(font(), stretch);
      if (QFontMetricsF(candidate).horizontalAdvance(line) <= box.width())
        return {candidate, false};
    }
    base = narrowed(font(), kNarrowestStretch);
  }
  for (double factor = 1.0; factor >= kSmallestOneLine - 1e-9; factor -= kStep) {
    const QFont candidate = resized(base, factor);
    if (QFontMetricsF(candidate).horizontalAdvance(line) <= box.width())
      return {candidate, false};
  }
  for (double factor = 1.0; factor >= kSmallest - 1e-9; factor -= kStep) {
    const QFont candidate = resized(font(), factor);
    const QRectF needed = QFontMetricsF(candidate).boundingRect(box, Qt::TextWrapAnywhere, line);
    if (needed.width() <= box.width() && needed.height() <= box.height())
      return {candidate, true};
  }
  return {resized(font(), kSmallest), true};
}

void FitLabel::paintEvent(QPaintEvent* event) {
  if (QFontMetricsF(font()).horizontalAdvance(text()) <= contentsRect().width()) {
    QLabel::paintEvent(event);
    return;
  }
  const Fit fitted = fit();
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(fitted.font);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawText(contentsRect(), int(alignment()) | (fitted.wrapped ? Qt::TextWrapAnywhere : 0),
                   text());
}

}  // namespace kaldren::ui
