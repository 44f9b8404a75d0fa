#include "ui/game.h"

#include "core/save_file.h"
#include "ui/flow.h"
#include "ui/focus_mark.h"
#include "ui/game_window.h"
#include "ui/gamepad.h"
#include "ui/key_router.h"
#include "ui/screen.h"

namespace kaldren::ui {

Game::Game(Random& random, Dialogs& dialogs, std::filesystem::path folder, ScreenFactory screens,
           QSize stage, std::function<void()> onEnd)
    : random_(random),
      dialogs_(dialogs),
      folder_(std::move(folder)),
      onEnd_(std::move(onEnd)),
      window_(std::make_unique<GameWindow>(stage)),
      flow_(std::make_unique<Flow>(*this, std::move(screens))),
      router_(std::make_unique<KeyRouter>(*this)),
      pad_(std::make_unique<Gamepad>(*this)),
      focusMark_(new FocusMark(window_.get())) {
  QObject::connect(window_.get(), &GameWindow::closeRequested, window_.get(),
                   [this] { closeByPlayer(); });
}

Game::~Game() {
  // Keys and pad buttons stop becoming actions before the screens go.
  pad_.reset();
  router_.reset();
}

std::filesystem::path Game::savePath() const {
  return folder_ / kSaveFileName;
}

bool Game::claimSaveFolder() {
  lock_ = std::make_unique<SaveFolderLock>(folder_);
  if (lock_->state() == SaveFolderLock::State::HeldElsewhere) {
    lock_.reset();
    dialogs_.inform(QCoreApplication::translate("Game", kFolderInUseMessage)
                        .arg(QString::fromStdString(saveFileLabel(savePath()))));
    endProgram();
    return false;
  }
  // Deliberate: a folder where no lock can be taken (read-only, or something else named
  // like the lock file) is still played from; every save stays whole on its own.
  removeLeftoverTempFiles(savePath());
  return true;
}

void Game::endProgram() {
  if (ended_)
    return;
  ended_ = true;
  window_->rememberSettings();
  flow_->hideAll();
  window_->hide();
  if (onEnd_)
    onEnd_();
}

void Game::closeByPlayer() {
  if (ended_)
    return;
  Screen* screen = flow_->active();
  if (screen && screen->hasUnsavedProgress() &&
      !dialogs_.askYesNo(QCoreApplication::translate("Game", kQuitWithoutSavingQuestion),
                         YesNoDefault::No)) {
    return;
  }
  endProgram();
}

}  // namespace kaldren::ui
