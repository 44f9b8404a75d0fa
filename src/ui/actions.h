#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <optional>

namespace kaldren::ui {

// What a player asks for, whatever key or pad button asked. Screens act on actions; only
// the key router (key_router.h) reads key codes, through the table below.
enum class Action {
  Press,          // press the focused control
  Back,           // the screen's way back (戻る, キャンセル)
  FocusNext,      // the next control
  FocusPrevious,  // the previous control
  Left,           // in the dungeon a step; elsewhere the nearest control that way
  Up,
  Right,
  Down,
  Choose1,  // in battle, the first, second or third target
  Choose2,
  Choose3,
  EmptySlot,          // in battle, empties the last filled skill slot
  PreviousTechnique,  // in battle, the focus to the previous or next technique icon
  NextTechnique,
  KeyList,     // the list of keys, where they can be changed
  FullScreen,  // the window's full screen on and off
  Screenshot,  // a picture of the window in the pictures folder
};

inline constexpr int kActionCount = static_cast<int>(Action::Screenshot) + 1;

// The four directions: the only actions a held key or pad button repeats.
inline bool isMove(Action action) {
  return action == Action::Left || action == Action::Up || action == Action::Right ||
         action == Action::Down;
}

// Where an action is heard. Window actions work on every screen; the others only where the
// screen has a use for them (the key list says where).
enum class ActionScope { Window, Everywhere, Dungeon, Battle };

// A gamepad's buttons, by their place on the pad (an Xbox-style layout: A below, B right),
// numbered as SDL's game-controller API numbers them. The left stick walks like the d-pad.
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};

inline constexpr int kPadButtonCount = static_cast<int>(PadButton::DpadRight) + 1;

struct ActionInfo {
  Action action;
  const char* id;  // its name in the settings file
  ActionScope scope;
  const char* japanese;  // what the key list says it does
  const char* english;
};

// Every action, in the order the key list shows them.
const QList<ActionInfo>& actionTable();
const ActionInfo& actionInfo(Action action);
QString actionDescription(Action action);  // in the game's language

// The keys and pad buttons that ask for an action: the player's own choice where one was
// made, else the defaults. Auto-repeated presses never reach an action (see key_router.h).
class KeyMap {
 public:
  static KeyMap defaults();
  // The player's changes, read from the settings (unknown or unreadable entries are left
  // at their defaults).
  static KeyMap remembered();
  void remember() const;

  QList<QKeyCombination> keys(Action action) const;
  std::optional<Action> actionFor(QKeyCombination key) const;
  // Binds key to action in place of its keys; refused (with the action that already uses
  // the key) when another action has it. Keys the game reserves cannot be bound.
  std::optional<Action> conflictFor(Action action, QKeyCombination key) const;
  bool bind(Action action, QKeyCombination key);
  void setKeys(Action action, QList<QKeyCombination> keys);

  // The same for the pad: an action has at most one button, and a button one action.
  std::optional<PadButton> pad(Action action) const;
  std::optional<Action> actionFor(PadButton button) const;
  std::optional<Action> conflictFor(Action action, PadButton button) const;
  bool bind(Action action, PadButton button);

 private:
  QList<QKeyCombination> keys_[kActionCount];
  std::optional<PadButton> pads_[kActionCount];
};

// The map in use by the running game (defaults until the settings are read).
KeyMap& keyMap();

// A key as the key list, --help and the manual spell it ("Shift+Tab", "F11", "Return").
QString keyText(QKeyCombination key);
QString keysText(const QList<QKeyCombination>& keys);
// A pad button as the key list spells it ("A", "LB", "D-pad ←"); its settings name is the
// same text.
QString padText(PadButton button);
// A button's action's pad, or "" when it has none.
QString padText(const std::optional<PadButton>& button);

// The key list as plain lines ("keys: what they do"), in one language; for --help.
QString keyListText(bool english, const KeyMap& map);
// The default key list as a Markdown table (the README) and as man-page lines.
QString keyListMarkdown();
QString keyListManPage();

}  // namespace kaldren::ui
