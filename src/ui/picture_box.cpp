/*
 * A widget that draws a named picture scaled to its size and serves as a click target, a drag
 * source and a drop target. A left press either starts a drag carrying the object name under a
 * private MIME type, when dragging is on, or marks a press that a release inside the box turns
 * into clicked. Drops, from a mouse drag or from a call to dropFrom, emit dropped with the source
 * box.
 */
#include "ui/picture_box.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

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

void PictureBox::setStretch(bool on) {
  stretch_ = on;
  update();
}

void PictureBox::click() {
  if (isVisible() && isEnabled())
    emit clicked();
}

bool PictureBox::canDragNow() const {
  return dragSource_ && isVisible() && isEnabled();
}

bool PictureBox::dropFrom(PictureBox* source) {
  // Lets code drop one box on another without a mouse drag; the source must be draggable now, and
  // this box must be a visible, enabled drop target.
  if (!source || !source->canDragNow() || !dropTarget_ || !isVisible() || !isEnabled()) {
    return false;
  }
  emit dropped(source);
  return true;
}

void PictureBox::paintEvent(QPaintEvent*) {
  const QPixmap pixmap =
      pictureInBox(picture_, size(), devicePixelRatioF(), stretch_, !isEnabled());
  if (pixmap.isNull())
    return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  if (canDragNow()) {
    // Technique icons start their drag at once; they carry their picture with them.
    auto* mime = new QMimeData;
    // The payload is the source's object name; both drop handlers take the source box from the
    // event instead.
    mime->setData(kMimeType, objectName().toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picturePixmap(picture_, size(), devicePixelRatioF()));
    drag->setHotSpot(event->position().toPoint());
    // pressed_ stays unset on this path, so the release that ends a drag never counts as a click.
    drag->exec(Qt::CopyAction);
    return;
  }
  pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press and a left release, with the release inside the box; releasing
  // outside only clears the press.
  if (pressed_ && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    pressed_ = false;
    click();
    return;
  }
  pressed_ = false;
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
  auto* source = qobject_cast<PictureBox*>(event->source());
  // Only a drag from a PictureBox with dragging on, carrying this MIME type, is accepted.
  if (dropTarget_ && source && source->dragSource_ && event->mimeData()->hasFormat(kMimeType)) {
    event->acceptProposedAction();
  }
}

void PictureBox::dropEvent(QDropEvent* event) {
  auto* source = qobject_cast<PictureBox*>(event->source());
  if (!dropTarget_ || !source)
    return;
  event->acceptProposedAction();
  emit dropped(source);
}

}  // namespace kaldren::ui
