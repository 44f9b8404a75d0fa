#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/random.h"
#include "ui/dialogs.h"
#include "ui/flow.h"

namespace kaldren::ui {

// What every screen shares: the random source, the message boxes, the folder of the
// save file, the screen flow and the way to end the program.
class Game {
 public:
  Game(Random& random, Dialogs& dialogs, std::filesystem::path folder, ScreenFactory screens,
       std::function<void()> onEnd);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Random& random() { return random_; }
  Dialogs& dialogs() { return dialogs_; }
  Flow& flow() const { return *flow_; }
  std::filesystem::path savePath() const;

  // Ends the program at once: every window goes away, nothing is written.
  void endProgram();
  bool ended() const { return ended_; }

 private:
  Random& random_;
  Dialogs& dialogs_;
  std::filesystem::path folder_;
  std::function<void()> onEnd_;
  std::unique_ptr<Flow> flow_;
  bool ended_ = false;
};

}  // namespace kaldren::ui
