#include "ui/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

bool movesFocusOnly(Action action) {
  return isMove(action) || action == Action::FocusNext || action == Action::FocusPrevious ||
         action == Action::PreviousTechnique || action == Action::NextTechnique;
}

bool pressesInDialogs(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

KeyRouter::KeyRouter(Game& game)
    : game_(game), repeatPairsFromX_(QGuiApplication::platformName() == QLatin1String("xcb")) {
  qApp->installEventFilter(this);
  // A key released while a box opens is released in a window that no longer hears it (the
  // game behind a modal box): whatever the new window hears is a new press.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
    down_.clear();
    lastPress_ = nullptr;
  });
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
  if (type == QEvent::KeyRelease)
    released(key);
  if (!inGameWindow(widget)) {
    // Message boxes, menus and the key list answer their own keys; a held key still
    // presses their button once.
    return type == QEvent::KeyPress && repeats(key) && pressesInDialogs(key->key());
  }
  if (type == QEvent::KeyPress)
    keyPress(key);
  // Releases and shortcut checks are the router's too: a button pressed by Space on its
  // release would be a second key path.
  return true;
}

bool KeyRouter::repeats(const QKeyEvent* event) {
  // A key event is offered again to each widget it travels up to: one answer per event.
  // (Events are made on the stack, so a later one may have the same address.)
  if (event == lastPress_ && event->timestamp() == lastPressTime_ &&
      event->isAutoRepeat() == lastPressRepeat_)
    return lastRepeats_;
  lastPress_ = event;
  lastPressTime_ = event->timestamp();
  lastPressRepeat_ = event->isAutoRepeat();
  const int key = event->key();
  // X repeats a held key as a release and a press with one time stamp; when the two reach
  // Qt apart (a busy machine) it cannot tell them from a new press, but a player's fingers
  // never press again in the very millisecond they let go.
  const auto release = releasedAt_.constFind(key);
  const bool pairedWithRelease =
      repeatPairsFromX_ && release != releasedAt_.constEnd() && *release == event->timestamp();
  lastRepeats_ = event->isAutoRepeat() || down_.contains(key) || pairedWithRelease;
  down_.insert(key);
  return lastRepeats_;
}

void KeyRouter::released(const QKeyEvent* event) {
  if (event->isAutoRepeat())
    return;
  down_.remove(event->key());
  releasedAt_.insert(event->key(), event->timestamp());
  lastPress_ = nullptr;
}

void KeyRouter::keyPress(QKeyEvent* event) {
  if (isModifierOnly(event->key()))
    return;
  const bool repeated = repeats(event);
  const std::optional<Action> action = keyMap().actionFor(event->keyCombination());
  if (!action) {
    if (repeated)
      return;
    if (Screen* screen = game_.flow().active())
      screen->otherKey();
    return;
  }
  perform(*action, repeated);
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
  // Every command that presses something (Return, Escape, a target's number, an emptied
  // slot) hands the focus on; those that only move it leave it where they put it.
  if (!movesFocusOnly(action) && game_.flow().active() == screen && screen->page())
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
