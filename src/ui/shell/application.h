#pragma once

namespace kaldren::ui {

// What every program with the game's window sets up once its QApplication exists: the
// application's name (the window's and the message boxes' title), no quitting when the
// window hides (only endProgram() quits), SIGXFSZ ignored (a file-size limit then fails a save
// with its message instead of killing the game), the window icon and desktop entry, the Japanese
// font substitutions, the guard that keeps input off hidden controls, the screenshot key,
// and the game's style for push buttons.
void setUpApplication();

}  // namespace kaldren::ui
