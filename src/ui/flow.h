#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/screen_id.h"

namespace kaldren::ui {

class Game;
class Screen;

// Builds the screen object for an id; the game's one list of screens supplies it.
using ScreenFactory = std::function<std::unique_ptr<Screen>(ScreenId, Game&)>;

// Which screen opens which. One object per screen, created on first use and reused.
class Flow {
 public:
  Flow(Game& game, ScreenFactory factory);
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

 private:
  Screen* obtain(ScreenId id);

  Game& game_;
  ScreenFactory factory_;
  std::map<ScreenId, std::unique_ptr<Screen>> screens_;
  std::vector<ScreenId> openOrder_;
};

}  // namespace kaldren::ui
