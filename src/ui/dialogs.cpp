#include "ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace kaldren::ui {

void MessageBoxDialogs::inform(const QString& text) {
  QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
}

bool MessageBoxDialogs::askYesNo(const QString& text) {
  return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace kaldren::ui
