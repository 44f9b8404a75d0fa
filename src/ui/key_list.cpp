/*
 * Shows each action with its keys, its pad button and a change button. startChange() marks the
 * action as waiting and grabs the keyboard. The next key press, arriving through event(), or the
 * next pad button, passed in by takePadButtonForKeyList(), ends the wait. It is then checked
 * against the key map's conflicts, bound and saved. refresh() rewrites every row from the key map,
 * and showKeyList() keeps at most one dialog open over the window.
 */
#include "ui/key_list.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "ui/actions.h"
#include "ui/dialogs.h"
#include "ui/game_style.h"
#include "ui/game_window.h"

namespace kaldren::ui {
namespace {

// Translates in the "KeyList" context; each call site marks its text with QT_TRANSLATE_NOOP so the
// text is collected for translation.
QString say(const char* text) {
  return QCoreApplication::translate("KeyList", text);
}

// The keys page. While a change waits for its key, the next key pressed is that key
// (Escape gives up the change).
class KeyListDialog : public QDialog {
 public:
  // The scale is taken once, at opening; the dialog keeps that size if the window is rescaled
  // while it is open. Each row's widgets are named after the action's id, and the dialog's own
  // name is what showKeyList() looks it up by.
  KeyListDialog(GameWindow& window) : QDialog(&window), scale_(window.scale()) {
    setObjectName(QStringLiteral("keyList"));
    setWindowFlags(dialogWindowFlags());
    setWindowTitle(say(QT_TRANSLATE_NOOP("KeyList", "キー操作")));
    setPalette(dialogPalette());
    setFont(dialogFont(scale_));
    auto* layout = new QVBoxLayout(this);
    const int margin = static_cast<int>(std::lround(14 * scale_));
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(margin);
    int row = 0;
    for (const ActionInfo& info : actionTable()) {
      auto* what = new QLabel(actionDescription(info.action), this);
      auto* keys = new QLabel(this);
      keys->setObjectName(QStringLiteral("keys-%1").arg(QString::fromUtf8(info.id)));
      auto* pad = new QLabel(this);
      pad->setObjectName(QStringLiteral("pad-%1").arg(QString::fromUtf8(info.id)));
      auto* change = new QPushButton(say(QT_TRANSLATE_NOOP("KeyList", "変更")), this);
      change->setObjectName(QStringLiteral("change-%1").arg(QString::fromUtf8(info.id)));
      change->setAccessibleName(
          say(QT_TRANSLATE_NOOP("KeyList", "%1 を変更")).arg(actionDescription(info.action)));
      const Action action = info.action;
      connect(change, &QPushButton::clicked, this, [this, action] { startChange(action); });
      grid->addWidget(what, row, 0);
      grid->addWidget(keys, row, 1);
      grid->addWidget(pad, row, 2);
      grid->addWidget(change, row, 3);
      // The labels are indexed by the action's integer value, so every action in the table must be
      // below kActionCount.
      keyLabels_[static_cast<int>(action)] = keys;
      padLabels_[static_cast<int>(action)] = pad;
      ++row;
    }
    layout->addLayout(grid);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("keyListNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    auto* reset = new QPushButton(say(QT_TRANSLATE_NOOP("KeyList", "最初の設定に戻す")), this);
    auto* close = new QPushButton(say(QT_TRANSLATE_NOOP("KeyList", "閉じる")), this);
    // Replaces the whole map, every key and pad button, with the defaults, and saves it at once.
    connect(reset, &QPushButton::clicked, this, [this] {
      keyMap() = KeyMap::defaults();
      keyMap().remember();
      note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "最初の設定に戻しました。")));
      refresh();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch();
    buttons->addWidget(reset);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    close->setDefault(true);
    refresh();
  }

 protected:
  // ShortcutOverride is swallowed too, so a key bound to a window shortcut such as full screen is
  // captured instead of firing. Both event types are consumed without reaching QDialog.
  bool event(QEvent* event) override {
    // While a change waits, every key (Tab and Return included) is the new key.
    if (waiting_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
      if (event->type() == QEvent::KeyPress)
        capture(static_cast<QKeyEvent*>(event));
      return true;
    }
    return QDialog::event(event);
  }

