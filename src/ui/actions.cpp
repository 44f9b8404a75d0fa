/*
 * Keeps the default bindings, the action descriptions and a KeyMap holding, per action, a list of
 * keys and at most one pad button, both arrays indexed by the action's enum value. remembered
 * starts from the defaults and overlays settings entries named keys/ or pad/ plus the action's id;
 * remember writes back only what differs from the defaults. Key lookups ignore the keypad flag.
 * The text functions render the same data for the key list, --help, Markdown and man pages.
 */
#include "ui/actions.h"

#include <QKeySequence>
#include <QSettings>
#include <QStringList>

#include "ui/language.h"
#include "ui/settings.h"

namespace kaldren::ui {
namespace {

// QKeyCombination takes modifiers first; this helper takes the key first and defaults to no
// modifier.
QKeyCombination key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return QKeyCombination(modifiers, k);
}

struct DefaultKeys {
  Action action;
  QList<QKeyCombination> keys;
  std::optional<PadButton> pad = std::nullopt;
};

// defaults indexes by each row's action, so row order does not matter here. FocusPrevious is
// stored as Shift+Backtab, the form actionFor turns every Backtab into.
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
  };
  return table;
}

// For example keys/press or pad/key-list.
const QString kKeysGroup = QStringLiteral("keys/");
const QString kPadGroup = QStringLiteral("pad/");

// Indexed by PadButton's enum value, so the order must match the enum.
const char* const kPadNames[kPadButtonCount] = {
    "A",  "B",  "X",  "Y",       "Back",    "Guide",   "Start",   "L3",
    "R3", "LB", "RB", "D-pad ↑", "D-pad ↓", "D-pad ←", "D-pad →",
};

// A name matching no button gives nullopt. Example: LB is index 9, LeftShoulder.
std::optional<PadButton> padByName(const QString& name) {
  for (int b = 0; b < kPadButtonCount; ++b) {
    if (name == QString::fromUtf8(kPadNames[b]))
      return static_cast<PadButton>(b);
  }
  return std::nullopt;
}

// The same key from the main block and from the keypad is one key to a player.
QKeyCombination plain(QKeyCombination k) {
  // Only the keypad flag is dropped: keypad 1 becomes plain 1, while Alt+Return keeps its Alt.
  return QKeyCombination(k.keyboardModifiers() & ~Qt::KeypadModifier, k.key());
}

}  // namespace

// actionInfo indexes this table by enum value, so its rows must stay in Action's order.
const QList<ActionInfo>& actionTable() {
  static const QList<ActionInfo> table = {
      {Action::Press, "press", ActionScope::Everywhere, "選んでいるボタンや絵を押す",
       "press the chosen button or picture"},
      {Action::Back, "back", ActionScope::Everywhere, "戻る（戻る・キャンセルのある画面で）",
       "go back (where the screen has Back or Cancel)"},
      {Action::FocusNext, "next", ActionScope::Everywhere, "次のボタンや絵を選ぶ",
       "choose the next button or picture"},
      {Action::FocusPrevious, "previous", ActionScope::Everywhere, "前のボタンや絵を選ぶ",
       "choose the previous button or picture"},
      {Action::Left, "left", ActionScope::Everywhere, "魔都では左へ移動、ほかでは左のボタンを選ぶ",
       "in the dungeon walk left; elsewhere choose the control to the left"},
      {Action::Up, "up", ActionScope::Everywhere, "魔都では上へ移動、ほかでは上のボタンを選ぶ",
       "in the dungeon walk up; elsewhere choose the control above"},
      {Action::Right, "right", ActionScope::Everywhere,
       "魔都では右へ移動、ほかでは右のボタンを選ぶ",
       "in the dungeon walk right; elsewhere choose the control to the right"},
      {Action::Down, "down", ActionScope::Everywhere, "魔都では下へ移動、ほかでは下のボタンを選ぶ",
       "in the dungeon walk down; elsewhere choose the control below"},
      {Action::Choose1, "target1", ActionScope::Battle, "戦闘で左から１番目の相手を選ぶ",
       "in battle, choose the first target from the left"},
      {Action::Choose2, "target2", ActionScope::Battle, "戦闘で左から２番目の相手を選ぶ",
       "in battle, choose the second target from the left"},
      {Action::Choose3, "target3", ActionScope::Battle, "戦闘で左から３番目の相手を選ぶ",
       "in battle, choose the third target from the left"},
      {Action::EmptySlot, "empty-slot", ActionScope::Battle, "戦闘で最後に埋めたスロットを空ける",
       "in battle, empty the last filled skill slot"},
      {Action::PreviousTechnique, "previous-technique", ActionScope::Battle,
       "戦闘で前の技アイコンを選ぶ", "in battle, choose the previous technique icon"},
      {Action::NextTechnique, "next-technique", ActionScope::Battle, "戦闘で次の技アイコンを選ぶ",
       "in battle, choose the next technique icon"},
      {Action::KeyList, "key-list", ActionScope::Window, "キーの一覧（キーの変更）",
       "the list of keys (and changing them)"},
      {Action::FullScreen, "full-screen", ActionScope::Window, "全画面表示の切り替え",
       "full screen on and off"},
      {Action::Screenshot, "screenshot", ActionScope::Window,
       "画面を画像で保存（ピクチャ/KALDREN）", "save a picture of the window (Pictures/KALDREN)"},
  };
  return table;
}

