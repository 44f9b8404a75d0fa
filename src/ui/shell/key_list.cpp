#include "ui/shell/key_list.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "ui/kit/game_style.h"
#include "ui/kit/settings.h"
#include "ui/shell/actions.h"
#include "ui/shell/dialogs.h"

namespace kaldren::ui {
namespace {

QString say(const char* text) {
  return QCoreApplication::translate("KeyList", text);
}

// What a key's cell says while its change waits for the new key.
QString waitingText() {
  return say(QT_TRANSLATE_NOOP("KeyList", "新しいキーかパッドのボタンを押してください"));
}

// The keys page. While a change waits for its key, the next key pressed is that key
// (Escape gives up the change).
class KeyListDialog : public QDialog {
 public:
  KeyListDialog(QWidget& window, double scale, KeyMap& map, Settings& settings, PadStyle pad)
      : QDialog(&window), map_(map), settings_(settings), style_(pad) {
    setObjectName(QStringLiteral("keyList"));
    makeBox(this, scale);
    setWindowTitle(say(QT_TRANSLATE_NOOP("KeyList", "キー操作")));
    auto* layout = new QVBoxLayout(this);
    dressTopLevel(this, scale, 14);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(topLevelLength(14, scale));
    // The columns named over the rows.
    const char* const headings[] = {QT_TRANSLATE_NOOP("KeyList", "操作"),
                                    QT_TRANSLATE_NOOP("KeyList", "キー"),
                                    QT_TRANSLATE_NOOP("KeyList", "パッド")};
    for (int column = 0; column < 3; ++column) {
      auto* heading = new QLabel(say(headings[column]), this);
      heading->setObjectName(QStringLiteral("heading-%1").arg(column));
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      grid->addWidget(heading, 0, column);
    }
    // The keys' column as wide as the words of a change waiting: the list keeps its width
    // when a change starts.
    grid->setColumnMinimumWidth(1, QFontMetrics(font()).horizontalAdvance(waitingText()));
    int row = 1;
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
    connect(reset, &QPushButton::clicked, this, [this] {
      map_ = KeyMap::defaults();
      map_.toSettings(settings_);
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
    // One size, like the game's other boxes: openbox offers maximise to any window that can
    // grow, whatever its hints say. The note has room for two lines from the first, so the
    // words after a change move nothing.
    note_->setMinimumHeight(2 * QFontMetrics(note_->font()).lineSpacing());
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }

 protected:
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
    if (!waiting_)
      return false;
    const Action action = *waiting_;
    waiting_.reset();
    releaseKeyboard();
    if (const auto holder = map_.conflictFor(action, button)) {
      note_->setText(
          say(QT_TRANSLATE_NOOP("KeyList",
                                "%1 は「%2」に使われています。ほかのボタンを選んでください。"))
              .arg(padText(button, style_), actionDescription(*holder)));
      refresh();
      return true;
    }
    map_.bind(action, button);
    map_.toSettings(settings_);
    note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "「%1」をパッドの %2 にしました。"))
                       .arg(actionDescription(action), padText(button, style_)));
    refresh();
    return true;
  }

