/*
 * Maps player actions to keyboard keys and gamepad buttons and turns those maps into text. A fixed
 * table gives each action its id and descriptions, another its defaults; KeyMap holds a key list
 * and at most one pad button per action, indexed by the action's number. It is built from the
 * defaults or from saved settings, which store only what differs from the defaults. Lookups return
 * the first action in enum order that holds a key or button, and bind refuses one that another
 * action holds. The remaining functions spell keys and buttons for the in-game key list, a
 * Markdown table and a man page.
 */
#include "ui/shell/actions.h"

#include <QHash>
#include <QKeySequence>
#include <QStringList>

#include "ui/kit/language.h"
#include "ui/kit/settings.h"

namespace kaldren::ui {
namespace {

QKeyCombination key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return QKeyCombination(modifiers, k);
}

// One action's default keys and, where it has one, its default pad button; actions without a pad
// button leave it empty.
struct DefaultKeys {
  Action action;
  QList<QKeyCombination> keys;
  std::optional<PadButton> pad = std::nullopt;
};

// An action may have several keys (Return, keypad Enter and Space all press), but each key
// combination appears under only one action, so the default map has no conflicts.
const QList<DefaultKeys>& defaultKeys() {
  static const QList<DefaultKeys> table = {
      {Action::Press,
       {key(Qt::Key_Return), key(Qt::Key_Enter, Qt::KeypadModifier), key(Qt::Key_Space)},
       PadButton::A},
      {Action::Back, {key(Qt::Key_Escape)}, PadButton::B},
      {Action::FocusNext, {key(Qt::Key_Tab)}, PadButton::X},
      {Action::FocusPrevious, {key(Qt::Key_Backtab, Qt::ShiftModifier)}, PadButton::Y},
      {Action::Left, {key(Qt::Key_Left)}, PadButton::DpadLeft},
      {Action::Up, {key(Qt::Key_Up)}, PadButton::DpadUp},
      {Action::Right, {key(Qt::Key_Right)}, PadButton::DpadRight},
      {Action::Down, {key(Qt::Key_Down)}, PadButton::DpadDown},
      {Action::Choose1, {key(Qt::Key_1)}},
      {Action::Choose2, {key(Qt::Key_2)}},
      {Action::Choose3, {key(Qt::Key_3)}},
      {Action::EmptySlot, {key(Qt::Key_Backspace)}},
      {Action::PreviousTechnique, {key(Qt::Key_PageUp)}, PadButton::LeftShoulder},
      {Action::NextTechnique, {key(Qt::Key_PageDown)}, PadButton::RightShoulder},
      {Action::KeyList, {key(Qt::Key_F1)}, PadButton::Start},
      {Action::FullScreen,
       {key(Qt::Key_F11), key(Qt::Key_Return, Qt::AltModifier),
        key(Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier)}},
      {Action::Screenshot, {key(Qt::Key_F12)}},
      {Action::Mute, {key(Qt::Key_F9)}},
  };
  return table;
}

// A pad button as the key list spells it; its settings name is the same text.
struct PadName {
  PadButton button;
  const char* name;
};

// padByName and padText both walk this table, so a name saved to settings is read back only while
// it stays unchanged here.
constexpr PadName kPadNames[] = {
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::X, "X"},
    {PadButton::Y, "Y"},
    {PadButton::Back, "Back"},
    {PadButton::Guide, "Guide"},
    {PadButton::Start, "Start"},
    {PadButton::LeftStick, "L3"},
    {PadButton::RightStick, "R3"},
    {PadButton::LeftShoulder, "LB"},
    {PadButton::RightShoulder, "RB"},
    {PadButton::DpadUp, "D-pad ↑"},
    {PadButton::DpadDown, "D-pad ↓"},
    {PadButton::DpadLeft, "D-pad ←"},
    {PadButton::DpadRight, "D-pad →"},
};

