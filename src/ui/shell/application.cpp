#include "ui/shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>

#include "ui/kit/accessibility.h"
#include "ui/kit/fonts.h"
#include "ui/kit/game_style.h"
#include "ui/kit/input_guard.h"
#include "ui/shell/identity.h"

namespace kaldren::ui {

namespace {
constexpr int kIconDelayMs = 400;
}  // namespace

void setUpApplication() {
  // A file-size limit then fails the write (EFBIG), which the save reports like a full disk,
  // instead of killing the game mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The icon is drawn from its SVG at every size the window manager asks for: that waits
  // until the first frame is out.
  QTimer::singleShot(kIconDelayMs, qApp,
                     [] { QApplication::setWindowIcon(QIcon(QString::fromUtf8(kWindowIcon))); });
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
  installFontSubstitutions();
  installInputGuard();
  installAccessibility();
  QApplication::setStyle(new GameStyle);
}

}  // namespace kaldren::ui
