#include "ui/application.h"

#include <QApplication>

#include "ui/fonts.h"

namespace kaldren::ui {

void setUpApplication() {
  QApplication::setApplicationName(QStringLiteral("KALDREN"));
  QApplication::setQuitOnLastWindowClosed(false);
  installFontSubstitutions();
}

}  // namespace kaldren::ui
