#include "ui/scaling.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kaldren::ui {
namespace {

// What a control looked like in its form, before any scaling.
struct Design {
  QRect geometry;
  QSize minimum;
  QSize maximum;
  QFont font;
  QString styleSheet;  // only when it holds lengths
};

}  // namespace
}  // namespace kaldren::ui

Q_DECLARE_METATYPE(kaldren::ui::Design)

namespace kaldren::ui {
namespace {

const char* const kDesignProperty = "kaldrenDesign";
const char* const kScaleProperty = "kaldrenScale";

const QRegularExpression& lengthPattern() {
  // A number directly followed by px or pt, not part of a name or a colour.
  static const QRegularExpression pattern(
      QStringLiteral("(?<![\\w#.-])(\\d+(?:\\.\\d+)?)(px|pt)\\b"));
  return pattern;
}

int scaledEdge(int edge, double scale) {
  return static_cast<int>(std::lround(edge * scale));
}

int scaledLimit(int limit, double scale, bool upper) {
  if (limit >= QWIDGETSIZE_MAX || scale == 1.0)
    return limit;
  // Rounding the edges can make a control one pixel larger or smaller than its size times
  // the scale; the limits leave room for that.
  const double scaled = limit * scale;
  return upper ? std::min(QWIDGETSIZE_MAX, static_cast<int>(std::ceil(scaled)) + 1)
               : std::max(0, static_cast<int>(std::floor(scaled)) - 1);
}

QSize scaledLimits(QSize limit, double scale, bool upper) {
  return {scaledLimit(limit.width(), scale, upper), scaledLimit(limit.height(), scale, upper)};
}

Design noteDesign(QWidget* widget) {
  Design design;
  design.geometry = widget->geometry();
  design.minimum = widget->minimumSize();
  design.maximum = widget->maximumSize();
  // Every control's font, inherited or not: under a style sheet Qt does not pass a parent's
  // new font on to its children, so each one is set on its own.
  design.font = widget->font();
  const QString sheet = widget->styleSheet();
  if (sheet.contains(lengthPattern()))
    design.styleSheet = sheet;
  return design;
}

void scaleWidget(QWidget* widget, const Design& design, double scale) {
  if (!design.styleSheet.isEmpty()) {
    const QString sheet = scaledStyleSheet(design.styleSheet, scale);
    if (sheet != widget->styleSheet())
      widget->setStyleSheet(sheet);
  }
  widget->setFont(scaledFont(design.font, scale));
  widget->setMinimumSize(scaledLimits(design.minimum, scale, false));
  widget->setMaximumSize(scaledLimits(design.maximum, scale, true));
  widget->setGeometry(scaledRect(design.geometry, scale));
}

}  // namespace

QRect scaledRect(const QRect& design, double scale) {
  const int left = scaledEdge(design.x(), scale);
  const int top = scaledEdge(design.y(), scale);
  const int right = scaledEdge(design.x() + design.width(), scale);
  const int bottom = scaledEdge(design.y() + design.height(), scale);
  return {left, top, right - left, bottom - top};
}

QString scaledStyleSheet(const QString& sheet, double scale) {
  QString result;
  qsizetype last = 0;
  for (const QRegularExpressionMatch& match : lengthPattern().globalMatch(sheet)) {
    result += QStringView(sheet).mid(last, match.capturedStart() - last);
    const double value = match.captured(1).toDouble();
    if (match.captured(2) == QLatin1String("px")) {
      const long pixels = value > 0 ? std::max(1L, std::lround(value * scale)) : 0L;
      result += QString::number(pixels) + QLatin1String("px");
    } else {
      result += QString::number(value * scale, 'g', 4) + QLatin1String("pt");
    }
    last = match.capturedEnd();
  }
  result += QStringView(sheet).mid(last);
  return result;
}

QFont scaledFont(const QFont& design, double scale) {
  if (scale == 1.0)
    return design;
  static QHash<QString, QFont> cache;
  const QString key = design.key() + QLatin1Char('@') + QString::number(scale, 'g', 10);
  if (auto it = cache.constFind(key); it != cache.constEnd())
    return *it;

  QFont font = design;
  auto setSize = [&](double factor) {
    if (design.pixelSize() > 0)
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(design.pixelSize() * factor))));
    else
      font.setPointSizeF(design.pointSizeF() * factor);
  };
  // Full-width and half-width letters and figures: each rounds its advance on its own.
  const QString sample = QStringLiteral("漢かナＡ０：Aa0:");
  const double widest = QFontMetricsF(design).horizontalAdvance(sample) * scale + 0.01;
  double factor = scale;
  setSize(factor);
  for (int step = 0; step < 10 && QFontMetricsF(font).horizontalAdvance(sample) > widest; ++step) {
    factor *= 0.99;
    setSize(factor);
  }
  cache.insert(key, font);
  return font;
}

void applyScale(QWidget* root, double scale) {
  const double current = appliedScale(root);
  if (current == scale)
    return;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  // All noted before any is changed: a parent's new font or style reaches its children.
  std::vector<Design> designs;
  designs.reserve(static_cast<size_t>(widgets.size()));
  for (QWidget* widget : widgets) {
    QVariant noted = widget->property(kDesignProperty);
    if (!noted.isValid()) {
      noted = QVariant::fromValue(noteDesign(widget));
      widget->setProperty(kDesignProperty, noted);
    }
    designs.push_back(noted.value<Design>());
  }
  for (qsizetype i = 0; i < widgets.size(); ++i)
    scaleWidget(widgets[i], designs[static_cast<size_t>(i)], scale);
  root->setProperty(kScaleProperty, scale);
}

double appliedScale(const QWidget* root) {
  const QVariant scale = root->property(kScaleProperty);
  return scale.isValid() ? scale.toDouble() : 1.0;
}

}  // namespace kaldren::ui
