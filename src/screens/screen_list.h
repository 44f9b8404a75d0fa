#pragma once

#include <QSize>
#include <memory>

#include "ui/shell/screen_id.h"

namespace kaldren::ui {
class ScreenHost;
class Screen;
}  // namespace kaldren::ui

namespace kaldren::screens {

// The game's screens: how each one is made. The flow calls this the first time a screen
// opens.
std::unique_ptr<ui::Screen> makeScreen(ui::ScreenId id, ui::ScreenHost& game);

// The smallest size that holds every screen (the password screen's width and height): the
// game window shows all screens at the one scale at which this fits, so nothing jumps when
// the screen changes.
inline constexpr QSize kStageSize{900, 580};

}  // namespace kaldren::screens
