#include "ui/kit/focus_caption.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/kit/focus_chooser.h"
#include "ui/kit/focus_mark.h"
#include "ui/kit/game_style.h"
#include "ui/kit/picture_box.h"

namespace kaldren::ui {
namespace {

// Inside the plate around the words, and between the plate and the focus mark, in design
// units.
constexpr double kPadding = 4.0;
constexpr double kGap = 3.0;

}  // namespace

FocusCaption::FocusCaption(QWidget* window, std::function<double()> scale)
    : QWidget(window), window_(window), scale_(std::move(scale)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("focusCaption"));
  // A screen reader already says the focused control's name: the caption is no name of its
  // own (nothing to find twice), only its description carries the words.
  setAccessibleName(QString());
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (keys_)
      follow(now);
  });
  qApp->installEventFilter(this);
}

FocusCaption::~FocusCaption() {
  if (qApp)
    qApp->removeEventFilter(this);
}

bool FocusCaption::namePrinted(const QWidget* control) {
  if (!control)
    return false;
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    return !button->text().trimmed().isEmpty();
  QString name;
  if (const auto* picture = qobject_cast<const PictureBox*>(control)) {
    // A picture's words are on show by what they are: its file draws them, or the form
    // prints them under it.
    if (!picture->words().trimmed().isEmpty())
      return true;
    name = picture->accessibleName().trimmed();
  }
  if (name.isEmpty())
    name = control->toolTip().trimmed();
  const QWidget* page = control->parentWidget();
  if (name.isEmpty() || !page)
    return false;
  // Beside it: within a quarter of the control's smaller side, at any scale. Further off, the
  // same word names something else (a heading, a line of the story).
  const int reach = std::min(control->width(), control->height()) / 4;
  const QRect around = control->geometry().adjusted(-reach, -reach, reach, reach);
  const auto labels = page->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly);
  return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
    return label->isVisibleTo(page) && label->text().trimmed() == name &&
           label->geometry().intersects(around);
  });
}

QString FocusCaption::nameOf(const QWidget* control) {
  if (!control || namePrinted(control))
    return {};
  const QString tip = control->toolTip().trimmed();
  if (!tip.isEmpty())
    return tip;
  if (qobject_cast<const PictureBox*>(control))
    return control->accessibleName().trimmed();
  return {};
}

void FocusCaption::keysInUse() {
  if (keys_)
    return;
  keys_ = true;
  follow(QApplication::focusWidget());
}

void FocusCaption::mouseInUse() {
  if (!keys_)
    return;
  keys_ = false;
  target_ = nullptr;
  hide();
}

void FocusCaption::follow(QWidget* focus) {
  target_ = nullptr;
  const bool control = focus && focus->window() == window_ && focus != window_ &&
                       isTabStop(focus) && focus->isVisible();
  text_ = control ? nameOf(focus) : QString();
  if (text_.isEmpty()) {
    hide();
    return;
  }
  target_ = focus;
  place();
}

