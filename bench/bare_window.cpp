// The start benchmark's baselines: a bare Qt window of the size given, which paints itself
// once, prints when that first frame was drawn as the game does, and ends; with "text", the
// paint also sets one line of Japanese in the forms' face, so the window pays for finding and
// loading a font as the game's title does.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "app/first_frame.h"

namespace {

class Window : public QWidget {
 public:
  bool text = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(7, 6, 11));
    if (text) {
      painter.setPen(QColor(244, 230, 176));
      painter.setFont(QFont(QStringLiteral("IPAMincho"), 36));
      painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("星砂の門"));
    }
    if (!quitting_) {
      quitting_ = true;
      kaldren::app::endAfterThisFrame();
    }
  }

 private:
  bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  window.text = argc > 3 && std::strcmp(argv[3], "text") == 0;
  window.resize(argc > 2 ? std::atoi(argv[1]) : 900, argc > 2 ? std::atoi(argv[2]) : 580);
  window.show();
  return app.exec();
}
