#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace kaldren::ui {

// The mark around the control that has the keyboard focus in the game window: a light ring
// inside a dark one, drawn just outside the control, so that it stands out on any colour
// (light art, the red buttons, the dark frame) at every scale. One mark for every kind of
// control: pictures, push buttons, radio buttons.
class FocusMark : public QWidget {
 public:
  // scale: the window's scale now (the rings grow with it).
  FocusMark(QWidget* window, std::function<double()> scale);

  // The width of each of the two rings at scale, in pixels (at least 2 at 1x).
  static int ringWidth(double scale);
  QWidget* marked() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focus);
  void place();

  QWidget* window_;
  std::function<double()> scale_;
  QPointer<QWidget> target_;
  std::vector<QPointer<QWidget>> watched_;
};

}  // namespace kaldren::ui
