#include "dungeon/map_view_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/fonts.h"

namespace kaldren::dungeon {

MapViewLabel::MapViewLabel(QWidget* parent) : QLabel(parent) {
  // The view walks by mouse too: a click steps toward the cell clicked.
  setCursor(Qt::PointingHandCursor);
}

QStringList MapViewLabel::rows() const {
  QString plain = text();
  plain.remove(QLatin1Char('\r'));
  return plain.split(QLatin1Char('\n'));
}

QFont MapViewLabel::mapFont() const {
  // The label's size and weight (scaled with the screen), in the map's own face.
  QFont map = font();
  map.setFamilies({ui::mapFaceName()});
  return map;
}

int MapViewLabel::cellSize() const {
  return QFontMetrics(mapFont()).horizontalAdvance(QChar(0x3000));  // a full-width space
}

QSize MapViewLabel::sizeHint() const {
  const QStringList lines = rows();
  qsizetype columns = 0;
  for (const QString& line : lines)
    columns = std::max(columns, line.size());
  const int cell = cellSize();
  return {static_cast<int>(columns) * cell, static_cast<int>(lines.size()) * cell};
}

void MapViewLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(mapFont());
  // Greyed while an encounter waits, like any disabled label.
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const int cell = cellSize();
  const QStringList lines = rows();
  for (int row = 0; row < lines.size(); ++row) {
    const QString& line = lines[row];
    for (int column = 0; column < line.size(); ++column) {
      painter.drawText(QRect(column * cell, row * cell, cell, cell), Qt::AlignCenter,
                       QString(line[column]));
    }
  }
}

void MapViewLabel::mousePressEvent(QMouseEvent* event) {
  const int cell = cellSize();
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton || cell <= 0 || at.x() < 0 || at.y() < 0) {
    QLabel::mousePressEvent(event);
    return;
  }
  const int column = at.x() / cell;
  const int row = at.y() / cell;
  if (row < rows().size() && column < rows()[row].size()) {
    emit cellClicked(column, row);
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace kaldren::dungeon
