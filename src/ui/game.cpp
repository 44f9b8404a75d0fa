#include "ui/game.h"

#include "core/save_file.h"
#include "ui/flow.h"

namespace kaldren::ui {

Game::Game(Random& random, Dialogs& dialogs, std::filesystem::path folder, ScreenFactory screens,
           std::function<void()> onEnd)
    : random_(random),
      dialogs_(dialogs),
      folder_(std::move(folder)),
      onEnd_(std::move(onEnd)),
      flow_(std::make_unique<Flow>(*this, std::move(screens))) {}

Game::~Game() = default;

std::filesystem::path Game::savePath() const {
  return folder_ / kSaveFileName;
}

void Game::endProgram() {
  if (ended_)
    return;
  ended_ = true;
  flow_->hideAll();
  if (onEnd_)
    onEnd_();
}

}  // namespace kaldren::ui
