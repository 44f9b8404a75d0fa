#pragma once

class QWidget;

namespace kaldren::ui {

class GameWindow;
enum class PadButton;

// The list of keys (F1): what each key does and where, with a button to change each one.
// A change is refused, with a word on why, when another action already has the key; changes
// are kept in the settings at once. It opens over the window without stopping the game's
// event loop; asked for again while open, the open one comes to the front.
void showKeyList(GameWindow& window);
// A pad button pressed while a change in the open key list waits: it becomes the action's
// button (or is refused like a key). False when no change waits; the button then acts.
bool takePadButtonForKeyList(GameWindow& window, PadButton button);

}  // namespace kaldren::ui
