#include "ui/screen.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "core/save_file.h"
#include "ui/flow.h"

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
