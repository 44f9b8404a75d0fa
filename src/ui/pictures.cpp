#include "ui/pictures.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>
#include <memory>

#include "ui/language.h"

namespace kaldren::ui {
namespace {

QString resourcePath(const QString& name) {
  // A picture with words has an English drawing beside it; the name stays the same. Looked
  // up once per name and language: every paint asks.
  static QHash<QString, QString> paths[2];
  const bool english = currentLanguage() == Language::English;
  QHash<QString, QString>& known = paths[english ? 1 : 0];
  if (auto it = known.constFind(name); it != known.constEnd())
    return *it;
  QString path;
  if (english) {
    path = QStringLiteral(":/pictures/en/%1.svg").arg(name);
    if (!QFile::exists(path))
      path.clear();
  }
  if (path.isEmpty())
    path = QStringLiteral(":/pictures/%1.svg").arg(name);
  known.insert(name, path);
  return path;
}

QHash<QString, std::shared_ptr<QSvgRenderer>>& renderers() {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
  return cache;
}

// Pictures drawn at the sizes the window's scale asks for, by file and pixel size. Sizes of
// an earlier scale are dropped as soon as the scale changes, so a window being resized keeps
// one scale's pictures, not one per step.
struct DrawnPictures {
  QHash<QString, QPixmap> pixmaps;
  qint64 bytes = 0;
  double scale = 1.0;

  void clear() {
    pixmaps.clear();
    bytes = 0;
  }
};

DrawnPictures& drawn() {
  static DrawnPictures cache;
  return cache;
}

// Every picture of every screen at full-screen size fits in this; going past it (a long
// switch of languages, say) starts the cache afresh rather than growing on.
constexpr qint64 kDrawnLimit = 96 * 1024 * 1024;

QStringList& missing() {
  static QStringList names;
  return names;
}

}  // namespace

QString pictureFile(const QString& name) {
  return resourcePath(name);
}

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
  // By the file drawn, not the name: a picture with words has one drawing per language.
  const QString key = QStringLiteral("%1|%2x%3|%4|%5%6")
                          .arg(resourcePath(name))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(devicePixelRatio)
                          .arg(stretch ? 's' : 'k')
                          .arg(dimmed ? 'd' : 'n');
  DrawnPictures& cache = drawn();
  if (auto it = cache.pixmaps.constFind(key); it != cache.pixmaps.constEnd())
    return *it;
  QPixmap pixmap;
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
  const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
  if (cache.bytes + bytes > kDrawnLimit)
    cache.clear();
  cache.pixmaps.insert(key, pixmap);
  cache.bytes += bytes;
  return pixmap;
}

void usePictureScale(double scale) {
  DrawnPictures& cache = drawn();
  if (scale == cache.scale)
    return;
  cache.scale = scale;
  cache.clear();
}

qint64 drawnPictureBytes() {
  return drawn().bytes;
}

void forgetDrawnPictures() {
  drawn().clear();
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
