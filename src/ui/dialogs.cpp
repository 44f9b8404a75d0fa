#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kaldren::ui {

void MessageBoxDialogs::inform(const QString& text) {
  QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
}

bool MessageBoxDialogs::askYesNo(const QString& text) {
  return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int MessageBoxDialogs::choose(const QString& text, const QStringList& buttons) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                  QMessageBox::NoButton, QApplication::activeWindow());
  QList<QAbstractButton*> added;
  for (const QString& label : buttons)
    added.append(box.addButton(label, QMessageBox::AcceptRole));
  box.exec();
  return static_cast<int>(added.indexOf(box.clickedButton()));
}

QString MessageBoxDialogs::chooseFile(const QString& caption) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption);
}

}  // namespace kaldren::ui
