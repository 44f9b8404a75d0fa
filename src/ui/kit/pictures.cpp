#include "ui/kit/pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>

#include "ui/kit/language.h"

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
// How long the scale must stay put before the window counts as still.
constexpr qint64 kStillAfterMs = 250;

struct Kept {
  QPixmap pixmap;
  qint64 bytes = 0;
  quint64 lastUse = 0;
};

struct DrawnPictures {
  QHash<QString, Kept> pixmaps;
  qint64 bytes = 0;
  double scale = 1.0;
  QElapsedTimer sinceScaleChange;  // invalid until the scale first changes
  // Every draw or keep takes the next tick: the oldest tick is the least recently shown.
  quint64 clock = 0;
  // Ticks from here on belong to the screen on show and to what is drawn ahead for it.
  quint64 roundStart = 0;
  // The first ticks of the last rounds, the oldest first.
  std::deque<quint64> recentRounds;

  // A window being resized changes the scale at every step: what it draws now is gone at
  // the next one.
  bool resizing() const {
    return sinceScaleChange.isValid() && sinceScaleChange.elapsed() < kStillAfterMs;
  }

  void clear() {
    pixmaps.clear();
    bytes = 0;
  }

  // Drops the least recently shown pictures until `bytes` more fit, none used since
  // `keepFrom`. False when they cannot be made to fit.
  bool makeRoom(qint64 more, quint64 keepFrom) {
    if (more > kKeptPictureBudget)
      return false;
    while (bytes + more > kKeptPictureBudget) {
      auto oldest = pixmaps.end();
      for (auto it = pixmaps.begin(); it != pixmaps.end(); ++it) {
        if (oldest == pixmaps.end() || it->lastUse < oldest->lastUse)
          oldest = it;
      }
      if (oldest == pixmaps.end() || oldest->lastUse >= keepFrom)
        return false;
      bytes -= oldest->bytes;
      pixmaps.erase(oldest);
    }
    return true;
  }
};

DrawnPictures& drawn() {
  static DrawnPictures cache;
  return cache;
}

qint64 pixmapBytes(QSize size, qreal ratio) {
  return qint64(std::lround(size.width() * ratio)) * std::lround(size.height() * ratio) * 4;
}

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

namespace {

// One picture as a control of `size` shows it.
struct Box {
  QString name;
  QSize size;
  qreal ratio = 1.0;
  bool stretch = false;
  bool dimmed = false;

  // By the file drawn, not the name: a picture with words has one drawing per language.
  QString key() const {
    return QStringLiteral("%1|%2x%3|%4|%5%6")
        .arg(resourcePath(name))
        .arg(size.width())
        .arg(size.height())
        .arg(ratio)
        .arg(stretch ? 's' : 'k')
        .arg(dimmed ? 'd' : 'n');
  }
};

QRectF placedIn(const QSvgRenderer& renderer, QSize size, bool stretch) {
  QSizeF drawn = QSizeF(size);
  if (!stretch)
    drawn = QSizeF(renderer.defaultSize()).scaled(drawn, Qt::KeepAspectRatio);
  return {QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn};
}

// Draws the picture on painter in the box's rectangle from the top left.
void render(QSvgRenderer& renderer, QPainter& painter, const Box& box) {
  renderer.render(&painter, placedIn(renderer, box.size, box.stretch));
}

QPixmap renderPixmap(QSvgRenderer& renderer, const Box& box) {
  QPixmap pixmap(box.size * box.ratio);
  pixmap.setDevicePixelRatio(box.ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  render(renderer, painter, box);
  if (box.dimmed) {
    // Darkened where the picture is, so nothing behind it shows through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(QPointF(), QSizeF(box.size)), QColor(16, 12, 24, 150));
  }
  return pixmap;
}

// Keeps a picture, making room by dropping those least recently shown, but none shown or
// drawn ahead this round. False when it does not fit.
bool keep(const QString& key, const QPixmap& pixmap) {
  DrawnPictures& cache = drawn();
  const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
  if (!cache.makeRoom(bytes, cache.roundStart))
    return false;
  cache.pixmaps.insert(key, Kept{pixmap, bytes, ++cache.clock});
  cache.bytes += bytes;
  return true;
}

// Pictures drawn straight onto their control, to be kept once the window has been still for
// a moment: a window being resized draws each size once, as the bare toolkit would, instead
// of drawing it into a pixmap that the next step throws away.
class Keeper : public QObject {
 public:
  static Keeper& instance() {
    static auto* keeper = new Keeper;
    return *keeper;
  }
  void ask(const QString& key, const Box& box, QPaintDevice* shownOn) {
    waiting_.insert(key, box);
    if (shownOn && shownOn->devType() == QInternal::Widget)
      shownOn_.insert(static_cast<QWidget*>(shownOn), static_cast<QWidget*>(shownOn));
    timer_.start();
  }
  void forget() {
    waiting_.clear();
    shownOn_.clear();
    timer_.stop();
  }

 private:
  Keeper() {
    timer_.setSingleShot(true);
    timer_.setInterval(kStillAfterMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
      const QHash<QString, Box> waiting = std::exchange(waiting_, {});
      for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (drawn().pixmaps.contains(it.key()))
          continue;
        if (QSvgRenderer* renderer = pictureRenderer(it->name))
          keep(it.key(), renderPixmap(*renderer, *it));
      }
      // Shown again from what was kept: drawn straight onto the screen, a picture's edges
      // blend a little differently than from its own pixmap, and the still window must look
      // as one never dragged.
      for (const QPointer<QWidget>& widget : std::exchange(shownOn_, {})) {
        if (widget)
          widget->update();
      }
    });
  }

