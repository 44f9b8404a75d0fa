#pragma once

#include <QString>

class QSettings;

namespace kaldren::ui {

// The game's one settings file: the language and the window, per user
// (~/.config/KALDREN/kaldren.conf) unless a file is given here (the driver and the tests give
// their own, so that they never touch the player's). Values from the older separate language
// file are taken over the first time the user's file is opened. An empty path goes back to
// the user's file (opened afresh).
void useSettingsFile(const QString& path);
QSettings& gameSettings();

}  // namespace kaldren::ui
