#include "ui/kit/focus_mark.h"

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <utility>

#include "ui/kit/focus_chooser.h"

namespace kaldren::ui {
namespace {

const QColor kDarkRing(12, 8, 20);
const QColor kLightRing(255, 248, 214);

bool marksControl(const QWidget* focus) {
  // Controls only: a page or a screen holding the focus (nothing chosen) shows no mark.
  return focus && isTabStop(focus) && focus->isVisible() && focus->parentWidget() &&
         !focus->isWindow();
}

}  // namespace

FocusMark::FocusMark(QWidget* window, std::function<double()> scale)
    : QWidget(window), window_(window), scale_(std::move(scale)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("focusMark"));
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

int FocusMark::ringWidth(double scale) {
  return std::max(2, static_cast<int>(std::lround(2 * scale)));
}

void FocusMark::follow(QWidget* focus) {
  for (const QPointer<QWidget>& watched : watched_) {
    if (watched)
      watched->removeEventFilter(this);
  }
  watched_.clear();
  target_ = nullptr;
  if (!focus || focus->window() != window_ || !marksControl(focus)) {
    hide();
    return;
  }
  target_ = focus;
  // The control and everything around it up to the window: a page moved to the middle of
  // a resized window moves the control without telling it.
  for (QWidget* w = focus; w && w != window_; w = w->parentWidget()) {
    w->installEventFilter(this);
    watched_.emplace_back(w);
  }
  window_->installEventFilter(this);
  watched_.emplace_back(window_);
  place();
}

void FocusMark::place() {
  if (!target_ || !target_->isVisible()) {
    hide();
    return;
  }
  const int ring = 2 * ringWidth(scale_());
  const QRect where(target_->mapTo(window_, QPoint(0, 0)), target_->size());
  setGeometry(where.adjusted(-ring, -ring, ring, ring));
  show();
  raise();
  update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  if (target_ && watched->isWidgetType()) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ParentChange:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::EnabledChange:
        // Queued: the geometry of a control under a resized page settles after the event.
        QMetaObject::invokeMethod(
            this, [this] { place(); }, Qt::QueuedConnection);
        break;
      default:
        break;
    }
  }
  return false;
}

void FocusMark::paintEvent(QPaintEvent*) {
  const int width = ringWidth(scale_());
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const double radius = 3.0 * width;
  // Dark outside, light inside: one of the two always stands out from what is around.
  const QRectF outer =
      QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
  painter.setPen(QPen(kDarkRing, width));
  painter.drawRoundedRect(outer, radius, radius);
  const QRectF inner = outer.adjusted(width, width, -width, -width);
  painter.setPen(QPen(kLightRing, width));
  painter.drawRoundedRect(inner, radius * 0.7, radius * 0.7);
}

}  // namespace kaldren::ui