const ActionInfo& actionInfo(Action action) {
  return actionTable()[static_cast<int>(action)];
}

QString actionDescription(Action action) {
  const ActionInfo& info = actionInfo(action);
  return QString::fromUtf8(currentLanguage() == Language::English ? info.english : info.japanese);
}

KeyMap KeyMap::defaults() {
  KeyMap map;
  for (const DefaultKeys& entry : defaultKeys()) {
    map.keys_[static_cast<int>(entry.action)] = entry.keys;
    map.pads_[static_cast<int>(entry.action)] = entry.pad;
  }
  return map;
}

KeyMap KeyMap::remembered() {
  KeyMap map = defaults();
  QSettings& settings = gameSettings();
  for (const ActionInfo& info : actionTable()) {
    const QString name = kKeysGroup + QString::fromUtf8(info.id);
    if (!settings.contains(name))
      continue;
    // A key is kept only if Qt recognised it and no other action in the map built so far, the
    // defaults plus actions read earlier, holds it. Example: keys/back set to F1 drops F1, which
    // KeyList holds.
    const QKeySequence sequence =
        QKeySequence::fromString(settings.value(name).toString(), QKeySequence::PortableText);
    QList<QKeyCombination> keys;
    for (int i = 0; i < sequence.count(); ++i) {
      if (sequence[i].key() != Qt::Key_unknown && !map.conflictFor(info.action, sequence[i]))
        keys.append(sequence[i]);
    }
    // If no key survived, the action keeps its default keys, so Back above keeps Escape.
    if (!keys.isEmpty())
      map.keys_[static_cast<int>(info.action)] = keys;
  }
  // The remembered buttons leave their actions first, so that a swap of two is read back.
  QList<std::pair<Action, PadButton>> buttons;
  for (const ActionInfo& info : actionTable()) {
    const QString name = kPadGroup + QString::fromUtf8(info.id);
    if (!settings.contains(name))
      continue;
    // Example: stored pad/press B and pad/back A both clear first, so bind(Press, B) no longer
    // meets Back holding B. A stored name matching no button leaves the action with none.
    map.pads_[static_cast<int>(info.action)].reset();
    if (const auto button = padByName(settings.value(name).toString()))
      buttons.append({info.action, *button});
  }
  // A button another action has kept from the defaults stays there.
  for (const auto& [action, button] : buttons)
    map.bind(action, button);
  return map;
}

