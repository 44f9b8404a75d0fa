#include "ui/kit/wrap_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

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

bool isKana(QChar c) {
  return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF;
}

bool isHiragana(QChar c) {
  return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

// Kana, kanji or full-width forms: a paragraph with any of them is set as Japanese.
bool isJapanese(QChar c) {
  const char16_t u = c.unicode();
  return isKana(c) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF01 && u <= 0xFF9F) || u == 0x3000;
}

// Particles and endings after which the next word may start on a new line (the り of 取り込む
// is none).
bool endsWord(QChar c) {
  return QStringLiteral("をはがのにでともへやからてばねよ").contains(c);
}

bool closesBracket(QChar c) {
  return QStringLiteral("」』）").contains(c);
}

// Where a Japanese line may break, between text[at - 1] and text[at]: after a phrase's end
// or a space, before an opening bracket, and where a word (kanji, katakana, a full-width
// letter) starts after a particle. Never inside a word, nor before the particle after a
// closing bracket: 「作成してください。」, 「キャラクター」 and 「」で」 stay whole.
bool breaksBefore(const QString& text, qsizetype at) {
  if (at <= 0 || at >= text.size())
    return false;
  const QChar before = text[at - 1];
  const QChar after = text[at];
  if (cannotStartLine(after) || cannotEndLine(before))
    return false;
  if (closesBracket(before))
    return !isHiragana(after);
  if (endsPhrase(before) || before.isSpace() || cannotEndLine(after))
    return true;
  return endsWord(before) && isJapanese(after) && !isHiragana(after);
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

// Japanese lines: whole words while they fit, filled from the left. A word wider than a whole
// line is broken where Qt breaks it.
QStringList japaneseLines(const QString& paragraph, const QFont& font, qreal width) {
  const QFontMetricsF metrics(font);
  QStringList words;
  qsizetype start = 0;
  for (qsizetype at = 1; at <= paragraph.size(); ++at) {
    if (at == paragraph.size() || breaksBefore(paragraph, at)) {
      words.append(paragraph.mid(start, at - start));
      start = at;
    }
  }
  QStringList lines;
  QString line;
  for (const QString& word : words) {
    if (metrics.horizontalAdvance(line + word) <= width) {
      line += word;
      continue;
    }
    if (!line.isEmpty())
      lines.append(line);
    line = word;
    if (metrics.horizontalAdvance(word) > width) {
      QStringList pieces = qtLines(word, font, width);
      line = pieces.takeLast();
      lines += pieces;
    }
  }
  lines.append(line);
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
  // The end of a phrase, nearest to the end first; else the start of a word.
  for (qsizetype cut = before.size() - 1; cut >= before.size() - kPhraseReach && cut > 0; --cut) {
    if (endsPhrase(before[cut - 1]) && allowed(cut)) {
      chosen = cut;
      break;
    }
  }
  for (qsizetype cut = before.size() - 1;
       chosen < 0 && cut >= before.size() - kPhraseReach && cut > 0; --cut) {
    if (breaksBefore(before, cut) && allowed(cut))
      chosen = cut;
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
    const bool japanese = std::any_of(paragraph.begin(), paragraph.end(), isJapanese);
    QStringList broken =
        japanese ? japaneseLines(paragraph, font, width) : qtLines(paragraph, font, width);
    if (japanese)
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
