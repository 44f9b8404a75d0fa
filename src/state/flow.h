#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "state/screen_id.h"

namespace kaldren {

class Game;
class Screen;

using ScreenFactory = std::function<std::unique_ptr<Screen>(Game&)>;

// Each screen's source file registers how to build it:
//   static const bool registered = registerScreen(ScreenId::Town, make<TownScreen>);
bool registerScreen(ScreenId id, ScreenFactory factory);

// Which screen opens which. One object per screen, created on first use and reused.
class Flow {
 public:
  explicit Flow(Game& game);
  ~Flow();

  // Opens a screen: fresh controls, its load step, then shown. A screen that has not been
  // built yet gets a plain message and the title instead.
  void open(ScreenId id);
  // Hides a screen and drops its controls; its own variables stay for the next visit.
  void close(ScreenId id);
  // The screen object if it has been created.
  Screen* find(ScreenId id) const;
  // The screen opened last that is still visible.
  Screen* active() const;
  std::vector<Screen*> visibleScreens() const;
  void hideAll();

 private:
  Screen* obtain(ScreenId id);

  Game& game_;
  std::map<ScreenId, std::unique_ptr<Screen>> screens_;
  std::vector<ScreenId> openOrder_;
};

}  // namespace kaldren
