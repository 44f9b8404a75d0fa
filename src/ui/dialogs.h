#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kaldren::ui {

class GameWindow;

// The answer Return gives to a question: keeping on playing is the safe one wherever an
// answer would lose progress.
enum class YesNoDefault { Yes, No };

// Message boxes: OK-only information and Yes/No questions. The game shows modal boxes;
// the driver and tests answer from a script and record the texts.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void inform(const QString& text) = 0;
  virtual bool askYesNo(const QString& text, YesNoDefault preferred = YesNoDefault::Yes) = 0;
  // A question with its own buttons; the index of the one pressed, or -1 when the box was
  // closed without one.
  virtual int choose(const QString& text, const QStringList& buttons) = 0;
  // A file chosen to open, or an empty text when the player cancelled.
  virtual QString chooseFile(const QString& caption) = 0;
};

// Modal message boxes in the game's colours and at its scale, with the application's title,
// centred over the game window and kept on its display. Questions answer はい or いいえ.
class MessageBoxDialogs : public Dialogs {
 public:
  // The window the boxes open over (none: over whatever window is active).
  void setWindow(GameWindow* window) { window_ = window; }

  void inform(const QString& text) override;
  bool askYesNo(const QString& text, YesNoDefault preferred = YesNoDefault::Yes) override;
  int choose(const QString& text, const QStringList& buttons) override;
  QString chooseFile(const QString& caption) override;

 private:
  GameWindow* window_ = nullptr;
};

}  // namespace kaldren::ui
