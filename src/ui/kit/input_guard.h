#pragma once

#include <QObject>

class QWidget;

namespace kaldren::ui {

// Keeps the keyboard focus and the player's input away from controls that cannot be seen.
// A push button keeps the focus after it hides itself, and Space would press it again, so:
// when the focused control (or a widget around it) hides, the focus moves to the next
// visible control of the same window, or to the nearest visible widget around it (the
// screen's page) when there is none. Input that still reaches a hidden control, and drops
// on a hidden or disabled one, are dropped.
class InputGuard : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Moves the focus off leaving, which has just been hidden, if the focus is on it or
  // inside it.
  static void moveFocusOff(QWidget* leaving);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs one guard on the application (for every window of the program).
void installInputGuard();

}  // namespace kaldren::ui
