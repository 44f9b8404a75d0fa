#include "ui/shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <utility>

#include "ui/kit/accessibility.h"
#include "ui/kit/fonts.h"
#include "ui/kit/game_style.h"
#include "ui/kit/input_guard.h"
#include "ui/shell/identity.h"

namespace kaldren::ui {

namespace {
constexpr int kIconDelayMs = 400;

class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QObject* watched, std::function<void()> work)
      : QObject(watched), watched_(watched), work_(std::move(work)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      watched_->removeEventFilter(this);
      const std::function<void()> work = std::move(work_);
      deleteLater();
      work();
    }
    return false;
  }

 private:
  QObject* watched_;
  std::function<void()> work_;
};
}  // namespace

void afterFirstPaint(QObject* watched, std::function<void()> work) {
  new AfterFirstPaint(watched, std::move(work));
}

void setUpApplication() {
  // A file-size limit then fails the write (EFBIG), which the save reports like a full disk,
  // instead of killing the game mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The icon is drawn from its SVG at every size the window manager asks for: that waits
  // until the first frame is out. Timed from the start instead, a machine slow enough to draw
  // its first frame after that moment loaded the SVG icon engine before drawing the title.
  afterFirstPaint(qApp, [] {
    QTimer::singleShot(kIconDelayMs, qApp,
                       [] { QApplication::setWindowIcon(QIcon(QString::fromUtf8(kWindowIcon))); });
  });
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
  installFontSubstitutions();
  installInputGuard();
  installAccessibility();
  QApplication::setStyle(new GameStyle);
}

}  // namespace kaldren::ui
