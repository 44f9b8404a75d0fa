#pragma once

#include <QString>
#include <QWidget>

namespace kaldren::ui {

// A picture control: shows one picture of the catalogue, takes clicks, and can be the
// source (a drag starts as soon as it is pressed) or the target of a drag and drop. The
// picture keeps its proportions, centred, unless it is set to stretch (a background that
// must fill its screen). A disabled picture is drawn darker, never see-through.
class PictureBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString picture READ picture WRITE setPicture)
  Q_PROPERTY(bool dragSource READ dragSource WRITE setDragSource)
  Q_PROPERTY(bool dropTarget READ dropTarget WRITE setDropTarget)
  Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  QString picture() const { return picture_; }
  void setPicture(const QString& name);
  bool dragSource() const { return dragSource_; }
  void setDragSource(bool on) { dragSource_ = on; }
  bool dropTarget() const { return dropTarget_; }
  void setDropTarget(bool on);
  bool stretch() const { return stretch_; }
  void setStretch(bool on);

  // A player's click: nothing happens while the control is hidden or disabled.
  void click();
  // Drops source on this control as a player's drag would; false when that drag could not
  // happen (source not draggable now, or this control takes no drops).
  bool dropFrom(PictureBox* source);

 signals:
  void clicked();
  void dropped(kaldren::ui::PictureBox* source);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool canDragNow() const;

  QString picture_;
  bool dragSource_ = false;
  bool dropTarget_ = false;
  bool stretch_ = false;
  bool pressed_ = false;
};

}  // namespace kaldren::ui
