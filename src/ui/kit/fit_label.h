#pragma once

#include <QLabel>

namespace kaldren::ui {

// A label that always shows its whole text inside its box: a text too long for one line is
// drawn narrower (Latin text only) and in a smaller size, and if that is not enough, on two lines,
// so that a long name is never cut in the middle of a character. The text itself stays as it is.
class FitLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FitLabel(QWidget* parent = nullptr);

  // The font and line breaking the text is drawn with in the current box.
  struct Fit {
    QFont font;
    bool wrapped = false;
  };
  Fit fit() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kaldren::ui
