#include "ui/kit/input_guard.h"

#include <QApplication>
#include <QDropEvent>
#include <QWidget>

#include "ui/kit/focus_chooser.h"

namespace kaldren::ui {
namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

bool isDrop(QEvent::Type type) {
  return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

}  // namespace

void InputGuard::moveFocusOff(QWidget* leaving) {
  if (leaving->isWindow())
    return;
  QWidget* window = leaving->window();
  QWidget* focus = window->focusWidget();
  if (!focus || (focus != leaving && !leaving->isAncestorOf(focus)))
    return;
  if (QWidget* next = chooseFocus(window, leaving)) {
    next->setFocus(Qt::TabFocusReason);
    return;
  }
  // Nothing else takes keys: the nearest visible widget around it holds the focus, so keys
  // still reach the screen (the dungeon walks with them) and Tab finds the next control.
  QWidget* holder = leaving->parentWidget();
  while (!holder->isWindow() && !holder->isVisible())
    holder = holder->parentWidget();
  holder->setFocus(Qt::OtherFocusReason);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType())
    return false;
  auto* widget = static_cast<QWidget*>(watched);
  const QEvent::Type type = event->type();
  if (type == QEvent::Hide) {
    // Qt moves the focus on only when another control can take it (and only in the active
    // window); otherwise the hidden button keeps it and Space presses it again.
    moveFocusOff(widget);
    return false;
  }
  if (isInput(type) && !widget->isVisible()) {
    event->ignore();
    return true;
  }
  if (isDrop(type) && (!widget->isVisible() || !widget->isEnabled())) {
    event->ignore();
    return true;
  }
  return false;
}

void installInputGuard() {
  auto* guard = new InputGuard(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace kaldren::ui
