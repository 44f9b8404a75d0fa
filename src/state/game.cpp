/*
 * Holds the shared services and owns the Flow built from itself, deleting it on destruction.
 */
#include "state/game.h"

#include "state/flow.h"
#include "state/save_file.h"

namespace kaldren {

Game::Game(Random& random, Dialogs& dialogs, std::filesystem::path folder,
           std::function<void()> onEnd)
    : random_(random),
      dialogs_(dialogs),
      folder_(std::move(folder)),
      onEnd_(std::move(onEnd)),
      flow_(new Flow(*this)) {}

Game::~Game() {
  delete flow_;
}

std::filesystem::path Game::savePath() const {
  return folder_ / kSaveFileName;
}

void Game::endProgram() {
  // Repeat calls return here, so the callback runs at most once.
  if (ended_)
    return;
  ended_ = true;
  flow_->hideAll();
  if (onEnd_)
    onEnd_();
}

}  // namespace kaldren