// Entries equal to the defaults are removed rather than written. An action that lost its default
// button is written with an empty name, which padByName reads back as no button.
void KeyMap::remember() const {
  QSettings& settings = gameSettings();
  const KeyMap standard = defaults();
  for (const ActionInfo& info : actionTable()) {
    const QString name = kKeysGroup + QString::fromUtf8(info.id);
    const QList<QKeyCombination>& own = keys_[static_cast<int>(info.action)];
    // List equality is order-sensitive: the default keys in another order count as a change.
    if (own == standard.keys(info.action)) {
      settings.remove(name);
      continue;
    }
    QStringList parts;
    for (QKeyCombination k : own)
      parts << QKeySequence(k).toString(QKeySequence::PortableText);
    settings.setValue(name, parts.join(QStringLiteral(", ")));
  }
  for (const ActionInfo& info : actionTable()) {
    const QString name = kPadGroup + QString::fromUtf8(info.id);
    const std::optional<PadButton> own = pads_[static_cast<int>(info.action)];
    if (own == standard.pad(info.action))
      settings.remove(name);
    else
      settings.setValue(name, own ? padText(*own) : QString());
  }
  settings.sync();
}

QList<QKeyCombination> KeyMap::keys(Action action) const {
  return keys_[static_cast<int>(action)];
}

// Actions are scanned in enum order and the first match wins. Example: keypad Enter becomes plain
// Enter and matches Press's stored keypad Enter; Alt with keypad Enter matches FullScreen instead.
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

std::optional<Action> KeyMap::conflictFor(Action action, QKeyCombination k) const {
  const std::optional<Action> holder = actionFor(k);
  if (holder && *holder != action)
    return holder;
  return std::nullopt;
}

// A successful bind replaces all of the action's keys with this one.
bool KeyMap::bind(Action action, QKeyCombination k) {
  if (conflictFor(action, k))
    return false;
  keys_[static_cast<int>(action)] = {k};
  return true;
}

// No conflict check: if two actions share a key, actionFor picks the earlier one.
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

bool KeyMap::bind(Action action, PadButton button) {
  if (conflictFor(action, button))
    return false;
  pads_[static_cast<int>(action)] = button;
  return true;
}

// Built from the defaults on first use; every call returns the same object.
KeyMap& keyMap() {
  static KeyMap map = KeyMap::defaults();
  return map;
}

// Arrows and Backtab get fixed spellings; other keys use Qt's portable text of the plain form.
// Since plain drops the keypad flag, Enter is relabelled to tell it from Return: Alt with keypad
// Enter reads Alt+Enter (keypad).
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
  return QString::fromUtf8(kPadNames[static_cast<int>(button)]);
}

QString padText(const std::optional<PadButton>& button) {
  return button ? padText(*button) : QString();
}

namespace {

// The keys and, where it has one, the pad button of an action ("F1, pad Start").
QString keysAndPadText(const KeyMap& map, Action action, bool english = true) {
  // The pad part is labelled in English or Japanese; the English default serves the man page.
  QString text = keysText(map.keys(action));
  if (const auto button = map.pad(action))
    text += (english ? QStringLiteral(", pad ") : QStringLiteral(", パッド ")) + padText(*button);
  return text;
}

}  // namespace

// Shows the given map, not necessarily the defaults, one indented line per action.
QString keyListText(bool english, const KeyMap& map) {
  QString text;
  for (const ActionInfo& info : actionTable()) {
    text += QStringLiteral("  %1: %2\n")
                .arg(keysAndPadText(map, info.action, english),
                     QString::fromUtf8(english ? info.english : info.japanese));
  }
  return text;
}

QString keyListMarkdown() {
  // Always the defaults; an action without a button gets an empty pad cell.
  const KeyMap map = KeyMap::defaults();
  QString text = QStringLiteral("| key | pad | effect |\n|---|---|---|\n");
  for (const ActionInfo& info : actionTable()) {
    text += QStringLiteral("| %1 | %2 | %3 |\n")
                .arg(keysText(map.keys(info.action)), padText(map.pad(info.action)),
                     QString::fromUtf8(info.english));
  }
  return text;
}

QString keyListManPage() {
  const KeyMap map = KeyMap::defaults();
  QString text;
  for (const ActionInfo& info : actionTable()) {
    QString keys = keysAndPadText(map, info.action);
    // Escapes each hyphen for roff, so D-pad ↑ is written D\-pad ↑.
    keys.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    text += QStringLiteral(".TP\n.B %1\n%2\n").arg(keys, QString::fromUtf8(info.english));
  }
  return text;
}

}  // namespace kaldren::ui
