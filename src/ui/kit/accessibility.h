#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kaldren::ui {

// How a screen reader sees the game's own controls: a picture that can be clicked is a
// button (named by its tooltip, pressed by the reader's default action); one that cannot is
// a picture, and one of those without a name (a backdrop) is not shown to the reader at all.
// Installed once, before the first window.
void installAccessibility();

// Tells a player who cannot see it a text that has just appeared (a battle line, a box, a
// hint, a screen's title): once, in order, in the words on screen. interrupt: a new turn or
// screen, where the old line need not be finished. Every announcement goes through here.
//
// A screen reader hears it as a notification shown in from's window (Orca speaks those
// wherever the focus is); a box's text it reads itself as the box opens. The texts of one moment
// (one press, one opening) go as one notification, a line each: the reader cuts a notification off
// with the next, and the player would hear only the last line of a turn otherwise.
void announce(QWidget* from, const QString& text, bool interrupt);

// Hears every announcement as it is made, text by text, beside any other listener (the
// game's own speech, the driver). Returns the handle that takes it away again; listeners are
// told in the order they were added.
using AnnouncementListener = std::function<void(const QString& text, bool interrupt)>;
int addAnnouncementListener(AnnouncementListener listener);
void removeAnnouncementListener(int handle);

}  // namespace kaldren::ui