// Exact match only; an unknown or empty name gives no button, which fromSettings treats as leaving
// the action without one.
std::optional<PadButton> padByName(const QString& name) {
  for (const PadName& entry : kPadNames) {
    if (name == QString::fromUtf8(entry.name))
      return entry.button;
  }
  return std::nullopt;
}

// The same key from the main block and from the keypad is one key to a player.
QKeyCombination plain(QKeyCombination k) {
  // Only the keypad flag is dropped: Alt+Return and Return stay different keys.
  return QKeyCombination(k.keyboardModifiers() & ~Qt::KeypadModifier, k.key());
}

}  // namespace

const QList<ActionInfo>& actionTable() {
  static const QList<ActionInfo> table = {
      {Action::Press, "press", "選んでいるボタンや絵を押す", "press the chosen button or picture"},
      {Action::Back, "back", "戻る（戻る・キャンセルのある画面で）",
       "go back (where the screen has Back or Cancel)"},
      {Action::FocusNext, "next", "次のボタンや絵を選ぶ", "choose the next button or picture"},
      {Action::FocusPrevious, "previous", "前のボタンや絵を選ぶ",
       "choose the previous button or picture"},
      {Action::Left, "left", "魔都では左へ移動、ほかでは左のボタンを選ぶ",
       "in the dungeon walk left; elsewhere choose the control to the left"},
      {Action::Up, "up", "魔都では上へ移動、ほかでは上のボタンを選ぶ",
       "in the dungeon walk up; elsewhere choose the control above"},
      {Action::Right, "right", "魔都では右へ移動、ほかでは右のボタンを選ぶ",
       "in the dungeon walk right; elsewhere choose the control to the right"},
      {Action::Down, "down", "魔都では下へ移動、ほかでは下のボタンを選ぶ",
       "in the dungeon walk down; elsewhere choose the control below"},
      {Action::Choose1, "target1", "戦闘で左から１番目の相手を選ぶ",
       "in battle, choose the first target from the left"},
      {Action::Choose2, "target2", "戦闘で左から２番目の相手を選ぶ",
       "in battle, choose the second target from the left"},
      {Action::Choose3, "target3", "戦闘で左から３番目の相手を選ぶ",
       "in battle, choose the third target from the left"},
      {Action::EmptySlot, "empty-slot", "戦闘で最後に埋めたスロットを空ける",
       "in battle, empty the last filled skill slot"},
      {Action::PreviousTechnique, "previous-technique", "戦闘で前の技アイコンを選ぶ",
       "in battle, choose the previous technique icon"},
      {Action::NextTechnique, "next-technique", "戦闘で次の技アイコンを選ぶ",
       "in battle, choose the next technique icon"},
      {Action::KeyList, "key-list", "キーの一覧（キーの変更）",
       "the list of keys (and changing them)"},
      {Action::FullScreen, "full-screen", "全画面表示の切り替え", "full screen on and off"},
      {Action::Screenshot, "screenshot", "画面を画像で保存（ピクチャ/KALDREN）",
       "save a picture of the window (Pictures/KALDREN)"},
      {Action::Mute, "mute", "効果音を消す・戻す", "sound effects off and on"},
  };
  return table;
}

// Every Action needs a row in actionTable; an action without one falls through to Q_UNREACHABLE.
const ActionInfo& actionInfo(Action action) {
  for (const ActionInfo& info : actionTable()) {
    if (info.action == action)
      return info;
  }
  Q_UNREACHABLE();
}

bool isModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_AltGr;
}

// Keys that can never be bound: the lock keys, the Super and Hyper keys, and the zero and
// Key_unknown codes.
bool isReservedKey(int key) {
  switch (key) {
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Meta:  // the Super key, as X11 reports it to Qt
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case 0:
    case Qt::Key_unknown:
      return true;
    default:
      return false;
  }
}

QString actionDescription(Action action) {
  const ActionInfo& info = actionInfo(action);
  return QString::fromUtf8(currentLanguage() == Language::English ? info.english : info.japanese);
}

