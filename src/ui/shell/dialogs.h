#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QFileDialog;
class QWidget;

namespace kaldren::ui {

// The answer Return gives to a question: keeping on playing is the safe one wherever an
// answer would lose progress.
enum class YesNoDefault { Yes, No };

// Message boxes: OK-only information and Yes/No questions. The game shows modal boxes;
// the driver and tests answer from a script and record the texts.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void inform(const QString& text) = 0;
  // A problem the player should know of (a save file that cannot be read or does not
  // match): the same OK box under a warning crest. A script records it like any other box.
  virtual void warn(const QString& text) { inform(text); }
  virtual bool askYesNo(const QString& text, YesNoDefault preferred = YesNoDefault::Yes) = 0;
  // A question with its own buttons; the index of the one pressed, or -1 when the box was
  // closed without one.
  virtual int choose(const QString& text, const QStringList& buttons) = 0;
  // A file chosen to open, or an empty text when the player cancelled.
  virtual QString chooseFile(const QString& caption) = 0;
};

// Modal message boxes in the game's colours and at its scale, with the application's title,
// centred over the game window and kept on its display. Questions answer はい or いいえ.
// They are dialogs to the window manager: a title and a close button, nothing to minimise.
class MessageBoxDialogs : public Dialogs {
 public:
  // The window the boxes open over (none: over whatever window is active), and its scale
  // now, which the boxes are drawn at.
  void setWindow(QWidget* window, std::function<double()> scale) {
    window_ = window;
    scale_ = std::move(scale);
  }

  void inform(const QString& text) override;
  void warn(const QString& text) override;
  bool askYesNo(const QString& text, YesNoDefault preferred = YesNoDefault::Yes) override;
  int choose(const QString& text, const QStringList& buttons) override;
  QString chooseFile(const QString& caption) override;

 private:
  double scale() const;

  QWidget* window_ = nullptr;
  std::function<double()> scale_;
};

// The window flags of every box the game opens over its window.
Qt::WindowFlags dialogWindowFlags();
// Makes box (made, not shown yet) one of the game's boxes: a dialog to the window manager
// with nothing to minimise or maximise, and the game's focus ring on its chosen control,
// at scale.
void makeBox(QWidget* box, double scale);

// The import dialog: Qt's own file dialog (the same in every desktop, in the game's words
// and colours), opening in the home folder and offering qz_data files first.
void prepareImportDialog(QFileDialog& dialog, double scale);

}  // namespace kaldren::ui
