#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include "ui/actions.h"

class QWidget;
class QKeyEvent;

namespace kaldren::ui {

class Game;

// The one place keys are read. Every key pressed in the game window becomes an action of
// the key map and goes to the window (full screen, the key list, a picture of the window)
// or to the screen on top; widgets never see a key of their own. An auto-repeated press
// presses nothing: one press, one action (only a held cursor key repeats its step or move).
// Message boxes keep their own keys, without auto-repeat.
class KeyRouter : public QObject {
 public:
  explicit KeyRouter(Game& game);
  ~KeyRouter() override;

  // Acts as though a key of the action had been pressed in the game window (the pad).
  void perform(Action action, bool repeated = false);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool inGameWindow(QWidget* widget) const;
  void keyPress(QKeyEvent* event);
  // A press of a key that is still down is the keyboard repeating a held key, whether or
  // not the window system marks it so.
  bool repeats(const QKeyEvent* event);
  void released(const QKeyEvent* event);
  // After a click the control a keyboard player needs next takes the focus where the
  // clicked one went away.
  void afterClick(QWidget* clicked);

  Game& game_;
  QSet<int> down_;
  QHash<int, quint64> releasedAt_;
  bool repeatPairsFromX_;
  const QKeyEvent* lastPress_ = nullptr;
  quint64 lastPressTime_ = 0;
  bool lastPressRepeat_ = false;
  bool lastRepeats_ = false;
};

}  // namespace kaldren::ui
