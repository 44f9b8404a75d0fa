#include "ui/application.h"

#include <QApplication>

#include "ui/fonts.h"
#include "ui/input_guard.h"

namespace kaldren::ui {

void setUpApplication() {
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setQuitOnLastWindowClosed(false);
  installFontSubstitutions();
  installInputGuard();
}

}  // namespace kaldren::ui
