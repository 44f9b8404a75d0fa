#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/shell/screen_id.h"

class QTimer;

namespace kaldren::ui {

class Screen;

// Which screen opens which. One object per screen, created on first use and reused.
class Flow {
 public:
  // Builds the screen object for an id.
  using Maker = std::function<std::unique_ptr<Screen>(ScreenId)>;
  explicit Flow(Maker maker);
  ~Flow();

  // Opens a screen: fresh controls, its load step, then shown.
  void open(ScreenId id);
  // Hides a screen and drops its controls; its own variables stay for the next visit.
  void close(ScreenId id);
  // The screen object if it has been created.
  Screen* find(ScreenId id) const;
  // The screen opened last that is still visible.
  Screen* active() const;
  std::vector<Screen*> visibleScreens() const;
  void hideAll();
  // Hides every screen, and opens none from now on: the program is ending.
  void stop();

  // Work for the moments when the player only looks: once a screen that opened has been
  // painted (and an idle turn after it), the pages of the last visits are deleted, the
  // screens seen so far get their next page built, and then the screens the player goes on
  // to from the one on top (screensAhead) get theirs with their pictures drawn, one page or
  // one picture per turn of the event loop, so a key pressed meanwhile waits for one slice
  // at most; at its end the pictures of screens long gone are dropped. Off unless asked for: the
  // game asks; the tests mostly leave it off, so that each step does only its own work.
  void setBuildAhead(bool on);
  bool buildsAhead() const { return ahead_ != nullptr; }
  // Does all of that work now, the old pages' deletion included (the benchmarks, between
  // timed switches). Returns the number of pages built.
  int buildAheadNow();

 private:
  Screen* obtain(ScreenId id);
  // One piece of the ahead work; false when nothing was left to do.
  bool aheadStep();

  Maker maker_;
  bool stopped_ = false;
  std::map<ScreenId, std::unique_ptr<Screen>> screens_;
  std::vector<ScreenId> openOrder_;
  class PaintWatch;
  std::unique_ptr<QTimer> ahead_;
  std::unique_ptr<PaintWatch> paintWatch_;
};

}  // namespace kaldren::ui
