#include "ui/screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/save_file.h"
#include "ui/flow.h"
#include "ui/picture_box.h"

namespace kaldren::ui {

Screen::Screen(Game& game, ScreenId id) : QWidget(nullptr), game(game), id_(id) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setObjectName(screenName(id));
}

Screen::~Screen() = default;

bool Screen::open() {
  dropPage();
  page_ = new QWidget(this);
  buildForm(page_);
  // Return presses the focused push button, as Space does (outside dialogs Qt leaves it out).
  for (QPushButton* button : page_->findChildren<QPushButton*>())
    button->setAutoDefault(true);
  layout()->addWidget(page_);
  page_->show();  // needed when the window is already showing (the title behind a box)
  setWindowTitle(page_->windowTitle());
  setFixedSize(page_->size());
  loadFailed_ = false;
  Form_Load();
  if (loadFailed_) {
    dropPage();
    return false;
  }
  show();
  if (game.bringsScreensToFront())
    raise();
  activateWindow();
  // A new screen starts with no control chosen: a key pressed as it opens acts on nothing,
  // and Tab chooses the first control.
  page_->setFocus(Qt::OtherFocusReason);
  return true;
}

void Screen::closeScreen() {
  hide();
  dropPage();
}

void Screen::dropPage() {
  if (!page_)
    return;
  // The page may own the button whose handler is running right now, so it is detached at
  // once (lookups no longer find it) and deleted once control returns to the event loop.
  page_->hide();
  page_->setParent(nullptr);
  page_->deleteLater();
  page_ = nullptr;
}

void Screen::windowClosedByPlayer() {
  game.endProgram();
}

void Screen::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!game.ended())
    windowClosedByPlayer();
}

void Screen::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || !page_ || event->isAutoRepeat()) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The ways back the screens show: the back arrow of the menus and shops, and the battle's
  // cancel buttons. Only one of them is on show at a time.
  static const char* const kWaysBack[] = {"戻るアイコン", "アイテムキャンセル", "ボタンキャンセル"};
  for (const char* name : kWaysBack) {
    for (QWidget* back : page_->findChildren<QWidget*>(QString::fromUtf8(name))) {
      if (!back->isVisible() || !back->isEnabled())
        continue;
      if (auto* picture = qobject_cast<PictureBox*>(back))
        picture->click();
      else if (auto* button = qobject_cast<QAbstractButton*>(back))
        button->click();
      return;
    }
  }
}

bool Screen::loadRecord() {
  if (auto error = readSaveFile(game.savePath(), record)) {
    loadFailed_ = true;
    hide();
    game.dialogs().inform(QString::fromStdString(error.message));
    game.flow().open(ScreenId::Title);
    return false;
  }
  return true;
}

bool Screen::saveRecord() {
  if (auto error = writeSaveFile(game.savePath(), record, game.random())) {
    game.dialogs().inform(QString::fromStdString(error.message));
    return false;
  }
  return true;
}

void Screen::saveAndSwitchTo(ScreenId next) {
  if (saveRecord())
    switchTo(next);
}

void Screen::saveAndEnd() {
  if (saveRecord())
    game.endProgram();
}

void Screen::switchTo(ScreenId next) {
  game.flow().close(id_);
  game.flow().open(next);
}

}  // namespace kaldren::ui
