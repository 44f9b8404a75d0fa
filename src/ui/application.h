#pragma once

namespace kaldren::ui {

// What every program with the game's windows sets up once its QApplication exists: the
// application's name (the message boxes' title), no quitting when the last screen hides
// (screens are hidden, not closed, when the game moves on; only endProgram() quits), and
// the window icon and desktop entry, the Japanese font substitutions, and a pixmap cache
// large enough for full-screen pictures.
void setUpApplication();

}  // namespace kaldren::ui
