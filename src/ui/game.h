#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/random.h"
#include "ui/dialogs.h"
#include "ui/flow.h"

namespace kaldren {
class SaveFolderLock;
}  // namespace kaldren

namespace kaldren::ui {

class FocusMark;
class GameWindow;
class Gamepad;
class KeyRouter;

// What a second game started on a save folder in use is told before it ends.
inline constexpr const char* kFolderInUseMessage =
    QT_TRANSLATE_NOOP("Game",
                      "%1は、すでに起動しているもう一つのゲームが使っています。\n"
                      "同じキャラクターを二つのゲームで同時に動かすことはできません。"
                      "先に起動したゲームを終了してから、もう一度起動してください。");

// The question before the game window closes on progress the save file does not hold.
inline constexpr const char* kQuitWithoutSavingQuestion =
    QT_TRANSLATE_NOOP("Game", "保存せずに終了しますか？");

// What every screen shares: the random source, the message boxes, the folder of the
// save file, the one window the screens are shown in, the screen flow and the way to end
// the program.
class Game {
 public:
  // stage: the size of the largest screen, which the window is scaled to fit.
  Game(Random& random, Dialogs& dialogs, std::filesystem::path folder, ScreenFactory screens,
       QSize stage, std::function<void()> onEnd);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Random& random() { return random_; }
  Dialogs& dialogs() { return dialogs_; }
  Flow& flow() const { return *flow_; }
  // Where keys (and pad buttons) become actions.
  KeyRouter& keys() const { return *router_; }
  // The gamepads, read through SDL.
  Gamepad& pad() const { return *pad_; }
  GameWindow& window() const { return *window_; }
  std::filesystem::path savePath() const;
  // The sample character a player without a save file may start with (installed with the
  // game), if there is one.
  const std::optional<std::filesystem::path>& sampleCharacter() const { return sample_; }
  void setSampleCharacter(std::optional<std::filesystem::path> sample) {
    sample_ = std::move(sample);
  }

  // Takes the save folder for this run, before the first screen opens. When another running
  // game holds it, the player is told and the program ends without writing anything; false
  // then. Also clears temporary files an interrupted save left behind.
  bool claimSaveFolder();

  // Ends the program at once: the window goes away, no save file is written (the window's
  // settings are).
  void endProgram();
  bool ended() const { return ended_; }
  // The player closed the window: the program ends, after a question when the screen on
  // top holds progress the save file does not; answered no, the game goes on.
  void closeByPlayer();

 private:
  Random& random_;
  Dialogs& dialogs_;
  std::filesystem::path folder_;
  std::optional<std::filesystem::path> sample_;
  std::function<void()> onEnd_;
  // Declared before the flow: the screens, children of the window, go first.
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<Flow> flow_;
  std::unique_ptr<KeyRouter> router_;
  std::unique_ptr<Gamepad> pad_;
  FocusMark* focusMark_ = nullptr;  // owned by the window
  std::unique_ptr<SaveFolderLock> lock_;
  bool ended_ = false;
};

}  // namespace kaldren::ui
