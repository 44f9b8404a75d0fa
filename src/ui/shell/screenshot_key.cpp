#include "ui/shell/screenshot_key.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "core/durable_file.h"
#include "ui/kit/game_style.h"
#include "ui/kit/scaling.h"

namespace kaldren::ui {
QString defaultScreenshotFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
         QStringLiteral("/KALDREN");
}

QString saveScreenshot(QWidget* window, const QString& folder) {
  if (!QDir().mkpath(folder))
    return {};
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !window->grab().save(&buffer, "PNG"))
    return {};
  const std::string bytes = png.toStdString();
  // A name per second, and a number after it when one second holds more. A picture is made
  // whole under a name nothing has, so none replaces another, even one taken a moment ago by
  // a second game.
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  constexpr int kNamesPerSecond = 1000;
  for (int n = 1; n <= kNamesPerSecond; ++n) {
    const QString path = n == 1 ? folder + QStringLiteral("/kaldren-%1.png").arg(stamp)
                                : folder + QStringLiteral("/kaldren-%1-%2.png").arg(stamp).arg(n);
    // Pictures are for showing others: the permissions any new picture gets.
    const FileError error =
        createFile(QFile::encodeName(path).toStdString(), path.toStdString(), bytes, 0666);
    if (!error)
      return path;
    if (!error.taken)
      return {};
  }
  return {};
}

void showWindowNote(QWidget* window, const QString& text, double scale) {
  // As large as the window's screens are.
  auto* note = new QLabel(text, window);
  note->setAttribute(Qt::WA_TransparentForMouseEvents);
  note->setFocusPolicy(Qt::NoFocus);
  note->setWordWrap(true);
  note->setFont(dialogFont(scale));
  note->setStyleSheet(scaledStyleSheet(
      QStringLiteral("QLabel { background: rgba(20, 16, 40, 220); color: rgb(240, 220, 150);"
                     " border: 2px solid rgb(200, 160, 60); border-radius: 6px; padding: 6px; }"),
      scale));
  const int margin = topLevelLength(10, scale);
  note->setFixedWidth(qMin(window->width() - 2 * margin, topLevelLength(460, scale)));
  note->adjustSize();
  note->move(margin, margin);
  note->show();
  note->raise();
  QTimer::singleShot(3000, note, &QObject::deleteLater);
}

void takeScreenshot(QWidget* window, double scale, const QString& folder) {
  const QString path = saveScreenshot(window, folder);
  showWindowNote(
      window,
      path.isEmpty()
          ? QCoreApplication::translate("Screenshot", "画面を保存できませんでした: %1").arg(folder)
          : QCoreApplication::translate("Screenshot", "画面を保存しました: %1")
                .arg(QDir::toNativeSeparators(path)),
      scale);
}

}  // namespace kaldren::ui