void FocusCaption::place() {
  if (!target_ || !target_->isVisible() || text_.isEmpty()) {
    hide();
    return;
  }
  const double scale = scale_();
  setFont(dialogFont(scale));
  const QFontMetrics metrics(font());
  const int padding = std::max(2, static_cast<int>(std::lround(kPadding * scale)));
  // Clear of the focus mark's two rings, so the mark stays whole.
  const int gap = 2 * FocusMark::ringWidth(scale) + static_cast<int>(std::lround(kGap * scale));
  const QRect area = window_->rect();
  const int widest = std::max(1, area.width() - 2 * padding);
  const QRect lines =
      metrics.boundingRect(QRect(0, 0, widest, 10000), Qt::TextWordWrap | Qt::AlignLeft, text_);
  const QSize size(lines.width() + 2 * padding, lines.height() + 2 * padding);
  const QRect control(target_->mapTo(window_, QPoint(0, 0)), target_->size());

  const auto clampX = [&](int x) {
    return std::clamp(x, area.left(), std::max(area.left(), area.right() - size.width() + 1));
  };
  const auto clampY = [&](int y) {
    return std::clamp(y, area.top(), std::max(area.top(), area.bottom() - size.height() + 1));
  };
  // Below the control, beside it, above it, each lined up with one edge of the control and
  // then the other: the first place inside the window that covers no other control (the
  // title's next button, a neighbouring icon) and no words on show (the town's icons have
  // their names printed under them); else the first that covers no control, else the first
  // inside the window.
  const int below = control.bottom() + 1 + gap;
  const int above = control.top() - gap - size.height();
  const int right = control.right() + 1 + gap;
  const int left = control.left() - gap - size.width();
  const int leftEdge = clampX(control.left());
  const int rightEdge = clampX(control.right() + 1 - size.width());
  const int topEdge = clampY(control.top());
  const int bottomEdge = clampY(control.bottom() + 1 - size.height());
  const QRect places[] = {
      QRect(QPoint(leftEdge, below), size), QRect(QPoint(rightEdge, below), size),
      QRect(QPoint(right, topEdge), size),  QRect(QPoint(right, bottomEdge), size),
      QRect(QPoint(leftEdge, above), size), QRect(QPoint(rightEdge, above), size),
      QRect(QPoint(left, topEdge), size),   QRect(QPoint(left, bottomEdge), size),
  };
  QList<QRect> controls;
  for (const QWidget* other : focusableControls(window_)) {
    if (other != target_)
      controls.append(QRect(other->mapTo(window_, QPoint(0, 0)), other->size()));
  }
  // Only the words of the control's own page: every form lays its controls and labels (and
  // the panels holding more labels) side by side on one page. Looking through the whole
  // window instead walks every page it keeps, the ones built ahead for later visits too,
  // at each step of the focus, which a pad steps many times a second.
  QList<QRect> words;
  if (const QWidget* page = target_->parentWidget(); page && page != window_) {
    for (const QLabel* label : page->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty())
        words.append(QRect(label->mapTo(window_, QPoint(0, 0)), label->size()));
    }
  }
  const auto clearOf = [](const QList<QRect>& boxes, const QRect& place) {
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](const QRect& box) { return box.intersects(place); });
  };
  QRect where;
  QRect clearOfControls;
  QRect inside;
  for (const QRect& place : places) {
    if (!area.contains(place))
      continue;
    if (inside.isNull())
      inside = place;
    if (!clearOf(controls, place))
      continue;
    if (clearOfControls.isNull())
      clearOfControls = place;
    if (clearOf(words, place)) {
      where = place;
      break;
    }
  }
  if (where.isNull())
    where = clearOfControls.isNull() ? inside : clearOfControls;
  if (where.isNull())
    where = places[0].translated(0, std::min(0, area.bottom() - places[0].bottom()));
  // A control that fills the window every way has no caption rather than one over it.
  if (where.intersects(control)) {
    hide();
    return;
  }
  setGeometry(where);
  setAccessibleDescription(text_);
  show();
  raise();
  update();
}

bool FocusCaption::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (keys_ && watched->isWidgetType() &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::Wheel)) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() == window_) {
      // A window moved or redrawn under a resting pointer sends moves that are none.
      bool used = type != QEvent::MouseMove;
      if (!used) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        used = lastMouse_ != at;
        lastMouse_ = at;
      }
      if (used)
        mouseInUse();
    }
    return false;
  }
  if (type == QEvent::MouseMove && watched->isWidgetType())
    lastMouse_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
  if (!target_ || !watched->isWidgetType())
    return false;
  // The control and everything around it up to the window: a page moved to the middle of a
  // resized window moves the control without telling it.
  auto* widget = static_cast<QWidget*>(watched);
  if (widget != target_ && !widget->isAncestorOf(target_))
    return false;
  {
    switch (type) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ParentChange:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ToolTipChange:
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (target_) {
                text_ = nameOf(target_);
                place();
              }
            },
            Qt::QueuedConnection);
        break;
      default:
        break;
    }
  }
  return false;
}

void FocusCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOption plate;
  plate.initFrom(this);
  plate.rect = rect();
  style()->drawPrimitive(QStyle::PE_PanelTipLabel, &plate, &painter, this);
  const double scale = scale_();
  const int padding = std::max(2, static_cast<int>(std::lround(kPadding * scale)));
  painter.setPen(dialogPalette().color(QPalette::ToolTipText));
  painter.setFont(font());
  painter.drawText(rect().adjusted(padding, padding, -padding, -padding),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text_);
}

}  // namespace kaldren::ui
