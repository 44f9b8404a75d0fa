#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "ui/kit/sound.h"
#include "ui/shell/actions.h"
#include "ui/shell/recorder.h"
#include "ui/shell/screen.h"

namespace kaldren {
class SaveFolderLock;
}  // namespace kaldren

namespace kaldren::ui {

class FocusMark;
class Flow;
class GameWindow;
class Gamepad;
class Input;
class KeyRouter;
class SoundDevice;
class Speech;

// What a second game started on a save folder in use is told before it ends.
inline constexpr const char* kFolderInUseMessage =
    QT_TRANSLATE_NOOP("Game",
                      "%1は、すでに起動しているもう一つのゲームが使っています。\n"
                      "同じキャラクターを二つのゲームで同時に動かすことはできません。"
                      "先に起動したゲームを終了してから、もう一度起動してください。");

// Asked where the file system takes no locks (some network mounts): %1 is the lock file.
inline constexpr const char* kNoLockingQuestion =
    QT_TRANSLATE_NOOP("Game",
                      "この場所のファイルシステムはロック（%1）に対応していないため、"
                      "もう一つのゲームが同じセーブを使っていても気づけません。\n"
                      "同じキャラクターを二つのゲームで同時に動かさないでください。"
                      "このまま続けますか？");

// The question before the game window closes on progress the save file does not hold.
inline constexpr const char* kQuitWithoutSavingQuestion =
    QT_TRANSLATE_NOOP("Game", "保存せずに終了しますか？");

// Builds the screen object for an id; the game's one list of screens supplies it.
using ScreenFactory = std::function<std::unique_ptr<Screen>(ScreenId, ScreenHost&)>;

// The game: the random source, the message boxes, the folder of the save file, the settings
// and the player's keys, the one window the screens are shown in, the screen flow, the input
// pipeline and the way to end the program. It owns what it is given and what it makes, and
// hands each part the narrow thing it needs.
class Game : public ScreenHost {
 public:
  // stage: the size of the largest screen, which the window is scaled to fit. settings: the
  // file the language, the window and the keys are kept in (read here for the keys).
  Game(Random& random, Dialogs& dialogs, std::filesystem::path folder, ScreenFactory screens,
       QSize stage, std::unique_ptr<Settings> settings, std::function<void()> onEnd);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // What a screen asks of the game.
  Random& random() override { return recordedRandom_; }
  Dialogs& dialogs() override { return recordedDialogs_; }
  Settings& settings() override { return *settings_; }
  std::filesystem::path savePath() const override;
  const std::optional<std::filesystem::path>& sampleCharacter() const override { return sample_; }
  void open(ScreenId id) override;
  void close(ScreenId id) override;
  // Ends the program at once: the window goes away, no save file is written (the window's
  // settings are).
  void endProgram() override;
  QWidget& stage() override;
  double scale() const override;
  void present(Screen& screen) override;
  bool keepsOldPages() const override;

  void setSampleCharacter(std::optional<std::filesystem::path> sample) {
    sample_ = std::move(sample);
  }
  Flow& flow() const { return *flow_; }
  GameWindow& window() const { return *window_; }
  // The player's keys and pad buttons (the key list changes them).
  KeyMap& keyMap() { return keyMap_; }
  // The gamepads, read through SDL.
  Gamepad& pad() const { return *pad_; }
  // The sound effects, at the volume the settings keep, off when they say so or when muted
  // is given (for this run only). The device and the pads open a moment after this call (the
  // game makes it once its first frame is drawn); for a recording they open at once and plays each
  // effect whole before the next.
  void startSound(bool muted, bool forRecording = false);
  SoundDevice* soundDevice() const { return sound_.get(); }
  bool soundMuted() const { return muted_; }
  int soundVolume() const;
  // Both are remembered in the settings.
  void toggleMute();
  void setSoundVolume(int percent);
  // Told of every effect the game asks for, muted or not (the driver prints them).
  void setSoundListener(std::function<void(Sound)> listener) {
    soundListener_ = std::move(listener);
  }
  // The spoken messages: every announcement goes to them (they speak only while on). The
  // engine that speaks is allowed from here on (the game's start; the driver never calls
  // it); forThisRun turns them on for this run without changing the settings (--speak).
  Speech& speech() const { return *speech_; }
  void startSpeech(bool forThisRun);
  // Where F12's pictures go (the player's pictures folder unless told otherwise).
  void setScreenshotFolder(const QString& folder) { screenshotFolder_ = folder; }

  // Takes the save folder for this run, before the first screen opens. When another running
  // game holds it, the player is told and the program ends without writing anything; false
  // then. Also clears temporary files an interrupted save left behind.
  bool claimSaveFolder();

  // Keeps what the player does from now on, with the draws and the boxes' answers (none:
  // nothing is kept). The recorder must outlive the game or be taken back first.
  void setRecorder(Recorder* recorder);

  bool ended() const { return ended_; }
  // The player closed the window: the program ends, after a question when the screen on
  // top holds progress the save file does not; answered no, the game goes on.
  void closeByPlayer();

 private:
  RecordedRandom recordedRandom_;
  RecordedDialogs recordedDialogs_;
  std::filesystem::path folder_;
  std::optional<std::filesystem::path> sample_;
  std::unique_ptr<Settings> settings_;
  KeyMap keyMap_;
  QString screenshotFolder_;
  std::function<void()> onEnd_;
  // Declared before the flow: the screens, children of the window, go first.
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<Flow> flow_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<KeyRouter> router_;
  std::unique_ptr<Gamepad> pad_;
  std::unique_ptr<SoundDevice> sound_;
  bool muted_ = false;
  std::function<void(Sound)> soundListener_;
  std::unique_ptr<Speech> speech_;
  int speechHandle_ = 0;            // its place among the announcements' listeners
  FocusMark* focusMark_ = nullptr;  // owned by the window
  std::unique_ptr<SaveFolderLock> lock_;
  Recorder* recorder_ = nullptr;
  bool ended_ = false;
};

}  // namespace kaldren::ui