// Copies each row of the default table into the slots indexed by the action's number.
KeyMap KeyMap::defaults() {
  KeyMap map;
  for (const DefaultKeys& entry : defaultKeys()) {
    map.keys_[static_cast<int>(entry.action)] = entry.keys;
    map.pads_[static_cast<int>(entry.action)] = entry.pad;
  }
  return map;
}

// Works in three passes. Example: saved back=Tab and next=Esc first clears both actions, then Back
// takes Tab and Next takes Esc, both now free; had the defaults stayed in place, each would have
// been refused as held by the other.
KeyMap KeyMap::fromSettings(const Settings& settings) {
  const KeyMap standard = defaults();
  KeyMap map = standard;
  const QHash<QString, QString> keys = settings.keys();
  const QHash<QString, QString> pads = settings.padButtons();
  // Every action the player changed gives up its defaults first: a key it had is free for
  // the action it was moved to, whichever of the two the table lists first.
  QList<std::pair<Action, QList<QKeyCombination>>> changedKeys;
  QList<std::pair<Action, std::optional<PadButton>>> changedPads;
  for (const ActionInfo& info : actionTable()) {
    const QString id = QString::fromUtf8(info.id);
    const int at = static_cast<int>(info.action);
    if (keys.contains(id)) {
      const QKeySequence sequence =
          QKeySequence::fromString(keys.value(id), QKeySequence::PortableText);
      QList<QKeyCombination> own;
      // Reserved and modifier keys in the saved text are dropped; if nothing is left, the action
      // keeps its defaults as if it had not been changed.
      for (int i = 0; i < sequence.count(); ++i) {
        if (!isReservedKey(sequence[i].key()) && !isModifierKey(sequence[i].key()))
          own.append(sequence[i]);
      }
      if (!own.isEmpty()) {
        map.keys_[at].clear();
        changedKeys.append({info.action, own});
      }
    }
    // The pad default is dropped even when the saved name is unknown or empty, which leaves the
    // action with no button.
    if (pads.contains(id)) {
      map.pads_[at].reset();
      changedPads.append({info.action, padByName(pads.value(id))});
    }
  }
  // Taken in table order: when an earlier changed action takes a key, a later one asking for the
  // same key goes without it.
  for (const auto& [action, own] : changedKeys) {
    QList<QKeyCombination> kept;
    for (QKeyCombination k : own) {
      if (!map.conflictFor(action, k))
        kept.append(k);
    }
    map.keys_[static_cast<int>(action)] = kept;
  }
  // bind refuses a button that another action still holds, and the action is then left without
  // one.
  for (const auto& [action, button] : changedPads) {
    if (button)
      map.bind(action, *button);
  }
  // A change that came to nothing (every key held by another) leaves the action its
  // defaults where they are free, so that no action is left without a key.
  for (const ActionInfo& info : actionTable()) {
    const int at = static_cast<int>(info.action);
    if (!map.keys_[at].isEmpty())
      continue;
    // Example: back=Space saved while Press still holds Space leaves Back empty after the second
    // pass, so it gets Escape back if no other action took it.
    for (QKeyCombination k : standard.keys_[at]) {
      if (!map.conflictFor(info.action, k))
        map.keys_[at].append(k);
    }
  }
  return map;
}

// Writes only the actions whose keys or pad button differ from the defaults, so an action at its
// defaults follows whatever the default table holds when the settings are next read.
void KeyMap::toSettings(Settings& settings) const {
  const KeyMap standard = defaults();
  QHash<QString, QString> keys;
  QHash<QString, QString> pads;
  for (const ActionInfo& info : actionTable()) {
    const QString id = QString::fromUtf8(info.id);
    const QList<QKeyCombination>& own = keys_[static_cast<int>(info.action)];
    // Keys are joined with ", ", which QKeySequence::fromString reads back; an action with no keys
    // writes empty text, which fromSettings reads as unchanged, so that action gets its defaults
    // again.
    if (own != standard.keys(info.action)) {
      QStringList parts;
      for (QKeyCombination k : own)
        parts << QKeySequence(k).toString(QKeySequence::PortableText);
      keys.insert(id, parts.join(QStringLiteral(", ")));
    }
    const std::optional<PadButton> button = pads_[static_cast<int>(info.action)];
    // An unbound button whose action has a default is written as empty text, which padByName reads
    // back as no button.
    if (button != standard.pad(info.action))
      pads.insert(id, button ? padText(*button) : QString());
  }
  settings.setKeys(keys, pads);
}

