#include "ui/dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

#include "ui/game_style.h"
#include "ui/game_window.h"
#include "ui/pictures.h"

namespace kaldren::ui {
namespace {

// Runs a box over the game window. Qt centres a dialog over its parent and keeps it on the
// parent's display.
QAbstractButton* runBox(
    GameWindow* window, const QString& text, const char* picture,
    const std::initializer_list<std::pair<QString, QMessageBox::ButtonRole>>& buttons) {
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
  QAbstractButton* first = nullptr;
  for (const auto& [caption, role] : buttons) {
    QPushButton* button = box.addButton(caption, role);
    button->setFont(dialogFont(scale));
    button->setMinimumSize(metrics.horizontalAdvance(caption) + 3 * metrics.height(),
                           metrics.height() * 2);
    if (!first) {
      first = button;
      box.setDefaultButton(button);
    }
    box.setEscapeButton(button);  // the last one: いいえ, or the only OK
  }
  box.exec();
  return box.clickedButton() ? box.clickedButton() : box.escapeButton();
}

}  // namespace

void MessageBoxDialogs::inform(const QString& text) {
  runBox(window_, text, "お知らせ", {{QStringLiteral("OK"), QMessageBox::AcceptRole}});
}

bool MessageBoxDialogs::askYesNo(const QString& text) {
  QAbstractButton* answer = runBox(window_, text, "問い",
                                   {{QStringLiteral("はい"), QMessageBox::YesRole},
                                    {QStringLiteral("いいえ"), QMessageBox::NoRole}});
  return answer && answer->text() == QStringLiteral("はい");
}

}  // namespace kaldren::ui
