#pragma once

#include <functional>

class QObject;

namespace kaldren::ui {

// What every program with the game's window sets up once its QApplication exists: the
// application's name (the window's and the message boxes' title), no quitting when the
// window hides (only endProgram() quits), SIGXFSZ ignored (a file-size limit then fails a save
// with its message instead of killing the game), the window icon and desktop entry, the Japanese
// font substitutions, the guard that keeps input off hidden controls, the screenshot key,
// and the game's style for push buttons.
void setUpApplication();

// Runs work once, at the first paint that watched sees: a widget's own, or any widget's when
// watched is the application. Work the first frame does not show waits for it so, however late
// a busy machine draws it.
void afterFirstPaint(QObject* watched, std::function<void()> work);

}  // namespace kaldren::ui
