#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "state/dialogs.h"
#include "state/random.h"

namespace kaldren {

class Flow;

// What every screen shares: the random source, the message boxes, the folder of the
// save file, the screen flow and the way to end the program.
class Game {
 public:
  Game(Random& random, Dialogs& dialogs, std::filesystem::path folder, std::function<void()> onEnd);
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
  Flow* flow_;
  bool ended_ = false;
};

}  // namespace kaldren