QList<QKeyCombination> KeyMap::keys(Action action) const {
  return keys_[static_cast<int>(action)];
}

// Both sides are compared with the keypad flag stripped, so keypad Enter matches the Enter stored
// with KeypadModifier; the first action in enum order wins.
std::optional<Action> KeyMap::actionFor(QKeyCombination pressed) const {
  // Shift+Tab arrives as Backtab with or without Shift, depending on the platform.
  if (pressed.key() == Qt::Key_Backtab)
    pressed = QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab);
  const QKeyCombination wanted = plain(pressed);
  for (int a = 0; a < kActionCount; ++a) {
    for (QKeyCombination k : keys_[a]) {
      if (plain(k) == wanted)
        return static_cast<Action>(a);
    }
  }
  return std::nullopt;
}

// A key the action itself already holds is no conflict, so binding an action to its own key
// succeeds.
std::optional<Action> KeyMap::conflictFor(Action action, QKeyCombination k) const {
  const std::optional<Action> holder = actionFor(k);
  if (holder && *holder != action)
    return holder;
  return std::nullopt;
}

// Replaces every key of the action with this single key; when refused, the action keeps what it
// had.
bool KeyMap::bind(Action action, QKeyCombination k) {
  if (isReservedKey(k.key()) || isModifierKey(k.key()) || conflictFor(action, k))
    return false;
  keys_[static_cast<int>(action)] = {k};
  return true;
}

// Takes the list as given, with no check for reserved keys or for keys that other actions hold.
void KeyMap::setKeys(Action action, QList<QKeyCombination> keys) {
  keys_[static_cast<int>(action)] = std::move(keys);
}

std::optional<PadButton> KeyMap::pad(Action action) const {
  return pads_[static_cast<int>(action)];
}

std::optional<Action> KeyMap::actionFor(PadButton button) const {
  for (int a = 0; a < kActionCount; ++a) {
    if (pads_[a] == button)
      return static_cast<Action>(a);
  }
  return std::nullopt;
}

std::optional<Action> KeyMap::conflictFor(Action action, PadButton button) const {
  const std::optional<Action> holder = actionFor(button);
  if (holder && *holder != action)
    return holder;
  return std::nullopt;
}

// An action holds at most one button, so binding replaces the old one and leaves it free for other
// actions.
bool KeyMap::bind(Action action, PadButton button) {
  if (conflictFor(action, button))
    return false;
  pads_[static_cast<int>(action)] = button;
  return true;
}

// Arrows and Backtab get fixed spellings; other keys use Qt's portable text without the keypad
// flag, so keypad Enter would read as plain Enter, hence the marker added below.
QString keyText(QKeyCombination k) {
  switch (k.key()) {
    case Qt::Key_Backtab:
      return QStringLiteral("Shift+Tab");
    case Qt::Key_Left:
      return QStringLiteral("←");
    case Qt::Key_Right:
      return QStringLiteral("→");
    case Qt::Key_Up:
      return QStringLiteral("↑");
    case Qt::Key_Down:
      return QStringLiteral("↓");
    default:
      break;
  }
  QString text = QKeySequence(plain(k)).toString(QKeySequence::PortableText);
  if (k.key() == Qt::Key_Enter)
    text.replace(QStringLiteral("Enter"), QStringLiteral("Enter (keypad)"));
  return text;
}

QString keysText(const QList<QKeyCombination>& keys) {
  QStringList parts;
  for (QKeyCombination k : keys)
    parts << keyText(k);
  return parts.join(QStringLiteral(", "));
}

