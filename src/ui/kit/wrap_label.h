#pragma once

#include <QFont>
#include <QLabel>
#include <QStringList>

namespace kaldren::ui {

// The lines a text breaks into at width, as a Japanese typesetter would: where the last line
// of a paragraph would hold only a few characters (「か？」, 「よ。」), the line before it gives
// up its tail, at the end of a phrase (after 。、？！ or a closing bracket) if one is near, so
// that no scrap is left alone. No line starts with a closing mark or a small kana. Texts
// with spaces (English) break as Qt breaks them. Line breaks in text are kept.
QStringList wrapLines(const QString& text, const QFont& font, qreal width);

// A word-wrapped label that breaks its lines with wrapLines(). The text itself stays as it
// is; only the drawing differs.
class WrapLabel : public QLabel {
  Q_OBJECT

 public:
  explicit WrapLabel(QWidget* parent = nullptr);

  // The lines as drawn in the current box.
  QStringList lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect textRect() const;
};

}  // namespace kaldren::ui
