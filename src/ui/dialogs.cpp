#include "ui/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>
#include <vector>

#include "ui/game_style.h"
#include "ui/game_window.h"
#include "ui/pictures.h"

namespace kaldren::ui {
namespace {

// Runs a box over the game window. Qt centres a dialog over its parent and keeps it on the
// parent's display.
// Returns the index of the button pressed; closing the box counts as the last button.
int runBox(GameWindow* window, const QString& text, const char* picture,
           const std::vector<std::pair<QString, QMessageBox::ButtonRole>>& buttons,
           std::size_t defaultButton = 0) {
  QWidget* parent = window ? static_cast<QWidget*>(window) : QApplication::activeWindow();
  const double scale = window ? window->scale() : 1.0;
  QMessageBox box(parent);
  box.setWindowTitle(QApplication::applicationName());
  box.setText(text);
  box.setPalette(dialogPalette());
  box.setFont(dialogFont(scale));
  const int icon = static_cast<int>(std::lround(48 * scale));
  QPixmap crest = picturePixmap(QString::fromUtf8(picture), QSize(icon, icon),
                                parent ? parent->devicePixelRatioF() : 1.0);
  box.setIconPixmap(crest);
  // Room around the words and the buttons grows with the game, like the text does.
  const QFontMetrics metrics(dialogFont(scale));
  const int margin = static_cast<int>(std::lround(16 * scale));
  if (box.layout())
    box.layout()->setContentsMargins(margin, margin, margin, margin);
  QList<QAbstractButton*> added;
  for (const auto& [caption, role] : buttons) {
    QPushButton* button = box.addButton(caption, role);
    added.append(button);
    button->setFont(dialogFont(scale));
    button->setMinimumSize(metrics.horizontalAdvance(caption) + 3 * metrics.height(),
                           metrics.height() * 2);
    if (static_cast<std::size_t>(added.size()) == defaultButton + 1)
      box.setDefaultButton(button);
    box.setEscapeButton(button);  // the last one: いいえ, やめる, or the only OK
  }
  box.exec();
  const qsizetype pressed = added.indexOf(box.clickedButton());
  return static_cast<int>(pressed >= 0 ? pressed : added.size() - 1);
}

}  // namespace

void MessageBoxDialogs::inform(const QString& text) {
  runBox(window_, text, "お知らせ",
         {{QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole}});
}

bool MessageBoxDialogs::askYesNo(const QString& text, YesNoDefault preferred) {
  return runBox(window_, text, "問い",
                {{QCoreApplication::translate("Dialogs", "はい"), QMessageBox::YesRole},
                 {QCoreApplication::translate("Dialogs", "いいえ"), QMessageBox::NoRole}},
                preferred == YesNoDefault::Yes ? 0 : 1) == 0;
}

int MessageBoxDialogs::choose(const QString& text, const QStringList& buttons) {
  std::vector<std::pair<QString, QMessageBox::ButtonRole>> roles;
  for (const QString& label : buttons)
    roles.emplace_back(label, QMessageBox::AcceptRole);
  return runBox(window_, text, "問い", roles);
}

QString MessageBoxDialogs::chooseFile(const QString& caption) {
  QWidget* parent = window_ ? static_cast<QWidget*>(window_) : QApplication::activeWindow();
  return QFileDialog::getOpenFileName(parent, caption);
}

}  // namespace kaldren::ui
