#pragma once

#include <QLabel>

class QMouseEvent;

namespace kaldren::dungeon {

// The dungeon's view label. It holds the view text like any label, but lays the characters
// out on a square grid: each cell is as tall as a full-width character is wide, so the
// 5 x 5 view is a true square whatever line height the font asks for.
class MapViewLabel : public QLabel {
  Q_OBJECT

 public:
  explicit MapViewLabel(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // A left click on a cell of the grid (column and row from the top left).
  void cellClicked(int column, int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QFont mapFont() const;
  QStringList rows() const;
  int cellSize() const;
};

}  // namespace kaldren::dungeon
