#include "ui/shell/flow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/kit/pictures.h"
#include "ui/shell/screen.h"

namespace kaldren::ui {

namespace {
// A window that draws nothing (minimised, or hidden behind another) still gets the work done
// after this long.
constexpr int kUnpaintedDelayMs = 1000;
}  // namespace

// Starts the ahead work once the screen just opened has been painted: the paint itself goes
// first, and an idle turn of the event loop after it, however late a busy machine draws it.
class Flow::PaintWatch : public QObject {
 public:
  explicit PaintWatch(Flow& flow) : flow_(flow) {}

  void watch(QWidget* screen) {
    if (watched_)
      watched_->removeEventFilter(this);
    watched_ = screen;
    if (watched_)
      watched_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == watched_) {
      watch(nullptr);
      // Queued behind the paint being delivered, so it runs on the turn after the frame.
      if (flow_.ahead_)
        flow_.ahead_->start(0);
    }
    return false;
  }

 private:
  Flow& flow_;
  QPointer<QWidget> watched_;
};

Flow::Flow(Maker maker) : maker_(std::move(maker)) {}
Flow::~Flow() = default;

Screen* Flow::obtain(ScreenId id) {
  auto it = screens_.find(id);
  if (it != screens_.end())
    return it->second.get();
  auto screen = maker_(id);
  Screen* raw = screen.get();
  screens_[id] = std::move(screen);
  return raw;
}

void Flow::open(ScreenId id) {
  if (stopped_)
    return;
  Screen* screen = obtain(id);
  openOrder_.erase(std::remove(openOrder_.begin(), openOrder_.end(), id), openOrder_.end());
  openOrder_.push_back(id);
  screen->open();
  if (ahead_) {
    // Nothing of the ahead work until the new screen's frame is out.
    ahead_->start(kUnpaintedDelayMs);
    paintWatch_->watch(screen);
  }
}

void Flow::close(ScreenId id) {
  if (Screen* screen = find(id))
    screen->closeScreen();
}

Screen* Flow::find(ScreenId id) const {
  auto it = screens_.find(id);
  return it == screens_.end() ? nullptr : it->second.get();
}

Screen* Flow::active() const {
  for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it) {
    Screen* screen = find(*it);
    if (screen && screen->isVisible())
      return screen;
  }
  return nullptr;
}

std::vector<Screen*> Flow::visibleScreens() const {
  std::vector<Screen*> visible;
  for (ScreenId id : kAllScreens) {
    Screen* screen = find(id);
    if (screen && screen->isVisible())
      visible.push_back(screen);
  }
  return visible;
}

void Flow::setBuildAhead(bool on) {
  if (!on) {
    ahead_.reset();
    paintWatch_.reset();
    return;
  }
  if (ahead_)
    return;
  ahead_ = std::make_unique<QTimer>();
  ahead_->setSingleShot(true);
  paintWatch_ = std::make_unique<PaintWatch>(*this);
  // One slice per turn of the event loop (a page built, or one picture drawn), so input that
  // comes meanwhile waits for one slice at most.
  QObject::connect(ahead_.get(), &QTimer::timeout, [this] {
    if (aheadStep())
      ahead_->start(0);
  });
  // For the screen on show now: the game turns this on once the window's first frame is out.
  ahead_->start(0);
}

int Flow::buildAheadNow() {
  int built = 0;
  while (aheadStep())
    ++built;
  // The old pages too, which the event loop would delete next.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return built;
}

bool Flow::aheadStep() {
  for (auto& [id, screen] : screens_)
    screen->dropOldPages();
  // The screen on top first: the one most often opened again (the battle after a battle).
  if (Screen* top = active(); top && top->prepareNextPage())
    return true;
  for (auto& [id, screen] : screens_) {
    if (stopped_)
      return false;
    if (screen->prepareNextPage())
      return true;
  }
  // Then the pictures of the screen on top and of the screens the player goes on to from it,
  // whose pages are built first where they were never opened: their first visit, and the
  // first after a change of size, find everything drawn.
  Screen* top = active();
  if (!top || stopped_)
    return false;
  if (top->drawNextPicturesAhead())
    return true;
  for (ScreenId next : screensAhead(top->id())) {
    Screen* screen = obtain(next);
    if (screen->prepareNextPage() || screen->drawNextPicturesAhead())
      return true;
  }
  dropPicturesOfOldRounds();
  return false;
}

void Flow::hideAll() {
  for (auto& [id, screen] : screens_)
    screen->hide();
}

void Flow::stop() {
  stopped_ = true;
  hideAll();
}

}  // namespace kaldren::ui
