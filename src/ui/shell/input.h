#pragma once

#include <QHash>
#include <QObject>
#include <functional>

#include "ui/shell/actions.h"

class QWidget;

namespace kaldren::ui {

class Flow;
class Recorder;

// The game's one input pipeline. Keys and pad buttons become actions here, through the
// player's key map. An action goes to the screen on top first; one it has no use for goes to
// the window's own actions (full screen, the key list, a picture of the window); one nobody
// uses is a key the screen hears as asking for nothing (the dungeon's hint). Over a box (a
// question, the key list) a pad button presses the box's own buttons, and a button the key
// list waits for is the key list's.
class Input : public QObject, public ActionSink, public InputSink {
 public:
  Input(Flow& flow, QWidget& window, const KeyMap& keys);

  // What a window action does.
  void setWindowAction(Action action, std::function<void()> run);
  // Told of every key and pad button the game takes, before it acts.
  void setOnKeysOrPad(std::function<void()> told) { keysOrPad_ = std::move(told); }
  // The program is ending: nothing acts any more.
  void stop() { stopped_ = true; }
  // Told of every key and pad button that reaches the game (none: nothing is kept).
  void setRecorder(Recorder* recorder) { recorder_ = recorder; }

  void perform(Action action, bool repeated = false) override;
  void key(QKeyCombination key, bool repeated) override;
  void padButton(PadButton button, bool repeated) override;
  void clicked(QWidget* control) override;

 private:
  void pressInBox(QWidget* box, Action action);

  Flow& flow_;
  QWidget& window_;
  const KeyMap& keys_;
  QHash<Action, std::function<void()>> windowActions_;
  std::function<void()> keysOrPad_;
  bool stopped_ = false;
  Recorder* recorder_ = nullptr;
};

}  // namespace kaldren::ui