QString padText(PadButton button) {
  for (const PadName& entry : kPadNames) {
    if (entry.button == button)
      return QString::fromUtf8(entry.name);
  }
  return QString();
}

QString padText(const std::optional<PadButton>& button) {
  return button ? padText(*button) : QString();
}

// Gives the printed label on PlayStation and Nintendo pads where the table has one, and the
// Xbox-style name otherwise, as for sticks and the d-pad.
QString padText(PadButton button, PadStyle style) {
  struct Printed {
    PadButton button;
    const char* playStation;
    const char* nintendo;
  };
  // Nintendo prints A and B (and X and Y) the other way round from Xbox.
  static constexpr Printed kPrinted[] = {
      {PadButton::A, "✕", "B"},
      {PadButton::B, "○", "A"},
      {PadButton::X, "□", "Y"},
      {PadButton::Y, "△", "X"},
      {PadButton::Back, "Share", "−"},
      {PadButton::Guide, "PS", "Home"},
      {PadButton::Start, "Options", "+"},
      {PadButton::LeftShoulder, "L1", "L"},
      {PadButton::RightShoulder, "R1", "R"},
  };
  if (style != PadStyle::Xbox) {
    for (const Printed& entry : kPrinted) {
      if (entry.button == button)
        return QString::fromUtf8(style == PadStyle::PlayStation ? entry.playStation
                                                                : entry.nintendo);
    }
  }
  return padText(button);
}

QString padText(const std::optional<PadButton>& button, PadStyle style) {
  return button ? padText(*button, style) : QString();
}

namespace {

// The keys and, where it has one, the pad button of an action ("F1, pad Start").
QString keysAndPadText(const KeyMap& map, Action action, bool english = true) {
  QString text = keysText(map.keys(action));
  if (const auto button = map.pad(action))
    text += (english ? QStringLiteral(", pad ") : QStringLiteral(", パッド ")) + padText(*button);
  return text;
}

}  // namespace

// One line per action in table order, keys first; english picks both the description and the word
// before the pad button.
QString keyListText(bool english, const KeyMap& map) {
  QString text;
  for (const ActionInfo& info : actionTable()) {
    text += QStringLiteral("  %1: %2\n")
                .arg(keysAndPadText(map, info.action, english),
                     QString::fromUtf8(english ? info.english : info.japanese));
  }
  return text;
}

// Always describes the default map, laid out as a Markdown table with one column per pad style.
QString keyListMarkdown() {
  const KeyMap map = KeyMap::defaults();
  QString text = QStringLiteral(
      "| key | pad (Xbox and others) | PlayStation pad | Nintendo pad | effect "
      "|\n|---|---|---|---|---|\n");
  for (const ActionInfo& info : actionTable()) {
    const auto button = map.pad(info.action);
    text += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                .arg(keysText(map.keys(info.action)), padText(button),
                     padText(button, PadStyle::PlayStation), padText(button, PadStyle::Nintendo),
                     QString::fromUtf8(info.english));
  }
  return text;
}

QString keyListManPage() {
  const KeyMap map = KeyMap::defaults();
  QString text;
  for (const ActionInfo& info : actionTable()) {
    QString keys = keysAndPadText(map, info.action);
    // The other pad styles are added only when the PlayStation label differs from the base name;
    // the Nintendo label is not compared on its own.
    if (const auto button = map.pad(info.action);
        button && padText(*button) != padText(*button, PadStyle::PlayStation))
      keys +=
          QStringLiteral(" (PlayStation %1, Nintendo %2)")
              .arg(padText(*button, PadStyle::PlayStation), padText(*button, PadStyle::Nintendo));
    // Hyphens are escaped for roff, so that names such as D-pad print with a plain minus sign.
    keys.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    text += QStringLiteral(".TP\n.B %1\n%2\n").arg(keys, QString::fromUtf8(info.english));
  }
  return text;
}

}  // namespace kaldren::ui
