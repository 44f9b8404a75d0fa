#include "ui/shell/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "ui/shell/recorder.h"

namespace kaldren::ui {
namespace {

bool pressesInDialogs(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The key on the keyboard an event comes from. A press and its release may name different
// keys: Shift+Tab is pressed as Backtab and, when Shift is let go first, released as Tab. The
// window system's scan code names the key itself; without one (synthesised input), Backtab
// is Tab.
quint32 physicalKey(const QKeyEvent* event) {
  if (event->nativeScanCode() != 0)
    return event->nativeScanCode() | 0x80000000u;
  return static_cast<quint32>(event->key() == Qt::Key_Backtab ? Qt::Key_Tab : event->key());
}

}  // namespace

KeyRouter::KeyRouter(QWidget& window, InputSink& sink)
    : window_(window),
      sink_(sink),
      repeatPairsFromX_(QGuiApplication::platformName() == QLatin1String("xcb")) {
  qApp->installEventFilter(this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { lastPress_ = nullptr; });
}

KeyRouter::~KeyRouter() {
  if (qApp)
    qApp->removeEventFilter(this);
}

bool KeyRouter::inGameWindow(QWidget* widget) const {
  return widget->window() == &window_;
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
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (inGameWindow(widget) && mouse->button() == Qt::LeftButton) {
      // Kept before the click acts: a box it opens is answered after it.
      if (recorder_)
        recorder_->released(widget, *mouse);
      sink_.clicked(widget);
    }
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
  if (type == QEvent::KeyPress && !isModifierKey(key->key()) && !isReservedKey(key->key())) {
    const bool repeated = repeats(key);
    sink_.key(key->keyCombination(), repeated);
  }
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
  // X repeats a held key as a release and a press with one time stamp; when the two reach
  // Qt apart (a busy machine) it cannot tell them from a new press, but a player's fingers
  // never press again in the very millisecond they let go. Keys handed back by the screen
  // reader's bridge carry no time stamp (0): those are told by their flag alone.
  const auto release = releasedAt_.constFind(physicalKey(event));
  const bool pairedWithRelease = repeatPairsFromX_ && event->timestamp() != 0 &&
                                 release != releasedAt_.constEnd() &&
                                 *release == event->timestamp();
  lastRepeats_ = event->isAutoRepeat() || pairedWithRelease;
  return lastRepeats_;
}

void KeyRouter::released(const QKeyEvent* event) {
  if (!event->isAutoRepeat() && event->timestamp() != 0)
    releasedAt_.insert(physicalKey(event), event->timestamp());
  lastPress_ = nullptr;
}

}  // namespace kaldren::ui
