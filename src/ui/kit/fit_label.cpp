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

}  // namespace

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {}

FitLabel::Fit FitLabel::fit() const {
  const QRectF box = contentsRect();
  const QString line = text();
  for (double factor = 1.0; factor >= kSmallestOneLine - 1e-9; factor -= kStep) {
    const QFont candidate = resized(font(), factor);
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
