#include "ui/shell/input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ui/kit/focus_chooser.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/sound.h"
#include "ui/shell/flow.h"
#include "ui/shell/key_list.h"
#include "ui/shell/recorder.h"
#include "ui/shell/screen.h"

namespace kaldren::ui {
namespace {

bool movesFocusOnly(Action action) {
  return isMove(action) || action == Action::FocusNext || action == Action::FocusPrevious ||
         action == Action::PreviousTechnique || action == Action::NextTechnique;
}

// The effect an action handled by a screen makes: a press, the way back, the focus moved.
std::optional<Sound> soundOf(Action action, bool focusMoved) {
  if (movesFocusOnly(action))
    return focusMoved ? std::optional(Sound::Focus) : std::nullopt;
  if (action == Action::Back)
    return Sound::Cancel;
  return Sound::Press;
}

}  // namespace

Input::Input(Flow& flow, QWidget& window, const KeyMap& keys)
    : flow_(flow), window_(window), keys_(keys) {}

void Input::setWindowAction(Action action, std::function<void()> run) {
  windowActions_.insert(action, std::move(run));
}

void Input::perform(Action action, bool repeated) {
  if (stopped_ || (repeated && !isMove(action)))
    return;
  QPointer<Screen> screen = flow_.active();
  if (screen && !screen->page())
    screen = nullptr;
  bool handled = false;
  if (screen) {
    QPointer<QWidget> acted = QApplication::focusWidget();
    handled = screen->act(action);
    // What the press led to (a hit, a victory) the screen asked for itself; both play at once.
    if (handled) {
      if (const auto sound = soundOf(action, QApplication::focusWidget() != acted))
        playSound(*sound);
    }
    // Every command that presses something (Return, Escape, a target's number, an emptied
    // slot) hands the focus on; those that only move it leave it where they put it.
    if (handled && !movesFocusOnly(action) && screen && flow_.active() == screen && screen->page())
      screen->settleFocus(acted, true);
  }
  if (handled)
    return;
  if (const auto run = windowActions_.constFind(action); run != windowActions_.constEnd()) {
    (*run)();
    return;
  }
  if (screen && !repeated)
    screen->otherKey();
}

void Input::key(QKeyCombination key, bool repeated) {
  if (stopped_)
    return;
  if (recorder_)
    recorder_->key(key, keys_.actionFor(key), repeated);
  if (keysOrPad_)
    keysOrPad_();
  if (const std::optional<Action> action = keys_.actionFor(key)) {
    perform(*action, repeated);
    return;
  }
  if (repeated)
    return;
  if (Screen* screen = flow_.active(); screen && screen->page())
    screen->otherKey();
}

void Input::padButton(PadButton button, bool repeated) {
  if (stopped_)
    return;
  if (keysOrPad_)
    keysOrPad_();
  // A change in the key list waiting for its button takes it.
  if (!repeated && takePadButtonForKeyList(window_, button))
    return;
  const std::optional<Action> action = keys_.actionFor(button);
  if (!action)
    return;
  // A box's own buttons pressed by the pad are kept as the box's answer, not as a press.
  if (QWidget* open = QApplication::activeModalWidget(); open && *action != Action::KeyList) {
    if (!repeated)
      pressInBox(open, *action);
    return;
  }
  if (recorder_)
    recorder_->padButton(action, repeated);
  perform(*action, repeated);
}

void Input::pressInBox(QWidget* open, Action action) {
  // The box's own buttons, as its keys would press them: the chosen one (or the one Return
  // answers), its way out, the next or previous one.
  switch (action) {
    case Action::Press: {
      QWidget* focus = open->focusWidget();
      auto* button = qobject_cast<QAbstractButton*>(focus);
      if (!button || !button->isVisible()) {
        for (QPushButton* each : open->findChildren<QPushButton*>()) {
          if (each->isDefault() && each->isVisible())
            button = each;
        }
      }
      if (button && button->isEnabled())
        button->click();
      return;
    }
    case Action::Back:
      if (auto* message = qobject_cast<QMessageBox*>(open); message && message->escapeButton())
        message->escapeButton()->click();
      else if (auto* dialog = qobject_cast<QDialog*>(open))
        dialog->reject();
      return;
    case Action::Left:
    case Action::Up:
    case Action::FocusPrevious:
    case Action::Right:
    case Action::Down:
    case Action::FocusNext: {
      const QList<QWidget*> controls = focusableControls(open);
      if (controls.isEmpty())
        return;
      const bool forward =
          action == Action::Right || action == Action::Down || action == Action::FocusNext;
      const qsizetype at = controls.indexOf(open->focusWidget());
      const qsizetype count = controls.size();
      const qsizetype next =
          at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
      controls[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
    default:
      return;
  }
}

void Input::clicked(QWidget* control) {
  Screen* screen = flow_.active();
  if (stopped_ || !screen || !screen->page() || !screen->page()->isAncestorOf(control))
    return;
  // Heard as the button gives way, before its handler runs (this comes first).
  if (control->isEnabled() &&
      (qobject_cast<QAbstractButton*>(control) ||
       (qobject_cast<PictureBox*>(control) && control->focusPolicy() != Qt::NoFocus)))
    playSound(Sound::Press);
  // After a click the control a keyboard player needs next takes the focus where the
  // clicked one went away. The click's own handler runs after this, on the release itself.
  QPointer<QWidget> target = control;
  QPointer<Screen> where = screen;
  QTimer::singleShot(0, this, [this, target, where] {
    if (where && flow_.active() == where && where->page())
      where->settleFocus(target, false);
  });
}

}  // namespace kaldren::ui
