#include "ui/kit/picture_box.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputDevice>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "ui/kit/pictures.h"

namespace kaldren::ui {
namespace {
const char* const kMimeType = "application/x-kaldren-picture";
bool dragsInWindow = false;
std::function<void(PictureBox*, PictureBox*)>& dropListener() {
  static std::function<void(PictureBox*, PictureBox*)> listener;
  return listener;
}

bool windowSystemCanDrag() {
  // A Wayland seat without a pointer gives Qt's drag no data device: QDrag::exec() would crash.
  const auto devices = QInputDevice::devices();
  return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
    return device->type() == QInputDevice::DeviceType::Mouse;
  });
}
}  // namespace

void PictureBox::keepDragsInWindow(bool on) {
  dragsInWindow = on;
}

void PictureBox::setDropListener(std::function<void(PictureBox*, PictureBox*)> listener) {
  dropListener() = std::move(listener);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QString& name) {
  picture_ = name;
  drawnFile_.clear();
  drawnSize_ = {};
  pictureRenderer(name);  // notes a name the catalogue lacks
  update();
}

void PictureBox::setDropTarget(bool on) {
  dropTarget_ = on;
  setAcceptDrops(on);
}

void PictureBox::setDragSource(bool on) {
  dragSource_ = on;
  takeFocusWhenClickable();
}

void PictureBox::connectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&PictureBox::clicked))
    takeFocusWhenClickable();
  QWidget::connectNotify(signal);
}

void PictureBox::takeFocusWhenClickable() {
  // Only pictures that do something take part in the Tab order; decorations stay out of it.
  if (dragSource_ || isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked)))
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setStretch(bool on) {
  stretch_ = on;
  update();
}

void PictureBox::setOpaque(bool on) {
  setAttribute(Qt::WA_OpaquePaintEvent, on);
  update();
}

void PictureBox::click() {
  if (isVisible() && isEnabled())
    emit clicked();
}

bool PictureBox::canDragNow() const {
  return dragSource_ && isVisible() && isEnabled();
}

void PictureBox::setWords(const QString& words) {
  words_ = words;
  updateNames();
}

void PictureBox::updateNames() {
  // A picture with words on it is named by them; one without by its tooltip, the name a
  // mouse player reads.
  if (words_.isEmpty()) {
    setAccessibleName(toolTip());
    setAccessibleDescription({});
  } else {
    setAccessibleName(words_);
    setAccessibleDescription(toolTip() == words_ ? QString() : toolTip());
  }
}

bool PictureBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTipChange)
    updateNames();
  return QWidget::event(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (opaque()) {
    // Only whole pixels the picture covers are left to it: an edge pixel it covers in part
    // is blended with the page's background, as it is when the page paints under the box.
    const QRectF drawn = pictureRectInBox(picture_, size(), stretch_);
    QRect covered(
        QPoint(static_cast<int>(std::ceil(drawn.left())), static_cast<int>(std::ceil(drawn.top()))),
        QPoint(static_cast<int>(std::floor(drawn.right())) - 1,
               static_cast<int>(std::floor(drawn.bottom())) - 1));
    // A fractional pixel ratio splits logical pixels: one more is left to the page there.
    if (devicePixelRatioF() != std::floor(devicePixelRatioF()))
      covered.adjust(1, 1, -1, -1);
    const QRegion bare = QRegion(rect()) - QRegion(covered.isValid() ? covered : QRect());
    if (!bare.isEmpty())
      paintParentBackground(painter, bare);
  }
  if (!drawPictureInBox(painter, picture_, size(), devicePixelRatioF(), stretch_, !isEnabled())) {
    drawnFile_.clear();
    return;
  }
  drawnFile_ = pictureFile(picture_);
  drawnSize_ = size() * devicePixelRatioF();
}

void PictureBox::paintParentBackground(QPainter& painter, const QRegion& region) const {
  const QWidget* parent = parentWidget();
  if (!parent)
    return;
  painter.save();
  painter.setClipRegion(region);
  painter.translate(-pos());
  // As Qt paints a child widget's background: its fill, then what its style draws for it.
  if (parent->autoFillBackground())
    painter.fillRect(parent->rect(), parent->palette().brush(parent->backgroundRole()));
  if (parent->testAttribute(Qt::WA_StyledBackground)) {
    QStyleOption option;
    option.initFrom(parent);
    parent->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, parent);
  }
  painter.restore();
}

bool PictureBox::drawAhead() const {
  return keepPictureAhead(picture_, size(), devicePixelRatioF(), stretch_, !isEnabled());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  pressed_ = true;
  pressAt_ = event->position().toPoint();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  // A press that moves on becomes a drag; one released where it was pressed stays a click.
  if (!pressed_ || !(event->buttons() & Qt::LeftButton) || !canDragNow())
    return;
  if ((event->position().toPoint() - pressAt_).manhattanLength() <
      QApplication::startDragDistance())
    return;
  pressed_ = false;
  startDrag(pressAt_);
}

void PictureBox::startDrag(QPoint hotSpot) {
  if (dragsInWindow || !windowSystemCanDrag()) {
    // The mouse stays grabbed by this picture until the release, which ends the drag.
    draggingInWindow_ = true;
    return;
  }
  // Technique icons carry their picture with them.
  auto* mime = new QMimeData;
  mime->setData(kMimeType, objectName().toUtf8());
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  drag->setPixmap(picturePixmap(picture_, size(), devicePixelRatioF()));
  drag->setHotSpot(hotSpot);
  drag->exec(Qt::CopyAction);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (draggingInWindow_ && event->button() == Qt::LeftButton) {
    draggingInWindow_ = false;
    dropInWindow(event->position().toPoint());
    return;
  }
  if (pressed_ && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    pressed_ = false;
    click();
    return;
  }
  pressed_ = false;
}

void PictureBox::dropInWindow(QPoint at) {
  // As a window system delivers a drop: to whatever lies on top at that point, or the nearest
  // of its parents that takes drops.
  QWidget* top = window();
  QWidget* under = top->childAt(mapTo(top, at));
  while (under && !under->acceptDrops())
    under = under->parentWidget();
  auto* target = qobject_cast<PictureBox*>(under);
  if (!target || !target->dropTarget_ || !dragSource_ || !isVisible())
    return;
  if (dropListener())
    dropListener()(this, target);
  emit target->dropped(this);
}

PictureBox* PictureBox::dropSource(const QDropEvent* event) const {
  // The drag names its source: QDropEvent::source() is filled in only while this process runs
  // the drag session itself, which the offscreen platform (the driver's) does not.
  if (!dropTarget_ || !event->mimeData()->hasFormat(kMimeType))
    return nullptr;
  const QString name = QString::fromUtf8(event->mimeData()->data(kMimeType));
  // Screens sharing a window may share control names; the source is the one on show that can
  // be dragged.
  for (PictureBox* source : window()->findChildren<PictureBox*>(name)) {
    if (source->dragSource_ && source->isVisible())
      return source;
  }
  return nullptr;
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
  if (dropSource(event))
    event->acceptProposedAction();
}

void PictureBox::dropEvent(QDropEvent* event) {
  PictureBox* source = dropSource(event);
  if (!source)
    return;
  event->acceptProposedAction();
  if (dropListener())
    dropListener()(source, this);
  emit dropped(source);
}

}  // namespace kaldren::ui
