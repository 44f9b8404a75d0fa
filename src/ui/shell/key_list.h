#pragma once

class QWidget;

namespace kaldren::ui {

class KeyMap;
class Settings;
enum class PadButton;
enum class PadStyle;

// The list of keys (F1): what each key does and where, with a button to change each one.
// A change is refused, with a word on why, when another action already has the key or the
// key is one no action can have (a lock key, Super); changes go into map and are kept in
// settings at once. It opens over window, at the window's scale, without stopping the
// game's event loop; asked for again while open, the open one comes to the front. Closed,
// it gives the keyboard back to the window's control that had it. Pad buttons are named as
// printed on a pad of the given style (the last one used).
void showKeyList(QWidget& window, double scale, KeyMap& map, Settings& settings, PadStyle pad);
// A pad button pressed while a change in the open key list waits: it becomes the action's
// button (or is refused like a key). False when no change waits; the button then acts.
bool takePadButtonForKeyList(QWidget& window, PadButton button);

}  // namespace kaldren::ui