 public:
  // A pad button while a change waits: the action's button.
  bool capture(PadButton button) {
    // False when no change waits, so the caller can use the button as usual. The wait ends before
    // the conflict check, so after a conflict the player must press 変更 again.
    if (!waiting_)
      return false;
    const Action action = *waiting_;
    waiting_.reset();
    releaseKeyboard();
    if (const auto holder = keyMap().conflictFor(action, button)) {
      note_->setText(
          say(QT_TRANSLATE_NOOP("KeyList",
                                "%1 は「%2」に使われています。ほかのボタンを選んでください。"))
              .arg(padText(button), actionDescription(*holder)));
      refresh();
      return true;
    }
    keyMap().bind(action, button);
    keyMap().remember();
    note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "「%1」をパッドの %2 にしました。"))
                       .arg(actionDescription(action), padText(button)));
    refresh();
    return true;
  }

 private:
  // A lone modifier or an auto-repeat leaves the wait running, so that a combination such as Ctrl
  // plus a letter can still be pressed; keyCombination() carries the modifiers.
  void capture(QKeyEvent* event) {
    const int key = event->key();
    if (event->isAutoRepeat() || key == Qt::Key_Shift || key == Qt::Key_Control ||
        key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr)
      return;
    const Action action = *waiting_;
    waiting_.reset();
    releaseKeyboard();
    // Escape cancels the change, so it can never be bound through this page.
    if (key == Qt::Key_Escape) {
      note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "変更をやめました。")));
      refresh();
      return;
    }
    const QKeyCombination pressed = event->keyCombination();
    if (const auto holder = keyMap().conflictFor(action, pressed)) {
      note_->setText(
          say(QT_TRANSLATE_NOOP("KeyList",
                                "%1 は「%2」に使われています。ほかのキーを選んでください。"))
              .arg(keyText(pressed), actionDescription(*holder)));
      refresh();
      return;
    }
    keyMap().bind(action, pressed);
    keyMap().remember();
    note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "「%1」を %2 にしました。"))
                       .arg(actionDescription(action), keyText(pressed)));
    refresh();
  }

  // Grabbing the keyboard sends every key here even while another widget has the focus. Starting a
  // second change while one waits replaces the waiting action; the first row's prompt stays until
  // the next refresh().
  void startChange(Action action) {
    waiting_ = action;
    grabKeyboard();
    keyLabels_[static_cast<int>(action)]->setText(
        say(QT_TRANSLATE_NOOP("KeyList", "新しいキーかパッドのボタンを押してください")));
    note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "Escape でやめます。")));
  }

  void refresh() {
    for (const ActionInfo& info : actionTable()) {
      keyLabels_[static_cast<int>(info.action)]->setText(keysText(keyMap().keys(info.action)));
      padLabels_[static_cast<int>(info.action)]->setText(padText(keyMap().pad(info.action)));
    }
  }

  double scale_;
  // Every slot is filled by the constructor, one for each action in the table.
  QLabel* keyLabels_[kActionCount] = {};
  QLabel* padLabels_[kActionCount] = {};
  QLabel* note_ = nullptr;
  std::optional<Action> waiting_;
};

}  // namespace

// findChild() searches the window's descendants by object name. Window modality blocks input to
// the game window while the list is open, and WA_DeleteOnClose frees the dialog on closing, so the
// next call builds a new one.
void showKeyList(GameWindow& window) {
  // One list at a time: pressed again, the open one comes to the front.
  if (auto* open = window.findChild<KeyListDialog*>(QStringLiteral("keyList"))) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* dialog = new KeyListDialog(window);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->show();
}

// True only when an open list was waiting for a change and took the button.
bool takePadButtonForKeyList(GameWindow& window, PadButton button) {
  auto* open = window.findChild<KeyListDialog*>(QStringLiteral("keyList"));
  return open && open->capture(button);
}

}  // namespace kaldren::ui
