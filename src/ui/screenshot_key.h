#pragma once

#include <QString>

class QWidget;

namespace kaldren::ui {

// The screenshot action (F12) saves a picture of the game window as a PNG in the folder
// below, and says where for a few seconds in a note on the window (no box to close).
// The player's pictures folder, KALDREN below it; setScreenshotFolder moves it (an empty
// text goes back to the player's).
QString screenshotFolder();
void setScreenshotFolder(const QString& folder);
// Saves window's picture; the file's path, or an empty text when it could not be written.
QString saveScreenshot(QWidget* window);
// Saves window's picture and shows the note.
void takeScreenshot(QWidget* window);
// Shows text on window for a few seconds, in the game's colours, without taking the focus
// (the screenshot's note; the gamepad's coming and going too).
void showWindowNote(QWidget* window, const QString& text);

}  // namespace kaldren::ui
