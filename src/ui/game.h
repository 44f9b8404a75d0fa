#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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
  // The sample character a player without a save file may start with (installed with the
  // game), if there is one.
  const std::optional<std::filesystem::path>& sampleCharacter() const { return sample_; }
  void setSampleCharacter(std::optional<std::filesystem::path> sample) {
    sample_ = std::move(sample);
  }

  // Whether an opened screen is brought in front of the others. A person's desktop wants
  // that; the driver's windows are never stacked for anyone to see.
  bool bringsScreensToFront() const { return bringsToFront_; }
  void setBringsScreensToFront(bool on) { bringsToFront_ = on; }

  // Ends the program at once: every window goes away, nothing is written.
  void endProgram();
  bool ended() const { return ended_; }

 private:
  Random& random_;
  Dialogs& dialogs_;
  std::filesystem::path folder_;
  std::optional<std::filesystem::path> sample_;
  std::function<void()> onEnd_;
  std::unique_ptr<Flow> flow_;
  bool bringsToFront_ = true;
  bool ended_ = false;
};

}  // namespace kaldren::ui
