#include "ui/picture_box.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/pictures.h"

namespace kaldren::ui {
namespace {
const char* const kMimeType = "application/x-kaldren-picture";
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QString& name) {
  picture_ = name;
  pictureRenderer(name);  // notes a name the catalogue lacks
  update();
}

void PictureBox::setDropTarget(bool on) {
  dropTarget_ = on;
  setAcceptDrops(on);
}

void PictureBox::click() {
  if (isVisible() && isEnabled())
    emit clicked();
}

bool PictureBox::canDragNow() const {
  return dragSource_ && isVisible() && isEnabled();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QSvgRenderer* renderer = pictureRenderer(picture_);
  if (!renderer)
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled())
    painter.setOpacity(0.45);
  // Keep the picture's proportions, centred in the control.
  QSizeF size = renderer->defaultSize();
  size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
  QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                size.height());
  renderer->render(&painter, target);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  if (canDragNow()) {
    // Technique icons start their drag at once; they carry their picture with them.
    auto* mime = new QMimeData;
    mime->setData(kMimeType, objectName().toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picturePixmap(picture_, size()));
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::CopyAction);
    return;
  }
  pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    pressed_ = false;
    click();
    return;
  }
  pressed_ = false;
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
  emit dropped(source);
}

}  // namespace kaldren::ui
