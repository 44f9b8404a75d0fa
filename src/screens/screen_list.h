#pragma once

#include <memory>

#include "ui/screen_id.h"

namespace kaldren {

class Game;
class Screen;

// The game's screens: how each one is made. The flow calls this the first time a screen
// opens.
std::unique_ptr<Screen> makeScreen(ScreenId id, Game& game);

}  // namespace kaldren
