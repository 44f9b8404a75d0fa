#pragma once

#include <QHash>
#include <QObject>

#include "ui/shell/actions.h"

class QWidget;
class QKeyEvent;

namespace kaldren::ui {

class Recorder;

// The one place keys are read. Every key pressed in the game window goes to the input sink,
// marked when it is a held key repeating; widgets never see a key of their own. Clicks in
// the window are told to the sink after their own handler. Message boxes keep their own
// keys, without auto-repeat.
class KeyRouter : public QObject {
 public:
  KeyRouter(QWidget& window, InputSink& sink);
  ~KeyRouter() override;
  // Told of every left button's release in the game window (none: nothing is kept).
  void setRecorder(Recorder* recorder) { recorder_ = recorder; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool inGameWindow(QWidget* widget) const;
  // Whether a press is the keyboard repeating a held key: the event's own flag, or X's
  // release-and-press pair that reached Qt apart. Never whether the key's release was seen:
  // with a screen reader running, presses and releases pass through it and may arrive late,
  // out of step or not at all.
  bool repeats(const QKeyEvent* event);
  void released(const QKeyEvent* event);

  QWidget& window_;
  InputSink& sink_;
  Recorder* recorder_ = nullptr;
  // When each key on the keyboard was last let go (see physicalKey in the source).
  QHash<quint32, quint64> releasedAt_;
  bool repeatPairsFromX_;
  const QKeyEvent* lastPress_ = nullptr;
  quint64 lastPressTime_ = 0;
  bool lastPressRepeat_ = false;
  bool lastRepeats_ = false;
};

}  // namespace kaldren::ui
