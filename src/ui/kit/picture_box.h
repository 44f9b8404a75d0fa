#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

namespace kaldren::ui {

// A picture control: shows one picture of the catalogue, takes clicks, and can be the
// source (a drag starts once the pressed mouse moves) or the target of a drag and drop.
// A picture that can be clicked or dragged takes the keyboard focus (the key router presses
// it, the focus mark shows it) and is a button to a screen reader. The picture keeps its
// proportions, centred, unless it is set to stretch (a background that must fill its screen). A
// disabled picture is drawn darker, never see-through.
class PictureBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString picture READ picture WRITE setPicture)
  Q_PROPERTY(bool dragSource READ dragSource WRITE setDragSource)
  Q_PROPERTY(bool dropTarget READ dropTarget WRITE setDropTarget)
  Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
  // The picture paints its whole box opaque (a background drawn edge to edge), so the page
  // under it is not painted first: at full screen that is a large part of every frame.
  // Where keeping its proportions leaves a strip of the box bare, the picture paints the
  // page's own background there itself. Only for a picture with no see-through part, on a
  // page whose background is its fill or its style sheet's.
  Q_PROPERTY(bool opaque READ opaque WRITE setOpaque)
  // The words drawn on the picture, if any: a screen reader and voice control name the
  // picture by them, as a player reads it; the tooltip then describes it.
  Q_PROPERTY(QString words READ words WRITE setWords)

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  QString picture() const { return picture_; }
  void setPicture(const QString& name);
  bool dragSource() const { return dragSource_; }
  void setDragSource(bool on);
  bool dropTarget() const { return dropTarget_; }
  void setDropTarget(bool on);
  bool stretch() const { return stretch_; }
  void setStretch(bool on);
  bool opaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
  void setOpaque(bool on);
  QString words() const { return words_; }
  void setWords(const QString& words);

  // Draws the picture as the next paint will want it, into the kept pictures (a page built
  // ahead, while the player only looks). False when there was nothing left to draw.
  bool drawAhead() const;

  // A player's click: nothing happens while the control is hidden or disabled.
  void click();

  // Drags that stay inside the game's window: the press on a source and the release on a
  // target make the drop, with no window-system drag session. Used where input does not come
  // from the window system (the driver), and by itself where the window system has no
  // pointer to run a drag with (a Wayland compositor without a seat).
  static void keepDragsInWindow(bool on);
  // Told of every drop a picture takes, before the target acts on it (a recording of the
  // player's input keeps them); none by default.
  static void setDropListener(std::function<void(PictureBox* source, PictureBox* target)> listener);

  // What the last paint drew: the picture's file (empty before the first paint) and its size
  // in real pixels, so a check can tell a picture left over from another language or scale.
  QString drawnFile() const { return drawnFile_; }
  QSize drawnSize() const { return drawnSize_; }

 signals:
  void clicked();
  void dropped(kaldren::ui::PictureBox* source);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void connectNotify(const QMetaMethod& signal) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool canDragNow() const;
  // Paints the parent's background (its fill, its styled background) into region.
  void paintParentBackground(QPainter& painter, const QRegion& region) const;
  void startDrag(QPoint hotSpot);
  // The end of a drag kept in the window: the drop target under the release takes it.
  void dropInWindow(QPoint at);
  void takeFocusWhenClickable();
  void updateNames();
  // The picture control a drop comes from: the drag names it, and it must be one of this
  // window's drag sources.
  PictureBox* dropSource(const QDropEvent* event) const;

  QString picture_;
  QString words_;
  bool dragSource_ = false;
  bool dropTarget_ = false;
  bool stretch_ = false;
  bool pressed_ = false;
  bool draggingInWindow_ = false;
  QPoint pressAt_;
  QString drawnFile_;
  QSize drawnSize_;
};

}  // namespace kaldren::ui
