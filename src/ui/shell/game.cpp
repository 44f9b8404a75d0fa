#include "ui/shell/game.h"

#include <QTimer>

#include "core/save_file.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/focus_caption.h"
#include "ui/kit/focus_mark.h"
#include "ui/kit/settings.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/flow.h"
#include "ui/shell/game_window.h"
#include "ui/shell/gamepad.h"
#include "ui/shell/input.h"
#include "ui/shell/key_list.h"
#include "ui/shell/key_router.h"
#include "ui/shell/screenshot_key.h"
#include "ui/shell/sound_device.h"
#include "ui/shell/speech.h"

namespace kaldren::ui {

Game::Game(Random& random, Dialogs& dialogs, std::filesystem::path folder, ScreenFactory screens,
           QSize stage, std::unique_ptr<Settings> settings, std::function<void()> onEnd)
    : recordedRandom_(random),
      recordedDialogs_(dialogs),
      folder_(std::move(folder)),
      settings_(std::move(settings)),
      keyMap_(KeyMap::fromSettings(*settings_)),
      screenshotFolder_(defaultScreenshotFolder()),
      onEnd_(std::move(onEnd)),
      window_(std::make_unique<GameWindow>(stage)),
      flow_(std::make_unique<Flow>(
          [this, screens = std::move(screens)](ScreenId id) { return screens(id, *this); })),
      input_(std::make_unique<Input>(*flow_, *window_, keyMap_)),
      router_(std::make_unique<KeyRouter>(*window_, *input_)),
      pad_(std::make_unique<Gamepad>(*input_, *window_, [this] { return window_->scale(); })),
      speech_(std::make_unique<Speech>(*settings_)),
      focusMark_(new FocusMark(window_.get(), [this] { return window_->scale(); })) {
  // Owned by the window, like the focus mark.
  auto* caption = new FocusCaption(window_.get(), [this] { return window_->scale(); });
  input_->setOnKeysOrPad([caption] { caption->keysInUse(); });
  input_->setWindowAction(Action::FullScreen, [this] { window_->toggleFullScreen(); });
  input_->setWindowAction(Action::Screenshot, [this] {
    takeScreenshot(window_.get(), window_->scale(), screenshotFolder_);
  });
  input_->setWindowAction(Action::KeyList, [this] {
    showKeyList(*window_, window_->scale(), keyMap_, *settings_, pad_->style());
  });
  input_->setWindowAction(Action::Mute, [this] { toggleMute(); });
  window_->setActions(input_.get(), &keyMap_);
  window_->setSoundControls([this] { return soundVolume(); }, [this] { return muted_; },
                            [this](int percent) { setSoundVolume(percent); });
  muted_ = settings_->soundMuted();
  setSoundPlayer([this](Sound sound) {
    if (soundListener_)
      soundListener_(sound);
    if (sound_ && !muted_)
      sound_->play(sound);
  });
  speechHandle_ = addAnnouncementListener(
      [this](const QString& text, bool interrupt) { speech_->say(text, interrupt); });
  window_->setSpeech(speech_.get());
  QObject::connect(window_.get(), &GameWindow::closeRequested, window_.get(),
                   [this] { closeByPlayer(); });
}

Game::~Game() {
  removeAnnouncementListener(speechHandle_);
  window_->setSpeech(nullptr);
  setSoundPlayer(nullptr);
  // The sound first: its thread may still be starting SDL's audio, which must be done before
  // the pads' part of SDL stops.
  sound_.reset();
  // Keys and pad buttons stop becoming actions before the screens go.
  pad_.reset();
  router_.reset();
  input_->stop();
  window_->setActions(nullptr, nullptr);
  window_->setSoundControls(nullptr, nullptr, nullptr);
}

void Game::startSound(bool muted, bool forRecording) {
  if (sound_)
    return;
  muted_ = muted_ || muted;
  sound_ = std::make_unique<SoundDevice>(settings_->soundVolume(), forRecording);
  const auto start = [this] {
    // The pads' part of SDL first: SDL's parts must not start on two threads at once.
    pad_->start();
    sound_->start();
  };
  if (forRecording)
    start();
  else
    QTimer::singleShot(Gamepad::kStartDelayMs, window_.get(), start);
}

void Game::startSpeech(bool forThisRun) {
  if (forThisRun)
    speech_->turnOnForThisRun();
  speech_->allowEngine();
}

int Game::soundVolume() const {
  return settings_->soundVolume();
}

void Game::toggleMute() {
  muted_ = !muted_;
  settings_->setSoundMuted(muted_);
  if (!sound_)
    return;
  if (muted_) {
    sound_->silence();
  } else {
    // The player hears at once that the sound is back, and how loud.
    playSound(Sound::Press);
  }
}

void Game::setSoundVolume(int percent) {
  settings_->setSoundVolume(percent);
  if (!sound_)
    return;
  sound_->setVolume(settings_->soundVolume());
  if (!muted_)
    playSound(Sound::Press);
}

std::filesystem::path Game::savePath() const {
  return folder_ / kSaveFileName;
}

void Game::open(ScreenId id) {
  flow_->open(id);
}

void Game::close(ScreenId id) {
  flow_->close(id);
}

QWidget& Game::stage() {
  return *window_;
}

double Game::scale() const {
  return window_->scale();
}

void Game::present(Screen& screen) {
  window_->present(&screen);
}

bool Game::keepsOldPages() const {
  return flow_->buildsAhead();
}

bool Game::claimSaveFolder() {
  lock_ = std::make_unique<SaveFolderLock>(savePath());
  auto refuse = [this](const QString& message) {
    lock_.reset();
    // A game that does not play leaves every file as it found it, its settings included.
    settings_->stopWriting();
    dialogs().inform(message);
    endProgram();
    return false;
  };
  switch (lock_->state()) {
    case SaveFolderLock::State::Held:
      break;
    case SaveFolderLock::State::HeldElsewhere:
      return refuse(QCoreApplication::translate("Game", kFolderInUseMessage)
                        .arg(QString::fromStdString(saveFileLabel(savePath()))));
    case SaveFolderLock::State::Refused:
      return refuse(QString::fromStdString(lock_->problem()));
    case SaveFolderLock::State::NoLocking:
      // Some network mounts take no locks at all. Refusing would shut such a player out of
      // every folder there, the per-user one included; a second game is only a risk when the
      // player starts one, so the player is told and decides.
      if (!dialogs().askYesNo(QCoreApplication::translate("Game", kNoLockingQuestion)
                                  .arg(QString::fromStdString(lock_->problem())),
                              YesNoDefault::No)) {
        lock_.reset();
        settings_->stopWriting();
        endProgram();
        return false;
      }
      break;
    case SaveFolderLock::State::ReadOnly:
      // Deliberate: a read-only folder is still played from; no save can be written there
      // either, so two games cannot overwrite each other.
      break;
  }
  removeLeftoverTempFiles(savePath());
  return true;
}

void Game::setRecorder(Recorder* recorder) {
  recorder_ = recorder;
  recordedRandom_.setRecorder(recorder);
  recordedDialogs_.setRecorder(recorder);
  input_->setRecorder(recorder);
  if (router_)
    router_->setRecorder(recorder);
  if (recorder)
    recorder->setPadStyle([this] { return pad_ ? pad_->style() : PadStyle::Xbox; });
}

void Game::endProgram() {
  if (ended_)
    return;
  ended_ = true;
  input_->stop();
  window_->rememberSettings();
  flow_->stop();
  window_->hide();
  if (onEnd_)
    onEnd_();
}

void Game::closeByPlayer() {
  if (ended_)
    return;
  if (recorder_)
    recorder_->closing();
  Screen* screen = flow_->active();
  if (screen && screen->hasUnsavedProgress() &&
      !dialogs().askYesNo(QCoreApplication::translate("Game", kQuitWithoutSavingQuestion),
                          YesNoDefault::No)) {
    return;
  }
  endProgram();
}

}  // namespace kaldren::ui
