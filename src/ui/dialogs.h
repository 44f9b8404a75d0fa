#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kaldren::ui {

// Message boxes: OK-only information and Yes/No questions. The game shows modal boxes;
// the driver and tests answer from a script and record the texts.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void inform(const QString& text) = 0;
  virtual bool askYesNo(const QString& text) = 0;
  // A question with its own buttons; the index of the one pressed, or -1 when the box was
  // closed without one.
  virtual int choose(const QString& text, const QStringList& buttons) = 0;
  // A file chosen to open, or an empty text when the player cancelled.
  virtual QString chooseFile(const QString& caption) = 0;
};

// Modal QMessageBox with the application's title, over the window that is active.
class MessageBoxDialogs : public Dialogs {
 public:
  void inform(const QString& text) override;
  bool askYesNo(const QString& text) override;
  int choose(const QString& text, const QStringList& buttons) override;
  QString chooseFile(const QString& caption) override;
};

}  // namespace kaldren::ui
