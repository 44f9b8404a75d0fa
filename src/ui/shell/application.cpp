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

// Sets the window icon a moment after the first window's first paint. Timed from the start
// instead, a machine slow enough to draw its first frame after that moment loaded the SVG
// icon engine and drew the icon before the title.
class IconAfterFirstPaint : public QObject {
 public:
  IconAfterFirstPaint() : QObject(qApp) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(kIconDelayMs, qApp, [] {
        QApplication::setWindowIcon(QIcon(QString::fromUtf8(kWindowIcon)));
      });
      deleteLater();
    }
    return false;
  }
};
}  // namespace

void setUpApplication() {
  // A file-size limit then fails the write (EFBIG), which the save reports like a full disk,
  // instead of killing the game mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The icon is drawn from its SVG at every size the window manager asks for: that waits
  // until the first frame is out.
  new IconAfterFirstPaint;
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
  installFontSubstitutions();
  installInputGuard();
  installAccessibility();
  QApplication::setStyle(new GameStyle);
}

}  // namespace kaldren::ui
