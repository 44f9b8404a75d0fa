#include "ui/screen.h"

#include <QKeyEvent>
#include <QPushButton>

#include "core/save_file.h"
#include "ui/flow.h"
#include "ui/game_window.h"
#include "ui/picture_box.h"
#include "ui/scaling.h"

namespace kaldren::ui {

Screen::Screen(Game& game, ScreenId id) : QWidget(&game.window()), game(game), id_(id) {
  hide();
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
  designSize_ = page_->size();
  // Scaled before anything is polished or shown: a page shown at its design and then scaled
  // would lay out and style every control twice.
  applyScale(page_, game.window().scale());
  page_->show();  // needed when the screen is already showing (the title behind a box)
  setWindowTitle(page_->windowTitle());
  loadFailed_ = false;
  Form_Load();
  if (loadFailed_) {
    dropPage();
    return false;
  }
  game.window().present(this);
  saved_ = pendingRecord();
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
  // The page may own the button whose handler is running right now, so it is only hidden
  // and forgotten now (every lookup goes through page_) and deleted once control returns to
  // the event loop. It stays a child until then: taking a page of a hundred styled
  // controls out of the window costs as much as building one.
  page_->hide();
  page_->deleteLater();
  page_ = nullptr;
}

bool Screen::hasUnsavedProgress() const {
  return page_ && pendingRecord().CharacterData != saved_.CharacterData;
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
  saved_ = record;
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