  QTimer timer_;
  QHash<QString, Box> waiting_;
  QHash<const QWidget*, QPointer<QWidget>> shownOn_;
};

}  // namespace

QRectF pictureRectInBox(const QString& name, QSize size, bool stretch) {
  const QSvgRenderer* renderer = pictureRenderer(name);
  if (!renderer || size.isEmpty())
    return {};
  return placedIn(*renderer, size, stretch);
}

bool drawPictureInBox(QPainter& painter, const QString& name, QSize size, qreal devicePixelRatio,
                      bool stretch, bool dimmed) {
  QSvgRenderer* renderer = pictureRenderer(name);
  if (!renderer || size.isEmpty())
    return false;
  const Box box{name, size, devicePixelRatio, stretch, dimmed};
  const QString key = box.key();
  DrawnPictures& cache = drawn();
  if (auto it = cache.pixmaps.find(key); it != cache.pixmaps.end()) {
    it->lastUse = ++cache.clock;
    painter.drawPixmap(0, 0, it->pixmap);
    return true;
  }
  // A picture that would take half the budget or more (a background at 4K) is never kept:
  // drawn straight at every paint, as the bare toolkit draws. Decided by its size alone, so
  // it is drawn the same way whatever else is kept, before a drag and after it.
  const bool keepable = pixmapBytes(size, devicePixelRatio) < kKeptPictureBudget / 2;
  if (dimmed || (keepable && !cache.resizing())) {
    // Kept at once while the window is still; darkening needs the picture on its own. One
    // that finds no room beside those on show is still drawn through its own pixmap, so it
    // looks as a kept one does.
    const QPixmap pixmap = renderPixmap(*renderer, box);
    if (keepable)
      keep(key, pixmap);
    painter.drawPixmap(0, 0, pixmap);
    return true;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  render(*renderer, painter, box);
  painter.restore();
  if (keepable)
    Keeper::instance().ask(key, box, painter.device());
  return true;
}

bool keepPictureAhead(const QString& name, QSize size, qreal devicePixelRatio, bool stretch,
                      bool dimmed) {
  if (size.isEmpty() || drawn().resizing())
    return false;  // a size the next step of a resize throws away
  const Box box{name, size, devicePixelRatio, stretch, dimmed};
  const QString key = box.key();
  DrawnPictures& cache = drawn();
  if (auto it = cache.pixmaps.find(key); it != cache.pixmaps.end()) {
    // Wanted again: it now belongs to this round and stays.
    it->lastUse = std::max(it->lastUse, cache.roundStart);
    return false;
  }
  // Drawing ahead makes room only from what no page of this round wants: never from the
  // screen on show, nor from what was drawn ahead for it a moment ago.
  const qint64 bytes = pixmapBytes(size, devicePixelRatio);
  if (bytes >= kKeptPictureBudget / 2 || !cache.makeRoom(bytes, cache.roundStart))
    return false;
  QSvgRenderer* renderer = pictureRenderer(name);
  if (!renderer)
    return false;
  return keep(key, renderPixmap(*renderer, box));
}

void startPictureRound() {
  DrawnPictures& cache = drawn();
  cache.roundStart = ++cache.clock;
  cache.recentRounds.push_back(cache.roundStart);
  if (cache.recentRounds.size() > kPictureRoundsKept)
    cache.recentRounds.pop_front();
}

void dropPicturesOfOldRounds() {
  DrawnPictures& cache = drawn();
  if (cache.recentRounds.size() < kPictureRoundsKept)
    return;
  // Done at idle, not as a screen opens: freeing a big picture is not free either.
  const quint64 oldest = cache.recentRounds.front();
  for (auto it = cache.pixmaps.begin(); it != cache.pixmaps.end();) {
    if (it->lastUse < oldest) {
      cache.bytes -= it->bytes;
      it = cache.pixmaps.erase(it);
    } else {
      ++it;
    }
  }
}

void usePictureScale(double scale) {
  DrawnPictures& cache = drawn();
  if (scale == cache.scale)
    return;
  cache.scale = scale;
  cache.sinceScaleChange.start();
  cache.clear();
  Keeper::instance().forget();
}

qint64 drawnPictureBytes() {
  return drawn().bytes;
}

void forgetDrawnPictures() {
  drawn().clear();
  Keeper::instance().forget();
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
