#pragma once

#include <memory>

#include "ui/screen_id.h"

namespace kaldren::ui {
class Game;
class Screen;
}  // namespace kaldren::ui

namespace kaldren::screens {

// The game's screens: how each one is made. The flow calls this the first time a screen
// opens.
std::unique_ptr<ui::Screen> makeScreen(ui::ScreenId id, ui::Game& game);

}  // namespace kaldren::screens
