/*
 * Measures how small the words on screen are drawn, in device pixels. For each text it keeps only
 * the smallest ink height among the characters it reads by. sampleFor maps a character to a kind
 * and a sample, and shownText finds a widget's words and the font it really draws them with.
 * smallestGlyph measures one text. visibleGlyphSizes walks every visible window through these,
 * names each control with controlName and sorts the results smallest first.
 */
#include "drive/glyph_sizes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "ui/kit/fit_label.h"
#include "ui/kit/focus_caption.h"

namespace kaldren::drive {
namespace {

// True only for the small kana listed here; sampleFor skips those as marks.
bool isSmallKana(char32_t c) {
  static const QString small = QStringLiteral("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ");
  return small.contains(QChar(static_cast<char16_t>(c)));
}

// The character whose ink stands for c's kind, and the kind; nothing for a mark.
std::optional<std::pair<QString, QString>> sampleFor(char32_t c) {
  // Digits are tested before scripts, and each digit is its own sample, so "1204" measures 1, 2, 0
  // and 4 apart while every kanji shares one sample.
  if (QChar::isDigit(c))
    return std::pair{QStringLiteral("digit"), QString::fromUcs4(&c, 1)};
  switch (QChar::script(c)) {
    case QChar::Script_Latin:
      if (!QChar::isLetter(c))
        return std::nullopt;
      // Full-width letters are the Japanese face's own, drawn larger than a Latin face's.
      return std::pair{QStringLiteral("letter"),
                       c >= 0xff00 ? QStringLiteral("Ｈ") : QStringLiteral("H")};
    case QChar::Script_Han:
      return std::pair{QStringLiteral("kanji"), QStringLiteral("漢")};
    case QChar::Script_Hiragana:
      if (isSmallKana(c))
        return std::nullopt;
      return std::pair{QStringLiteral("kana"), QStringLiteral("あ")};
    case QChar::Script_Katakana:
      if (isSmallKana(c) || !QChar::isLetter(c))
        return std::nullopt;
      return std::pair{QStringLiteral("kana"), QStringLiteral("ア")};
    default:
      return std::nullopt;
  }
}

QString controlName(const QWidget* widget) {
  // An object name wins; otherwise the class name is joined to the nearest ancestor whose name
  // does not start with "qt_", the prefix of Qt's internal widgets.
  if (!widget->objectName().isEmpty())
    return widget->objectName();
  QString name = QString::fromUtf8(widget->metaObject()->className());
  for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
    if (!parent->objectName().isEmpty() && !parent->objectName().startsWith("qt_"))
      return name + QStringLiteral(" in ") + parent->objectName();
  }
  return name;
}

// What widget shows in words and the font it draws them with; nothing for a control that
// draws no words of its own (a picture, a frame).
std::optional<std::pair<QString, QFont>> shownText(const QWidget* widget) {
  // The first kind that matches decides; a widget of none of these kinds is skipped.
  if (const auto* caption = dynamic_cast<const ui::FocusCaption*>(widget))
    return std::pair{ui::FocusCaption::nameOf(caption->named()), caption->font()};
  if (const auto* fit = qobject_cast<const ui::FitLabel*>(widget)) {
    // It draws in a smaller size only when its text would not fit its box.
    const bool fits =
        QFontMetricsF(fit->font()).horizontalAdvance(fit->text()) <= fit->contentsRect().width();
    return std::pair{fit->text(), fits ? fit->font() : fit->fit().font};
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    return std::pair{label->text(), label->font()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    return std::pair{button->text(), button->font()};
  return std::nullopt;
}

}  // namespace

std::optional<GlyphSize> smallestGlyph(const QString& text, const QFont& font,
                                       const QWidget* device) {
  const QFontMetricsF metrics(font, device);
  // Without a device the metrics use the font alone and the ratio is 1, so a 12-pixel height stays
  // 12; at a ratio of 2 it becomes 24.
  const double ratio = device ? device->devicePixelRatioF() : 1.0;
  std::optional<GlyphSize> smallest;
  QStringList measured;
  for (const char32_t c : text.toUcs4()) {
    const auto sample = sampleFor(c);
    // A sample already measured is skipped, so a text of many kanji costs one measurement.
    if (!sample || measured.contains(sample->second))
      continue;
    measured.append(sample->second);
    const double pixels = metrics.tightBoundingRect(sample->second).height() * ratio;
    // Strict less-than keeps the first sample found when two heights tie.
    if (!smallest || pixels < smallest->pixels)
      smallest = GlyphSize{pixels, sample->first, sample->second, {}, {}};
  }
  return smallest;
}

std::vector<GlyphSize> visibleGlyphSizes() {
  std::vector<GlyphSize> sizes;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible())
      continue;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // The window itself goes first, so a top-level label such as a tooltip is measured too.
    widgets.prepend(window);
    for (const QWidget* widget : widgets) {
      // Hidden or zero-sized widgets draw nothing and are left out.
      if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
        continue;
      const auto shown = shownText(widget);
      if (!shown)
        continue;
      auto size = smallestGlyph(shown->first, shown->second, widget);
      if (!size)
        continue;
      size->control = controlName(widget);
      size->text = shown->first;
      sizes.push_back(*size);
    }
  }
  // A stable sort keeps window and child order among equal heights.
  std::stable_sort(sizes.begin(), sizes.end(),
                   [](const GlyphSize& a, const GlyphSize& b) { return a.pixels < b.pixels; });
  return sizes;
}

}  // namespace kaldren::drive
