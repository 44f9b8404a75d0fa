#pragma once

#include <span>

#include "ui/shell/screen_id.h"

namespace kaldren::ui {

// The controls a screen's player most likely wants chosen, best first, by object name: the
// screen opens with the first of them that takes the focus, and a key that made the chosen
// control go away hands the focus to the first of them still there. An empty list chooses
// nothing on opening (the dungeon: every key is the walk's).
std::span<const char* const> wantedControls(ScreenId id);

}  // namespace kaldren::ui
