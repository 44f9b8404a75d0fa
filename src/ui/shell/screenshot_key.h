#pragma once

#include <QString>

class QWidget;

namespace kaldren::ui {

// The screenshot action (F12) saves a picture of the game window as a PNG in a folder, and
// says where for a few seconds in a note on the window (no box to close).
// The player's pictures folder, KALDREN below it.
QString defaultScreenshotFolder();
// Saves window's picture in folder; the file's path, or an empty text when it could not be
// written.
QString saveScreenshot(QWidget* window, const QString& folder);
// Saves window's picture and shows the note, at the window's scale.
void takeScreenshot(QWidget* window, double scale, const QString& folder);
// Shows text on window for a few seconds, in the game's colours, without taking the focus
// (the screenshot's note; the gamepad's coming and going too).
void showWindowNote(QWidget* window, const QString& text, double scale);

}  // namespace kaldren::ui
