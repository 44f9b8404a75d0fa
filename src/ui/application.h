#pragma once

namespace kaldren::ui {

// What every program with the game's windows sets up once its QApplication exists: the
// application's name (the message boxes' title), no quitting when the last screen hides
// (screens are hidden, not closed, when the game moves on; only endProgram() quits), the
// window icon and desktop entry, the Japanese font substitutions and the guard that keeps
// input off hidden controls.
void setUpApplication();

}  // namespace kaldren::ui
