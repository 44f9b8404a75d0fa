#include "ui/pictures.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtDebug>
#include <memory>

#include "ui/language.h"

namespace kaldren::ui {
namespace {

QString resourcePath(const QString& name) {
  // A picture with words has an English drawing beside it; the name stays the same.
  if (currentLanguage() == Language::English) {
    const QString english = QStringLiteral(":/pictures/en/%1.svg").arg(name);
    if (QFile::exists(english))
      return english;
  }
  return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QHash<QString, std::shared_ptr<QSvgRenderer>>& renderers() {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
  return cache;
}

QStringList& missing() {
  static QStringList names;
  return names;
}

}  // namespace

bool pictureExists(const QString& name) {
  return !name.isEmpty() && QFile::exists(resourcePath(name));
}

QSvgRenderer* pictureRenderer(const QString& name) {
  if (name.isEmpty())
    return nullptr;
  auto& cache = renderers();
  // Cached by file, so that a change of language finds the other drawing.
  const QString path = resourcePath(name);
  auto it = cache.find(path);
  if (it != cache.end())
    return it->get();
  if (!pictureExists(name)) {
    if (!missing().contains(name)) {
      missing().append(name);
      qWarning() << "picture missing from the catalogue:" << name;
    }
    return nullptr;
  }
  auto renderer = std::make_shared<QSvgRenderer>(path);
  cache.insert(path, renderer);
  return renderer.get();
}

QPixmap picturePixmap(const QString& name, QSize size, qreal devicePixelRatio) {
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  if (QSvgRenderer* renderer = pictureRenderer(name)) {
    QPainter painter(&pixmap);
    renderer->render(&painter, QRectF(QPointF(), QSizeF(size)));
  }
  return pixmap;
}

QPixmap pictureInBox(const QString& name, QSize size, qreal devicePixelRatio, bool stretch,
                     bool dimmed) {
  QSvgRenderer* renderer = pictureRenderer(name);
  if (!renderer || size.isEmpty())
    return {};
  const QString key = QStringLiteral("kaldren|%1|%2x%3|%4|%5%6")
                          .arg(name)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(devicePixelRatio)
                          .arg(stretch ? 's' : 'k')
                          .arg(dimmed ? 'd' : 'n');
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap))
    return pixmap;
  pixmap = QPixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QSizeF drawn = QSizeF(size);
  if (!stretch)
    drawn = QSizeF(renderer->defaultSize()).scaled(drawn, Qt::KeepAspectRatio);
  renderer->render(&painter, QRectF(QPointF((size.width() - drawn.width()) / 2,
                                            (size.height() - drawn.height()) / 2),
                                    drawn));
  if (dimmed) {
    // Darkened where the picture is, so nothing behind it shows through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(QPointF(), QSizeF(size)), QColor(16, 12, 24, 150));
  }
  painter.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

QStringList pictureNames() {
  QStringList names;
  for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files)) {
    names.append(file.chopped(4));
  }
  return names;
}

QStringList missingPictureRequests() {
  return missing();
}

void clearMissingPictureRequests() {
  missing().clear();
}

}  // namespace kaldren::ui
