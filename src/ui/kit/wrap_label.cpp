#include "ui/kit/wrap_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>

namespace kaldren::ui {
namespace {

// A last line shorter than this is a scrap left alone.
constexpr qsizetype kShortestLastLine = 4;
// How far back the end of a phrase is looked for, in characters.
constexpr qsizetype kPhraseReach = 12;

bool endsPhrase(QChar c) {
  return QStringLiteral("。、？！」』）").contains(c);
}

// Marks a line may not start with: closing marks, the long-vowel bar and small kana.
bool cannotStartLine(QChar c) {
  return QStringLiteral("。、？！」』）ー・…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ").contains(c);
}

bool cannotEndLine(QChar c) {
  return QStringLiteral("「『（").contains(c);
}

QStringList qtLines(const QString& paragraph, const QFont& font, qreal width) {
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.append(paragraph.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  if (lines.isEmpty())
    lines.append(QString());
  return lines;
}

// Moves the tail of the line before the last down to it, when the last is a scrap.
void mendLastLine(QStringList& lines, const QFont& font, qreal width) {
  if (lines.size() < 2 || lines.last().size() >= kShortestLastLine)
    return;
  const QFontMetricsF metrics(font);
  const QString before = lines[lines.size() - 2];
  const QString last = lines.last();
  auto fits = [&](qsizetype cut) {
    return metrics.horizontalAdvance(before.mid(cut) + last) <= width;
  };
  auto allowed = [&](qsizetype cut) {
    return cut > 0 && cut < before.size() && !cannotStartLine(before[cut]) &&
           !cannotEndLine(before[cut - 1]) && fits(cut);
  };
  qsizetype chosen = -1;
  // The end of a phrase, nearest to the end first.
  for (qsizetype cut = before.size() - 1; cut >= before.size() - kPhraseReach && cut > 0; --cut) {
    if (endsPhrase(before[cut - 1]) && allowed(cut)) {
      chosen = cut;
      break;
    }
  }
  // Else just enough characters to end the scrap.
  if (chosen < 0) {
    for (qsizetype cut = before.size() - (kShortestLastLine - last.size()); cut > 0; --cut) {
      if (allowed(cut)) {
        chosen = cut;
        break;
      }
    }
  }
  if (chosen < 0)
    return;
  lines[lines.size() - 2] = before.left(chosen);
  lines.last() = before.mid(chosen) + last;
}

}  // namespace

QStringList wrapLines(const QString& text, const QFont& font, qreal width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QStringList broken = qtLines(paragraph, font, width);
    if (!paragraph.contains(QLatin1Char(' ')))
      mendLastLine(broken, font, width);
    lines += broken;
  }
  return lines;
}

WrapLabel::WrapLabel(QWidget* parent) : QLabel(parent) {}

QRect WrapLabel::textRect() const {
  // As QLabel places its text: inside the margin, and indented when it has a frame.
  QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int shift = indent();
  if (shift < 0)
    shift = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  if (alignment() & Qt::AlignLeft)
    box.setLeft(box.left() + shift);
  if (alignment() & Qt::AlignTop)
    box.setTop(box.top() + shift);
  return box;
}

QStringList WrapLabel::lines() const {
  // A pixel to spare, so that Qt's drawing never breaks a line the layout let stand.
  return wrapLines(text(), font(), textRect().width() - 1);
}

void WrapLabel::paintEvent(QPaintEvent* event) {
  if (!wordWrap() || textFormat() == Qt::RichText ||
      (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const int align = QStyle::visualAlignment(layoutDirection(), alignment());
  style()->drawItemText(&painter, textRect(), align | Qt::TextWordWrap, palette(), isEnabled(),
                        lines().join(QLatin1Char('\n')), foregroundRole());
}

}  // namespace kaldren::ui
