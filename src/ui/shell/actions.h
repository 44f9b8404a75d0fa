#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace kaldren::ui {

class Settings;

// What a player asks for, whatever key or pad button asked. Screens act on actions; keys
// and pad buttons become actions in one place (input.h), through the table below.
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
  Mute,        // the sound effects off and on
};

inline constexpr int kActionCount = static_cast<int>(Action::Mute) + 1;

// The four directions: the only actions a held key or pad button repeats.
inline bool isMove(Action action) {
  return action == Action::Left || action == Action::Up || action == Action::Right ||
         action == Action::Down;
}

// A gamepad's buttons, by their place on the pad (an Xbox-style layout: A below, B right).
// The left stick walks like the d-pad.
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

// How a pad's maker prints its buttons. The game's buttons are places on the pad (A is the
// south face button on every pad, and confirms); only their names differ.
enum class PadStyle { Xbox, PlayStation, Nintendo };

struct ActionInfo {
  Action action;
  const char* id;        // its name in the settings file
  const char* japanese;  // what the key list says it does (and where)
  const char* english;
};

// Every action, in the order the key list shows them.
const QList<ActionInfo>& actionTable();
const ActionInfo& actionInfo(Action action);
QString actionDescription(Action action);  // in the game's language

// Where actions go: the game's one input pipeline hears the actions a player asks for.
class ActionSink {
 public:
  virtual ~ActionSink() = default;
  // repeated: a held key or button repeating (only directions act on it).
  virtual void perform(Action action, bool repeated = false) = 0;
};

// What the key reader and the pads hand on, before any key becomes an action: a key that
// asks for no action still reaches the screen (the dungeon's hint), and a pad button may be
// taken by the key list.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void key(QKeyCombination key, bool repeated) = 0;
  virtual void padButton(PadButton button, bool repeated) = 0;
  // A left click on a control of the game window, after its own handler ran.
  virtual void clicked(QWidget* control) = 0;
};

// Shift, Control, Alt and AltGr: pressed alone they are no key yet, only part of one.
bool isModifierKey(int key);
// Keys no action can have: the locks (CapsLock, NumLock, ScrollLock), which change what
// other keys do and which the desktop keeps for itself, and the system keys (Super, which
// Qt calls Meta on X11, and Hyper).
bool isReservedKey(int key);

// The keys and pad buttons that ask for an action: the player's own choice where one was
// made, else the defaults. Auto-repeated presses never reach an action (see key_router.h).
class KeyMap {
 public:
  static KeyMap defaults();
  // The player's changes, read from the settings: an action changed there gives up its
  // default keys before any change is read, so two keys swapped, or one taken from another
  // action, come back as they were left. Unknown, unreadable or reserved entries, and keys
  // two actions would share, leave the action at its defaults.
  static KeyMap fromSettings(const Settings& settings);
  // Writes what differs from the defaults (the rest is removed).
  void toSettings(Settings& settings) const;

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

// A key as the key list, --help and the manual spell it ("Shift+Tab", "F11", "Return").
QString keyText(QKeyCombination key);
QString keysText(const QList<QKeyCombination>& keys);
// A pad button as the key list spells it ("A", "LB", "D-pad ←"); its settings name is the
// same text.
QString padText(PadButton button);
// A button's action's pad, or "" when it has none.
QString padText(const std::optional<PadButton>& button);
// The button as printed on a pad of that style: the south button is ✕ on a PlayStation pad
// and B on a Nintendo one.
QString padText(PadButton button, PadStyle style);
QString padText(const std::optional<PadButton>& button, PadStyle style);

// The key list as plain lines ("keys: what they do"), in one language; for --help.
QString keyListText(bool english, const KeyMap& map);
// The default key list as a Markdown table (the README) and as man-page lines.
QString keyListMarkdown();
QString keyListManPage();

}  // namespace kaldren::ui
