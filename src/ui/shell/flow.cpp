#include "ui/shell/flow.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "ui/shell/screen.h"

namespace kaldren::ui {

namespace {
constexpr int kAheadDelayMs = 60;
}  // namespace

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
  if (ahead_)
    ahead_->start();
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
    return;
  }
  if (ahead_)
    return;
  ahead_ = std::make_unique<QTimer>();
  ahead_->setSingleShot(true);
  // Long enough for the new screen's first frame to be drawn before any of this starts.
  ahead_->setInterval(kAheadDelayMs);
  QObject::connect(ahead_.get(), &QTimer::timeout, [this] {
    if (aheadStep()) {
      ahead_->setInterval(0);
      ahead_->start();
    } else {
      ahead_->setInterval(kAheadDelayMs);
    }
  });
  ahead_->start();  // for the screen on show now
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
