#pragma once

#include <QString>

class QWidget;

namespace kaldren::ui {

// Message boxes: OK-only information and Yes/No questions. The game shows modal boxes;
// the driver and tests answer from a script and record the texts.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void inform(const QString& text) = 0;
  virtual bool askYesNo(const QString& text) = 0;
};

// Modal QMessageBox with the application's title, over the window that is active.
class MessageBoxDialogs : public Dialogs {
 public:
  void inform(const QString& text) override;
  bool askYesNo(const QString& text) override;
};

}  // namespace kaldren::ui
