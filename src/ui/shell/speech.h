#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QThread;

namespace kaldren::ui {

class Settings;
class SpeechEngine;

// The game's own voice: the announcements spoken through speech-dispatcher, for a player
// who runs no screen reader. Off unless the player turns it on; on, rate and volume are kept
// in the settings.
//
// The speaking itself happens on a thread of its own, made with the first line spoken: a
// game that never speaks loads no speech engine, and a daemon slow to answer (or started on
// demand) never holds up a key. Without a daemon the lines are dropped, with one line on
// the standard error.
class Speech {
 public:
  explicit Speech(Settings& settings);
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  // The steps the window's menu offers.
  static constexpr int kRates[] = {-50, 0, 50, 100};
  static constexpr int kVolumes[] = {100, 80, 60, 40, 20};

  bool on() const { return on_; }
  // Remembered in the settings. Turned off, what is being spoken stops.
  void setOn(bool on);
  // On for this run only, the settings left as they are (--speak).
  void turnOnForThisRun() { on_ = true; }
  int rate() const;
  void setRate(int percent);
  int volume() const;
  void setVolume(int percent);

  // Lets say() reach speech-dispatcher from now on; without it (the driver, the tests) the
  // lines are only told to the listener.
  void allowEngine() { engineAllowed_ = true; }
  bool engineMade() const { return thread_ != nullptr; }

  // The one way a text reaches the voice, while speech is on: interrupt (a new turn or
  // screen) stops the line being spoken and drops those waiting from earlier moments;
  // otherwise the text waits for the lines before it.
  void say(const QString& text, bool interrupt);

  // Told of every line say() passes on (the driver prints them).
  void setListener(std::function<void(const QString& text, bool interrupt)> listener) {
    listener_ = std::move(listener);
  }

 private:
  void makeEngine();
  void sendMoment();
  void stopSpeaking();

  Settings& settings_;
  bool on_;
  bool engineAllowed_ = false;
  std::function<void(const QString&, bool)> listener_;
  QTimer moment_;  // runs while the texts of one moment gather
  QStringList momentTexts_;
  bool momentCuts_ = false;
  QThread* thread_ = nullptr;
  SpeechEngine* engine_ = nullptr;  // lives on thread_
};

}  // namespace kaldren::ui