 private:
  void capture(QKeyEvent* event) {
    const int key = event->key();
    // A modifier alone is part of the key still to come.
    if (event->isAutoRepeat() || isModifierKey(key))
      return;
    const Action action = *waiting_;
    waiting_.reset();
    releaseKeyboard();
    if (key == Qt::Key_Escape) {
      note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "変更をやめました。")));
      refresh();
      return;
    }
    const QKeyCombination pressed = event->keyCombination();
    if (isReservedKey(key)) {
      // A lock changes what other keys do and is often taken by the desktop, and the
      // key reader never acts on it: bound, the action could never be asked for again.
      note_->setText(
          say(QT_TRANSLATE_NOOP("KeyList", "%1 は使えません。ほかのキーを選んでください。"))
              .arg(reservedKeyName(event)));
      refresh();
      return;
    }
    if (const auto holder = map_.conflictFor(action, pressed)) {
      note_->setText(
          say(QT_TRANSLATE_NOOP("KeyList",
                                "%1 は「%2」に使われています。ほかのキーを選んでください。"))
              .arg(keyText(pressed), actionDescription(*holder)));
      refresh();
      return;
    }
    map_.bind(action, pressed);
    map_.toSettings(settings_);
    note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "「%1」を %2 にしました。"))
                       .arg(actionDescription(action), keyText(pressed)));
    refresh();
  }

  void startChange(Action action) {
    waiting_ = action;
    grabKeyboard();
    keyLabels_[static_cast<int>(action)]->setText(waitingText());
    note_->setText(say(QT_TRANSLATE_NOOP("KeyList", "Escape でやめます。")));
  }

  void refresh() {
    for (const ActionInfo& info : actionTable()) {
      keyLabels_[static_cast<int>(info.action)]->setText(keysText(map_.keys(info.action)));
      padLabels_[static_cast<int>(info.action)]->setText(padText(map_.pad(info.action), style_));
    }
  }

  // How the key list names a key no action can have (Qt spells some of them not at all).
  static QString reservedKeyName(const QKeyEvent* event) {
    switch (event->key()) {
      case Qt::Key_CapsLock:
        return QStringLiteral("CapsLock");
      case Qt::Key_NumLock:
        return QStringLiteral("NumLock");
      case Qt::Key_ScrollLock:
        return QStringLiteral("ScrollLock");
      case Qt::Key_Meta:
      case Qt::Key_Super_L:
      case Qt::Key_Super_R:
        return QStringLiteral("Super");
      case Qt::Key_Hyper_L:
      case Qt::Key_Hyper_R:
        return QStringLiteral("Hyper");
      default:
        return say(QT_TRANSLATE_NOOP("KeyList", "このキー"));
    }
  }

  KeyMap& map_;
  Settings& settings_;
  PadStyle style_;
  QLabel* keyLabels_[kActionCount] = {};
  QLabel* padLabels_[kActionCount] = {};
  QLabel* note_ = nullptr;
  std::optional<Action> waiting_;
};

}  // namespace

void showKeyList(QWidget& window, double scale, KeyMap& map, Settings& settings, PadStyle pad) {
  // One list at a time: pressed again, the open one comes to the front.
  if (auto* open = window.findChild<KeyListDialog*>(QStringLiteral("keyList"))) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* dialog = new KeyListDialog(window, scale, map, settings, pad);
  // Full screen on a handheld's 1280x800 the list at the game's scale is taller than the
  // display and its close button falls off the bottom: it is made again at the scale that
  // fits, leaving room for the box's title bar.
  if (const QScreen* screen = window.screen()) {
    const QSize room = screen->availableGeometry().size() * 0.94;
    for (int tries = 0; tries < 3; ++tries) {
      const QSize size = dialog->sizeHint();
      if (size.width() <= room.width() && size.height() <= room.height())
        break;
      scale *= 0.98 * std::min(static_cast<double>(room.width()) / size.width(),
                               static_cast<double>(room.height()) / size.height());
      delete dialog;
      dialog = new KeyListDialog(window, scale, map, settings, pad);
    }
  }
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  // The window takes the keyboard back with the focus where it was: without a window manager
  // (or with one that activates nothing on its own) the next key would find no window.
  QPointer<QWidget> focus = window.focusWidget();
  QPointer<QWidget> over = &window;
  QObject::connect(dialog, &QDialog::finished, &window, [over, focus] {
    if (!over)
      return;
    over->activateWindow();
    if (focus && focus->isVisible())
      focus->setFocus(Qt::OtherFocusReason);
  });
  dialog->show();
}

bool takePadButtonForKeyList(QWidget& window, PadButton button) {
  auto* open = window.findChild<KeyListDialog*>(QStringLiteral("keyList"));
  return open && open->capture(button);
}

}  // namespace kaldren::ui
