#pragma once

#include <QList>
#include <span>

class QWidget;

namespace kaldren::ui {

// Whether a control is a stop of the game's Tab and arrows (whatever Qt's own Tab does).
bool isTabStop(const QWidget* widget);

// Whether a control takes the keyboard focus now: on show, enabled, in the Tab order.
bool takesFocusNow(const QWidget* widget);

// The controls inside root that take the focus now, in Tab order.
QList<QWidget*> focusableControls(const QWidget* root);

// The one rule for where the focus goes when nobody chose: the first control inside root
// that takes the focus, in Tab order after `after` (from root's start without one), never
// inside `after` itself. Pictures are skipped: each is a command of its own (a technique, a
// place), and a key pressed again for a button that went away must not choose one.
// nullptr when there is none.
QWidget* chooseFocus(const QWidget* root, const QWidget* after = nullptr);

// The first of the controls named (object names, UTF-8, best first) inside root that is on
// show within root, enabled and in the Tab order; pictures count here, since a screen named
// them. nullptr when none is.
QWidget* firstWanted(const QWidget* root, std::span<const char* const> names);

}  // namespace kaldren::ui
