#include "ui/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "ui/flow.h"
#include "ui/game.h"
#include "ui/game_window.h"
#include "ui/key_list.h"
#include "ui/screen.h"
#include "ui/screenshot_key.h"

namespace kaldren::ui {
namespace {

bool isModifierOnly(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case 0:
    case Qt::Key_unknown:
      return true;
    default:
      return false;
  }
}

bool isMove(Action action) {
  return action == Action::Left || action == Action::Up || action == Action::Right ||
         action == Action::Down;
}

bool pressesInDialogs(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

KeyRouter::KeyRouter(Game& game) : game_(game) {
  qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter() {
  if (qApp)
    qApp->removeEventFilter(this);
}

bool KeyRouter::inGameWindow(QWidget* widget) const {
  return widget->window() == &game_.window();
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
      type != QEvent::MouseButtonRelease)
    return false;
  if (!watched->isWidgetType())
    return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (type == QEvent::MouseButtonRelease) {
    if (inGameWindow(widget) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      afterClick(widget);
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (!inGameWindow(widget)) {
    // Message boxes, menus and the key list answer their own keys; a held key still
    // presses their button once.
    return type == QEvent::KeyPress && key->isAutoRepeat() && pressesInDialogs(key->key());
  }
  if (type == QEvent::KeyPress)
    keyPress(key);
  // Releases and shortcut checks are the router's too: a button pressed by Space on its
  // release would be a second key path.
  return true;
}

void KeyRouter::keyPress(QKeyEvent* event) {
  if (isModifierOnly(event->key()))
    return;
  const std::optional<Action> action = keyMap().actionFor(event->keyCombination());
  if (!action) {
    if (event->isAutoRepeat())
      return;
    if (Screen* screen = game_.flow().active())
      screen->otherKey();
    return;
  }
  perform(*action, event->isAutoRepeat());
}

void KeyRouter::perform(Action action, bool repeated) {
  if (repeated && !isMove(action))
    return;
  switch (action) {
    case Action::FullScreen:
      game_.window().toggleFullScreen();
      return;
    case Action::Screenshot:
      takeScreenshot(&game_.window());
      return;
    case Action::KeyList:
      showKeyList(game_.window());
      return;
    default:
      break;
  }
  Screen* screen = game_.flow().active();
  if (!screen || !screen->page())
    return;
  QPointer<QWidget> acted = QApplication::focusWidget();
  screen->act(action);
  if (action == Action::Press && game_.flow().active() == screen && screen->page())
    screen->settleFocus(acted, true);
}

void KeyRouter::afterClick(QWidget* clicked) {
  Screen* screen = game_.flow().active();
  if (!screen || !screen->page() || !screen->page()->isAncestorOf(clicked))
    return;
  // The click's own handler runs after this filter, on the release itself.
  QPointer<QWidget> target = clicked;
  QPointer<Screen> where = screen;
  QTimer::singleShot(0, this, [this, target, where] {
    if (where && game_.flow().active() == where && where->page())
      where->settleFocus(target, false);
  });
}

}  // namespace kaldren::ui
