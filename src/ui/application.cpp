#include "ui/application.h"

#include <QApplication>
#include <QIcon>

#include "ui/fonts.h"
#include "ui/game_style.h"
#include "ui/identity.h"
#include "ui/input_guard.h"
#include "ui/screenshot_key.h"

namespace kaldren::ui {

void setUpApplication() {
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QString::fromUtf8(kWindowIcon)));
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
  installFontSubstitutions();
  installInputGuard();
  installScreenshotKey();
  QApplication::setStyle(new GameStyle);
}

}  // namespace kaldren::ui
