#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "ui/shell/actions.h"

namespace kaldren::ui {

// Gamepads, through SDL's game-controller API alone (the window stays Qt's). SDL's events
// are read from a timer on the Qt event loop: slowly while no pad is connected (to notice
// one), about sixty times a second while one is. Each button pressed goes to the input sink
// (which makes it an action, as it does a key); the left stick pushes the d-pad's buttons.
// A held d-pad button is handed on again as repeating, like a held cursor key. Pads come and
// go at any time, with a note on the window. When SDL cannot start its game-controller part
// the game goes on without pads, saying nothing.
class Gamepad : public QObject {
 public:
  // window and scale: where the notes show, and how large.
  Gamepad(InputSink& sink, QWidget& window, std::function<double()> scale);
  ~Gamepad() override;

  // Loads SDL and starts its game-controller part, once; the game does it with its sound, a
  // moment after its first frame (which does not wait for SDL), a test may do it at once.
  void start();
  bool available() const { return available_; }
  int connected() const { return static_cast<int>(pads_.size()); }
  // How the pad last plugged in or pressed prints its buttons (Xbox's way before any).
  PadStyle style() const { return style_; }
  // Reads what SDL has now (the timer calls it too).
  void poll();

  // How long after the sound is asked for the pads are first looked for.
  static constexpr int kStartDelayMs = 300;
  // How long a held direction waits before it repeats, and then how often.
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 120;

 private:
  void added(int deviceIndex);
  void removed(int instance);
  void pressed(PadButton button);
  void released(PadButton button);
  void stick(int instance, int axis, int value);
  void repeatHeld();
  void schedule();
  void note(const QString& text);

  InputSink& sink_;
  QWidget& window_;
  std::function<double()> scale_;
  bool started_ = false;
  bool available_ = false;
  PadStyle style_ = PadStyle::Xbox;
  QTimer timer_;
  QHash<int, void*> pads_;  // SDL's instance id to its SDL_GameController
  // The direction held down, on the d-pad or the stick, and when it next repeats.
  std::optional<PadButton> held_;
  QElapsedTimer heldFor_;
  qint64 nextRepeat_ = 0;
  // Where each pad's left stick points now, as a d-pad button.
  QHash<int, std::optional<PadButton>> stickAt_;
  QHash<int, int> stickX_, stickY_;
};

}  // namespace kaldren::ui
