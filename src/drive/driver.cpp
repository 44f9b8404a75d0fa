/*
 * Drives the game from a text script for tests and replays. ScriptedDialogs answers boxes from
 * queued answers, and Driver owns the game with a scripted random source and its own folder,
 * sending clicks, keys, drags and virtual-pad input through QTest and SDL. Each script line goes
 * through run, which finds its command in the static table from commands(), checks the arguments
 * and runs it. run then settles the event loop and fails when a question came with no answer
 * queued. runScript feeds lines to run and stops at the first error, while show, savedText and
 * expectSave read back the visible controls and the save file on disk.
 */
#include "drive/driver.h"

#include <SDL.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>
#include <sstream>

#include "core/durable_file.h"
#include "core/name_codec.h"
#include "core/save_file.h"
#include "drive/glyph_sizes.h"
#include "screens/screen_list.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/caches.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/settings.h"
#include "ui/shell/flow.h"
#include "ui/shell/gamepad.h"
#include "ui/shell/screen.h"
#include "ui/shell/screenshot_key.h"
#include "ui/shell/sound_device.h"
#include "ui/shell/speech.h"

namespace kaldren::drive {

using ui::PictureBox;
using ui::ScreenId;
namespace {

// An announcement as `heard` and `spoken` print it: whether it cuts in, and on one line.
QString markedLine(QString text, bool interrupt) {
  // Line breaks become a backslash and an n, so that each announcement prints on one line of
  // output.
  text.replace(u'\n', QStringLiteral("\\n"));
  return (interrupt ? QStringLiteral("new: ") : QStringLiteral("then: ")) + text;
}

// A text as a quoted JSON string, so that line breaks and spaces show.
std::string quoted(const QString& text) {
  // The text goes into a one-element JSON array and the brackets are cut off, so the result keeps
  // JSON's quotes and escapes: a text with a line break prints as "a\nb", quotes included.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2).toStdString();
}

// One fact per line, so that a changed control changes one line of a golden file.
std::string showText(const QJsonObject& state) {
  std::string text = "== show ==\n";
  text += "screen: " + state["screen"].toString().toStdString() + "\n";
  text += "title: " + state["title"].toString().toStdString() + "\n";
  QStringList screens;
  for (const QJsonValue& screen : state["screens"].toArray())
    screens.append(screen.toString());
  text += "screens: " + screens.join(", ").toStdString() + "\n";
  text += std::string("ended: ") + (state["ended"].toBool() ? "true" : "false") + "\n";
  for (const QJsonValue& dialog : state["dialogs"].toArray())
    text += "dialog: " + quoted(dialog.toString()) + "\n";
  const QJsonObject controls = state["controls"].toObject();
  // QJsonObject keeps its keys sorted, so the controls print in name order, not in the order the
  // widgets were made.
  for (auto it = controls.begin(); it != controls.end(); ++it) {
    const QJsonObject control = it.value().toObject();
    text += "control " + it.key().toStdString() + ": " + quoted(control["text"].toString());
    if (!control["visible"].toBool())
      text += " hidden";
    if (!control["enabled"].toBool())
      text += " disabled";
    text += "\n";
  }
  text.pop_back();  // the caller ends the last line
  return text;
}

// A script key name together with the Qt key and the modifiers its press carries.
struct KeyName {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// The keys a player's keyboard sends, by script name. Shift+Tab arrives as Backtab with
// Shift held; the keypad's Enter carries the keypad modifier.
const KeyName kNamedKeys[] = {
    {"SPACE", Qt::Key_Space, Qt::NoModifier},
    {"RETURN", Qt::Key_Return, Qt::NoModifier},
    {"ENTER", Qt::Key_Enter, Qt::KeypadModifier},
    {"ESCAPE", Qt::Key_Escape, Qt::NoModifier},
    {"TAB", Qt::Key_Tab, Qt::NoModifier},
    {"BACKTAB", Qt::Key_Backtab, Qt::ShiftModifier},
    {"LEFT", Qt::Key_Left, Qt::NoModifier},
    {"UP", Qt::Key_Up, Qt::NoModifier},
    {"RIGHT", Qt::Key_Right, Qt::NoModifier},
    {"DOWN", Qt::Key_Down, Qt::NoModifier},
    {"BACKSPACE", Qt::Key_Backspace, Qt::NoModifier},
    {"PAGEUP", Qt::Key_PageUp, Qt::NoModifier},
    {"PAGEDOWN", Qt::Key_PageDown, Qt::NoModifier},
};

// Looks up the table's names first, then F1..F12, then a single ASCII letter or digit,
// case-insensitively, so "a" and "A" both give Key_A. "F" alone fails the number test and becomes
// the letter F, while "F13" passes the number test but fails the range and is too long for a
// letter, so it matches nothing.
std::optional<KeyName> keyByName(const QString& name) {
  for (const KeyName& key : kNamedKeys) {
    if (name == QLatin1String(key.name))
      return key;
  }
  bool isNumber = false;
  const int function = name.startsWith('F') ? name.mid(1).toInt(&isNumber) : 0;
  if (isNumber && function >= 1 && function <= 12)
    return KeyName{"", static_cast<Qt::Key>(Qt::Key_F1 + function - 1), Qt::NoModifier};
  if (name.size() == 1 && name.at(0).unicode() < 128) {
    const char c = static_cast<char>(name.at(0).toUpper().unicode());
    if (c >= 'A' && c <= 'Z')
      return KeyName{"", static_cast<Qt::Key>(Qt::Key_A + (c - 'A')), Qt::NoModifier};
    if (c >= '0' && c <= '9')
      return KeyName{"", static_cast<Qt::Key>(Qt::Key_0 + (c - '0')), Qt::NoModifier};
  }
  return std::nullopt;
}

// The virtual pad's buttons by script name.
const std::pair<const char*, SDL_GameControllerButton> kPadButtons[] = {
    {"A", SDL_CONTROLLER_BUTTON_A},
    {"B", SDL_CONTROLLER_BUTTON_B},
    {"X", SDL_CONTROLLER_BUTTON_X},
    {"Y", SDL_CONTROLLER_BUTTON_Y},
    {"BACK", SDL_CONTROLLER_BUTTON_BACK},
    {"START", SDL_CONTROLLER_BUTTON_START},
    {"LB", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"RB", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"UP", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"DOWN", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"LEFT", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"RIGHT", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// The widget's centre in the coordinates of its top-level window, which is where QTest delivers
// mouse events.
QPoint centreIn(const QWidget* widget, const QWidget* window) {
  return widget->mapTo(window, widget->rect().center());
}

}  // namespace

// Only the first unanswered box is kept, until takeUnanswered clears it; later boxes in the same
// command do not overwrite it.
void ScriptedDialogs::unanswered(const QString& text) {
  if (!unanswered_)
    unanswered_ = text;
}

// Takes answers from the front of the queue. When the queue is empty and a fallback (others_) is
// installed, the fallback decides. A front entry that is a button number or "-" is not used up:
// the question counts as unanswered and gets No, and the entry stays for the next box.
bool ScriptedDialogs::askYesNo(const QString& text, ui::YesNoDefault) {
  shown_.append(text);
  if (answers_.empty() && others_)
    return others_(text);
  if (answers_.empty() || (answers_.front() != "yes" && answers_.front() != "no")) {
    unanswered(text);
    return false;
  }
  const bool yes = answers_.front() == "yes";
  answers_.pop_front();
  return yes;
}

int ScriptedDialogs::choose(const QString& text, const QStringList& buttons) {
  shown_.append(text);
  // With an empty queue and a fallback installed, a choice returns -1 without asking the fallback
  // and without being marked unanswered.
  if (answers_.empty() && others_)
    return -1;
  // The box closed without a button.
  if (!answers_.empty() && answers_.front() == "-") {
    answers_.pop_front();
    return -1;
  }
  // Script answers count from 1 and the return value from 0: "2" on a box with the buttons OK and
  // Cancel returns 1. A "yes", a number out of range or an empty queue marks the box unanswered,
  // lists its buttons in the message and leaves the queue as it is.
  bool number = false;
  const int pressed = answers_.empty() ? 0 : answers_.front().toInt(&number);
  if (!number || pressed < 1 || pressed > buttons.size()) {
    unanswered(text + " [" + buttons.join(" | ") + "]");
    return -1;
  }
  answers_.pop_front();
  return pressed - 1;
}

// Queued paths are handed out in order, and an empty QString stands for a cancelled chooser. That
// is what a queued "-" gives, and also what an empty queue gives, with or without a fallback.
QString ScriptedDialogs::chooseFile(const QString& caption) {
  shown_.append(caption);
  if (files_.empty() && others_)
    return {};
  if (files_.empty()) {
    unanswered(caption);
    return {};
  }
  const QString path = files_.front();
  files_.pop_front();
  return path;
}

// Hands back the texts shown since the last call and starts a new list; show takes them for its
// dialog lines.
QStringList ScriptedDialogs::takeShown() {
  QStringList shown = shown_;
  shown_.clear();
  return shown;
}

std::optional<QString> ScriptedDialogs::takeUnanswered() {
  auto text = unanswered_;
  unanswered_.reset();
  return text;
}

// The game draws from random_, which wraps base_ (built from the seed), so rolls queued by a
// script are drawn before the seeded generator's. The game also asks its questions through
// dialogs_ and keeps its files in folder_.
Driver::Driver(std::filesystem::path folder, std::optional<std::uint64_t> seed,
               std::optional<ui::Language> language, ui::WindowStart window)
    : folder_(std::move(folder)),
      base_(seed),
      random_(base_),
      // The driver remembers its choices in its own folder, never in the player's settings.
      game_(random_, dialogs_, folder_, screens::makeScreen, screens::kStageSize,
            std::make_unique<ui::Settings>(
                QString::fromStdString((folder_ / kSettingsFileName).string())),
            nullptr) {
  // A driver starts as a new game does, whatever ran before it in this process.
  ui::forgetKitCaches();
  // What a screen reader would be told, for `heard`; from the title's opening on.
  heardHandle_ = ui::addAnnouncementListener(
      [this](const QString& text, bool interrupt) { heard_.append(markedLine(text, interrupt)); });
  // The spoken messages never reach a speech engine here: what they were asked to say is
  // kept for `spoken`.
  game_.speech().setListener(
      [this](const QString& text, bool interrupt) { spoken_.append(markedLine(text, interrupt)); });
  // The driver's input never passes the window system, so no window-system drag could see it.
  ui::PictureBox::keepDragsInWindow(true);
  // The sample character of the source tree, as the game finds it when run from a build.
  game_.setSampleCharacter(std::filesystem::path(KALDREN_SOURCE_EXAMPLES) / kSaveFileName);
  // F12's pictures go to its folder too, never to the player's pictures.
  game_.setScreenshotFolder(QString::fromStdString((folder_ / "pictures").string()));
  // A language passed in wins, then the one stored in the driver's settings, then Japanese.
  ui::applyLanguage(language.value_or(
      ui::languageFromCode(game_.settings().language()).value_or(ui::Language::Japanese)));
  // A script's sizes come as fast as it runs, not from a drag: each is scaled exactly.
  game_.window().setScalesQuicklyWhileDragged(false);
  // With no scale given the window starts at scale 1.0.
  game_.window().start({window.scale.value_or(1.0), window.fullScreen, false});
  // When claimSaveFolder returns false no screen is opened here, and the first command finds none
  // on show.
  if (game_.claimSaveFolder())
    game_.flow().open(ScreenId::Title);
  // Settling before returning lets the first script line see the title as it appears to a player.
  settle();
}

// The listener is removed first, so the announcements made while the screens are hidden do not
// reach heard_. A pad still attached is detached, which also polls the game's pad once more.
Driver::~Driver() {
  ui::removeAnnouncementListener(heardHandle_);
  if (pad_)
    detachPad();
  game_.flow().hideAll();
  settle();
  // The next driver in the same process starts from the default again.
  ui::applyLanguage(ui::Language::Japanese);
  ui::PictureBox::keepDragsInWindow(false);
}

void Driver::settle() {
  // What the event loop does between two inputs: window-system events (a window the game
  // activated becomes the one with the keyboard), posted events, and the deletion of the
  // controls screens dropped with deleteLater().
  QCoreApplication::processEvents();
  // processEvents leaves deferred deletions alone, so they are sent here explicitly; without this
  // a dropped control could still be found by its name.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Screen* Driver::activeScreen() const {
  return game_.flow().active();
}

// On a name clash the active screen's page wins, then the other visible screens in the order
// visibleScreens gives. Screens without a page are skipped, and findChild searches all
// descendants, so controls nested in layouts are found.
QWidget* Driver::findControl(const QString& name) const {
  Screen* active = activeScreen();
  if (active && active->page()) {
    if (auto* widget = active->page()->findChild<QWidget*>(name))
      return widget;
  }
  for (Screen* screen : game_.flow().visibleScreens()) {
    if (screen == active || !screen->page())
      continue;
    if (auto* widget = screen->page()->findChild<QWidget*>(name))
      return widget;
  }
  return nullptr;
}

// A missing control and a hidden one are separate errors. isVisible is false also when an ancestor
// of the control is hidden.
QWidget* Driver::requireVisible(const QString& name) const {
  QWidget* widget = findControl(name);
  if (!widget)
    throw DriverError("no control named " + name.toStdString() + " on a visible screen");
  if (!widget->isVisible())
    throw DriverError("control " + name.toStdString() + " is hidden");
  return widget;
}

QWidget* Driver::keyWindow() const {
  // Every screen lives in the one game window, which has the keyboard.
  Screen* screen = activeScreen();
  // Null when no screen is active, which pressKey turns into an error.
  return screen ? screen->window() : nullptr;
}

void Driver::activate(QWidget* window) {
  // Click to focus, as window managers do: the window pressed on gets the keyboard.
  if (window->windowHandle() && QGuiApplication::focusWindow() != window->windowHandle()) {
    window->activateWindow();
    settle();
  }
}

// twice sends a double click instead of a single one. The point is in window coordinates, so
// callers map it to the window first.
void Driver::clickAt(QWidget* window, QPoint at, bool twice) {
  activate(window);
  if (twice)
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  else
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  settle();
}

// An unknown name fails before any window is looked up. The press goes to the window with the
// keyboard, and Qt routes it to that window's focused widget.
void Driver::pressKey(const QString& name) {
  const std::optional<KeyName> key = keyByName(name);
  if (!key)
    throw DriverError("unknown key " + name.toStdString());
  QWidget* window = keyWindow();
  if (!window)
    throw DriverError("no active window for a key press");
  QTest::keyClick(window->windowHandle(), key->key, key->modifiers);
  settle();
}

// Both points are the centres of their widgets, each in its own window. The first move goes one
// pixel past the drag distance along x: with a drag distance of 10 it lands 11 pixels right of the
// press, which starts the drag.
void Driver::dragBetween(QWidget* source, QWidget* target) {
  QWidget* from = source->window();
  QWidget* to = target->window();
  const QPoint start = centreIn(source, from);
  const QPoint end = centreIn(target, to);
  activate(from);
  QTest::mousePress(from->windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
  // A drag starts once the pressed mouse has moved past the drag distance; the picture keeps
  // it in the window (no window system sees this input) and the release makes the drop.
  const int step = QApplication::startDragDistance() + 1;
  QTest::mouseMove(from->windowHandle(), start + QPoint(step, 0));
  QTest::mouseMove(to->windowHandle(), end);
  QTest::mouseRelease(to->windowHandle(), Qt::LeftButton, Qt::NoModifier, end);
  settle();
}

void Driver::attachPad(ui::PadStyle style) {
  // The game's pad layer is started first, so that the check of SDL's controller support is
  // meaningful. A second pad is refused while one is open.
  game_.pad().start();
  if (!game_.pad().available())
    throw DriverError("SDL has no game controllers here");
  if (pad_)
    throw DriverError("the pad is attached already");
  SDL_VirtualJoystickDesc desc;
  // SDL_zero clears the description, so every field not set below is zero; the Xbox style leaves
  // the vendor and product ids at that zero.
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "KALDREN virtual pad";
  // SDL tells a pad's maker by its USB ids: a DualShock 4's, a Switch Pro Controller's.
  if (style == ui::PadStyle::PlayStation) {
    desc.vendor_id = 0x054c;
    desc.product_id = 0x09cc;
  } else if (style == ui::PadStyle::Nintendo) {
    desc.vendor_id = 0x057e;
    desc.product_id = 0x2009;
  }
  // SDL gives back a device index, or a negative value on failure.
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0)
    throw DriverError(std::string("cannot attach a virtual pad: ") + SDL_GetError());
  pad_ = SDL_JoystickOpen(index);
  // When opening fails the virtual device is detached again, so that no pad is left behind without
  // a handle.
  if (!pad_) {
    SDL_JoystickDetachVirtual(index);
    throw DriverError(std::string("cannot open the virtual pad: ") + SDL_GetError());
  }
  // Polling lets the game see the new pad before the next command runs.
  game_.pad().poll();
}

// Each press and each release is followed by a poll of the game's pad, so the game sees both
// edges. Without a hold time, the release comes right after the settle.
void Driver::pressPad(const QString& name, int holdMs) {
  if (!pad_)
    throw DriverError("no pad attached");
  const auto* found = std::find_if(std::begin(kPadButtons), std::end(kPadButtons),
                                   [&](const auto& entry) { return name == entry.first; });
  if (found == std::end(kPadButtons))
    throw DriverError("unknown pad button " + name.toStdString());
  auto* joystick = static_cast<SDL_Joystick*>(pad_);
  SDL_JoystickSetVirtualButton(joystick, found->second, SDL_PRESSED);
  game_.pad().poll();
  settle();
  if (holdMs > 0) {
    // The game's own timer reads the pad meanwhile, as it would a held button.
    QElapsedTimer held;
    held.start();
    // Each round waits up to 5 ms for events, so the game's timers fire while the button is held.
    // The time is only checked between rounds, so a hold can run a little past holdMs.
    while (held.elapsed() < holdMs)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  SDL_JoystickSetVirtualButton(joystick, found->second, SDL_RELEASED);
  game_.pad().poll();
}

void Driver::pushStick(const QString& direction) {
  if (!pad_)
    throw DriverError("no pad attached");
  // Each call sets both axes: UP also puts X back to 0, so no diagonal can be held, and CENTRE
  // sets both to 0. UP is the Y axis's minimum and DOWN its maximum.
  Sint16 x = 0, y = 0;
  if (direction == "LEFT")
    x = SDL_JOYSTICK_AXIS_MIN;
  else if (direction == "RIGHT")
    x = SDL_JOYSTICK_AXIS_MAX;
  else if (direction == "UP")
    y = SDL_JOYSTICK_AXIS_MIN;
  else if (direction == "DOWN")
    y = SDL_JOYSTICK_AXIS_MAX;
  else if (direction != "CENTRE")
    throw DriverError("the stick goes LEFT, RIGHT, UP, DOWN or CENTRE");
  auto* joystick = static_cast<SDL_Joystick*>(pad_);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
  game_.pad().poll();
}

void Driver::detachPad() {
  if (!pad_)
    throw DriverError("no pad attached");
  auto* joystick = static_cast<SDL_Joystick*>(pad_);
  // The instance id is read before the handle is closed, because the handle is gone afterwards.
  // pad_ is cleared before the search, so the driver holds no pad even when no device matches. The
  // virtual device is then found by comparing that id against each device index, since SDL
  // detaches by index.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
  SDL_JoystickClose(joystick);
  pad_ = nullptr;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == instance) {
      SDL_JoystickDetachVirtual(index);
      break;
    }
  }
  game_.pad().poll();
}

// Lists the names keyByName accepts, in this order: the table's names, F1..F12, the digits, then
// the capital letters. The numbered and lettered keys have no entry in kNamedKeys and are produced
// here and in keyByName alone.
QStringList Driver::keyNames() {
  QStringList names;
  for (const KeyName& key : kNamedKeys)
    names.append(QLatin1String(key.name));
  for (int n = 1; n <= 12; ++n)
    names.append(QStringLiteral("F%1").arg(n));
  for (char c = '0'; c <= '9'; ++c)
    names.append(QString(QLatin1Char(c)));
  for (char c = 'A'; c <= 'Z'; ++c)
    names.append(QString(QLatin1Char(c)));
  return names;
}

namespace {

// Takes whole numbers in [low, high], ends included; anything else, such as "10ms", throws with
// the problem text given.
int number(const std::string& word, int low, int high, const std::string& problem) {
  bool ok = false;
  const int value = QString::fromStdString(word).toInt(&ok);
  if (!ok || value < low || value > high)
    throw DriverError(problem);
  return value;
}

}  // namespace

const std::vector<DriverCommand>& Driver::commands() {
  using Args = std::vector<std::string>;
  // The table is built on the first call and kept for the whole process. Each entry holds the
  // name, the argument synopsis, the minimum and maximum argument counts (-1 meaning no maximum),
  // the handler and the help text, with an optional true for commands allowed after the game has
  // ended. run takes the first entry whose name words start the line, so an entry must come before
  // any shorter name that is a prefix of it.
  static const std::vector<DriverCommand> table = {
      {"click at", "X Y", 2, 2,
       [](Driver& d, const Args& args) {
         // A point of the screen on top, in its design's pixels: where a recording keeps a
         // click on no control a script can name.
         Screen* screen = d.activeScreen();
         if (!screen || !screen->page())
           throw DriverError("no screen to click on");
         // The point is given at scale 1 and multiplied by the window's scale: at scale 2, "click
         // at 100 50" lands at 200, 100 of the page.
         const std::string problem = "click at takes a point of the screen on top, 0 to 4096";
         const double scale = d.game_.window().scale();
         const QPoint at(qRound(number(args[0], 0, 4096, problem) * scale),
                         qRound(number(args[1], 0, 4096, problem) * scale));
         QWidget* page = screen->page();
         // The bounds check uses the page's own rectangle, after the point is scaled.
         if (!page->rect().contains(at))
           throw DriverError("the point lies outside the screen on top");
         // The page point is mapped into its window, which is where the click is delivered.
         d.clickAt(page->window(), page->mapTo(page->window(), at));
         return std::string();
       },
       "presses and releases the left button at X, Y of the screen on top, counted in its "
       "pixels at 1× (what lies on top there gets the click)"},
      {"click", "NAME", 1, 1,
       [](Driver& d, const Args& args) {
         // The click goes to the centre of the control in its window, so whatever lies on top at
         // that point receives it.
         QWidget* control = d.requireVisible(QString::fromStdString(args[0]));
         d.clickAt(control->window(), centreIn(control, control->window()));
         return std::string();
       },
       "presses and releases the left button at the centre of the control named NAME (active "
       "screen first, then other visible ones); a covered control is not reached (what lies on "
       "top is), a disabled one does nothing, a hidden one is an error"},
      {"key", "KEY", 1, 1,
       [](Driver& d, const Args& args) {
         d.pressKey(QString::fromStdString(args[0]));
         return std::string();
       },
       "a key press and release to the active window's focused widget; KEY is `SPACE`, "
       "`RETURN`, `ENTER` (keypad), `ESCAPE`, `TAB`, `BACKTAB` (Shift+Tab), `BACKSPACE`, "
       "`LEFT`, `UP`, `RIGHT`, `DOWN`, `PAGEUP`, `PAGEDOWN`, `F1`..`F12`, a digit or a letter"},
      {"drag", "SOURCE TARGET", 2, 2,
       [](Driver& d, const Args& args) {
         QWidget* source = d.requireVisible(QString::fromStdString(args[0]));
         QWidget* target = d.requireVisible(QString::fromStdString(args[1]));
         // Both names are first required to be visible, and only then to be PictureBox controls.
         if (!qobject_cast<PictureBox*>(source) || !qobject_cast<PictureBox*>(target))
           throw DriverError("drag needs two picture controls");
         d.dragBetween(source, target);
         return std::string();
       },
       "presses the mouse on picture SOURCE, moves it past the drag distance (a drag starts "
       "only then; a press released in place is a click), moves to picture TARGET and releases "
       "it there"},
      {"answer", "yes|no|N|-", 1, 1,
       [](Driver& d, const Args& args) {
         bool isNumber = false;
         const int button = QString::fromStdString(args[0]).toInt(&isNumber);
         // Button numbers start at 1, so "0" and "-2" are refused. Whether a queued answer fits
         // the next box is only known when that box appears.
         if (args[0] != "yes" && args[0] != "no" && args[0] != "-" && !(isNumber && button >= 1))
           throw DriverError(
               "answer yes, answer no, answer N for the N-th button of a choice, "
               "or answer - for a choice closed without one");
         d.dialogs_.queueAnswer(QString::fromStdString(args[0]));
         return std::string();
       },
       "the answer to the next Yes/No question, or N for the N-th button of the next choice, "
       "or `-` for a choice closed without a button (a question without one is an error)"},
      {"file", "PATH|-", 1, 1,
       [](Driver& d, const Args& args) {
         // A "-" queues an empty path, which chooseFile hands back as a cancel.
         d.dialogs_.queueFile(args[0] == "-" ? QString() : QString::fromStdString(args[0]));
         return std::string();
       },
       "the file the next file chooser returns (`-`: the chooser is cancelled)"},
      {"rolls", "V1 V2 ...", 1, -1,
       [](Driver& d, const Args& args) {
         for (const std::string& value : args) {
           // Read as the recorder writes them: with a point, whatever the locale says (a
           // comma-decimal locale would read 0.5 as 0 and refuse the rest).
           double roll = -1;
           const char* end = value.data() + value.size();
           const auto [stop, error] = std::from_chars(value.data(), end, roll);
           // from_chars must use up the whole word, so "0.5x" fails. Written as a negated range
           // test, the check also rejects a NaN, since every comparison with NaN is false.
           if (error != std::errc() || stop != end || !(roll >= 0.0 && roll < 1.0))
             throw DriverError("rolls takes numbers in [0, 1), not " + value);
           d.random_.queue(roll);
         }
         return std::string();
       },
       "the next random draws, numbers in [0, 1)"},
      {"pad attach", "[xbox|playstation|nintendo]", 0, 1,
       [](Driver& d, const Args& args) {
         // With no argument the pad is an Xbox one; the style passed decides which ids attachPad
         // gives it.
         const std::string maker = args.empty() ? "xbox" : args[0];
         if (maker != "xbox" && maker != "playstation" && maker != "nintendo")
           throw DriverError("pad attach takes xbox, playstation or nintendo, not " + maker);
         d.attachPad(maker == "playstation" ? ui::PadStyle::PlayStation
                     : maker == "nintendo"  ? ui::PadStyle::Nintendo
                                            : ui::PadStyle::Xbox);
         return std::string();
       },
       "plugs in a virtual gamepad (SDL's virtual game controller, read by the game through "
       "SDL exactly as a real pad); with a maker, it has that maker's USB ids, so SDL and the "
       "key list take it for one of their pads (Xbox's names when none is given)"},
      {"pad press", "BUTTON", 1, 1,
       [](Driver& d, const Args& args) {
         d.pressPad(QString::fromStdString(args[0]));
         return std::string();
       },
       "presses and lets go a pad button: `A`, `B`, `X`, `Y`, `BACK`, `START`, `LB`, `RB`, "
       "`UP`, `DOWN`, `LEFT`, `RIGHT` (the d-pad)"},
      {"pad hold", "BUTTON MS", 2, 2,
       [](Driver& d, const Args& args) {
         // A hold is at least 1 ms, so this command always waits while the button is down.
         const int ms =
             number(args[1], 1, 10000, "pad hold takes a time in milliseconds, 1 to 10000");
         d.pressPad(QString::fromStdString(args[0]), ms);
         return std::string();
       },
       "the same, held for MS milliseconds while the game runs (a held direction repeats)"},
      {"pad stick", "DIRECTION", 1, 1,
       [](Driver& d, const Args& args) {
         d.pushStick(QString::fromStdString(args[0]));
         return std::string();
       },
       "leans the left stick `LEFT`, `RIGHT`, `UP` or `DOWN`, or lets it back to `CENTRE`"},
      {"pad detach", "", 0, 0,
       [](Driver& d, const Args&) {
         d.detachPad();
         return std::string();
       },
       "pulls the virtual pad out"},
      {"close", "", 0, 0,
       [](Driver& d, const Args&) {
         // The window's close button: the game may ask first.
         d.game_.window().close();
         return std::string();
       },
       "closes the game window with its close button; where progress would be lost the "
       "question 保存せずに終了しますか？ needs an `answer` first"},
      {"show", "", 0, 0, [](Driver& d, const Args&) { return showText(d.show()); },
       "prints `== show ==`, then one fact a line: `screen:` (the active screen), `title:` (its "
       "caption), `screens:` (the visible ones), `ended:`, a `dialog:` line for each box text "
       "since the last show, and a `control NAME: \"TEXT\"` line for every named label, button "
       "and picture, followed by `hidden` or `disabled` when it is"},
      {"saved", "", 0, 0, [](Driver& d, const Args&) { return d.savedText(); },
       "prints `== saved ==`, then the character the save file holds: `name:` and one `SLOT: "
       "VALUE` line for each slot of the record (or `none:` when there is no save file, "
       "`unreadable:` and why); works after the game has ended too",
       true},
      {"snap", "FILE.png", 1, 1,
       [](Driver& d, const Args& args) {
         // Not part of replays: a picture of the game window for a person to look at.
         if (!d.game_.window().grab().save(QString::fromStdString(args[0]), "PNG"))
           throw DriverError("cannot write " + args[0]);
         return std::string();
       },
       "saves a picture of the game window (for looking at, not for replays)"},
      {"resize", "W H", 2, 2,
       [](Driver& d, const Args& args) {
         // The window dragged to a new size by its frame.
         const std::string problem = "resize takes a width and a height in pixels";
         const int width = number(args[0], 1, 16384, problem);
         const int height = number(args[1], 1, 16384, problem);
         // toggleFullScreen is only called while the window is full screen, so here it always
         // turns full screen off.
         if (d.game_.window().isFullScreen())
           d.game_.window().toggleFullScreen();
         d.game_.window().resize(width, height);
         return std::string();
       },
       "the window resized to W×H pixels, as by dragging its frame (out of full screen first)"},
      {"fullscreen", "", 0, 0,
       [](Driver& d, const Args&) {
         // A compositor answers with the new size a moment later; the next line sees the
         // window as the player would once it has changed (or after a while, where it never
         // does).
         const QSize before = d.game_.window().size();
         // The wait ends as soon as the size changes or after 2000 ms; a size that never changes
         // is not an error.
         d.game_.window().toggleFullScreen();
         (void)QTest::qWaitFor([&] { return d.game_.window().size() != before; }, 2000);
         d.settle();
         return std::string();
       },
       "full screen on or off, as F11; where a compositor answers later, the next line waits "
       "(up to 2 s) for the new size"},
      {"wait", "MS", 1, 1,
       [](Driver& d, const Args& args) {
         // qWait keeps the event loop running for the whole time, and settle then handles what is
         // left over.
         QTest::qWait(number(args[0], 1, 600000, "wait takes a time in milliseconds, 1 to 600000"));
         d.settle();
         return std::string();
       },
       "the game left alone for MS milliseconds with its event loop running (timers, the window "
       "system, a screen reader reading the window)"},
      {"language", "ja|en", 1, 1,
       [](Driver& d, const Args& args) {
         // Only a code languageFromCode knows is accepted; anything else is an error that names
         // the argument.
         const auto language = ui::languageFromCode(QString::fromStdString(args[0]));
         if (!language)
           throw DriverError("language takes ja or en, not " + args[0]);
         // As the version box switches it, for this run only.
         ui::applyLanguage(*language);
         d.settle();
         return std::string();
       },
       "switches the edition to Japanese or English, as the version box does: the screens "
       "opened from then on are in it (for this run only: the choice is not remembered; "
       "kaldren-drive starts a recording in its edition)"},
      {"scale", "N", 1, 1,
       [](Driver& d, const Args& args) {
         bool ok = false;
         const double scale = QString::fromStdString(args[0]).toDouble(&ok);
         // Written as a negated range test so that a NaN, for which every comparison is false, is
         // refused too.
         if (!ok || !(scale >= 0.5 && scale <= 8.0))
           throw DriverError("scale takes a number from 0.5 to 8, not " + args[0]);
         d.game_.window().resizeToScale(scale);
         d.settle();
         return std::string();
       },
       "the window sized to show the screens at N times their size, as the window menu's sizes "
       "do (out of full screen first)"},
      {"start-save", "BASE64|none", 1, 1,
       [](Driver& d, const Args& args) {
         d.startSave(args[0]);
         return std::string();
       },
       "the save file the game starts from: its bytes in Base64, or `none` for none; never "
       "over another save file (an error where the folder holds a different one, so replay "
       "in an empty folder)"},
      {"expect-save", "SLOT VALUE|none|unreadable", 1, 2,
       [](Driver& d, const Args& args) {
         d.expectSave(args);
         return std::string();
       },
       "an error unless the save file holds VALUE in the slot named SLOT (the names `saved` "
       "prints), or there is `none`, or it is `unreadable`; the error names the slot, the value "
       "expected and the value found; works after the game has ended too",
       true},
      {"check", "", 0, 0,
       [](Driver& d, const Args&) {
         d.settle();
         // windowFaults lists each control that is off its expected size or picture; an empty list
         // passes.
         const QStringList faults = ui::windowFaults(d.game_.window());
         if (!faults.isEmpty())
           throw DriverError("not as the scale and language want: " +
                             faults.join(QStringLiteral("; ")).toStdString());
         return std::string();
       },
       "an error unless every control on show is at its design size times the window's scale "
       "(geometry, font and style-sheet lengths) and every picture on show was last drawn from "
       "the current language's file at its control's real pixel size; the error lists each "
       "fault"},
      {"glyphs", "[PX]", 0, 1,
       [](Driver& d, const Args& args) {
         // With no PX, under is 0, so no text counts as small and only the smallest line prints.
         const int under =
             args.empty() ? 0
                          : number(args[0], 1, 1000, "glyphs takes a height in pixels, 1 to 1000");
         d.settle();
         const std::vector<GlyphSize> sizes = visibleGlyphSizes();
         const auto line = [](const GlyphSize& size) {
           return QStringLiteral("%1 px, %2 %3 in %4: ")
                      .arg(QString::number(size.pixels, 'f', 1), size.kind, size.sample,
                           size.control)
                      .toStdString() +
                  quoted(size.text);
         };
         std::string output = "== glyphs ==\nsmallest: ";
         // The first size is printed as the smallest one.
         output += sizes.empty() ? std::string("none") : line(sizes.front());
         for (const GlyphSize& size : sizes) {
           if (size.pixels < under)
             output += "\nsmall: " + line(size);
         }
         return output;
       },
       "prints `== glyphs ==`, then `smallest: H px, KIND C in NAME: \"TEXT\"`: of every text on "
       "show (labels, buttons, radio buttons, the focus caption, the key list or a box over the "
       "screens) the one with the smallest glyph, H its ink height in device pixels in the font "
       "the control draws with, C the character measured: digits each on their own, letters by "
       "their capital (H), kanji by 漢, kana by あ and ア (`none` when no text is on show); with "
       "PX, then a `small:` line of that form for each text whose glyphs are under PX pixels"},
      {"heard", "", 0, 0,
       [](Driver& d, const Args&) {
         d.settle();
         std::string output = "== heard ==";
         // std::exchange empties heard_ as it is read, so each announcement prints in one heard
         // output only.
         for (const QString& line : std::exchange(d.heard_, {}))
           output += "\n" + line.toStdString();
         return output;
       },
       "prints `== heard ==`, then each announcement since the last `heard` (what a screen reader "
       "is told: a screen's title on arrival, each message "
       "line, a box's text, a purchase's gold), one a line in order: `new: TEXT` where it cuts in "
       "on what went before (a new screen or turn), `then: TEXT` where it follows; a line break "
       "in TEXT prints as `\\n`"},
      {"speech", "on|off", 1, 1,
       [](Driver& d, const Args& args) {
         if (args[0] != "on" && args[0] != "off")
           throw DriverError("speech takes on or off, not " + args[0]);
         d.game_.speech().setOn(args[0] == "on");
         return std::string();
       },
       "the spoken messages on or off, as the window's menu turns them (remembered in the "
       "driver's own settings)"},
      {"spoken", "", 0, 0,
       [](Driver& d, const Args&) {
         d.settle();
         std::string output = "== spoken ==";
         // spoken_ is emptied the same way, so each line prints once.
         for (const QString& line : std::exchange(d.spoken_, {}))
           output += "\n" + line.toStdString();
         return output;
       },
       "prints `== spoken ==`, then each line the spoken messages were asked to say since the "
       "last `spoken`, marked as `heard` marks them (`new:` stops the line being spoken); "
       "nothing while they are off. The driver hands them to no speech engine"},
  };
  return table;
}

// Pipes inside a cell are escaped so that they do not split the table's columns: "yes|no|N|-"
// becomes "yes\|no\|N\|-". The search resumes two characters on, past the backslash just inserted
// and the pipe itself.
std::string Driver::commandsMarkdown() {
  std::string text = "| line | effect |\n|---|---|\n";
  auto cell = [](std::string s) {
    for (size_t at = s.find('|'); at != std::string::npos; at = s.find('|', at + 2))
      s.replace(at, 1, "\\|");
    return s;
  };
  for (const DriverCommand& command : commands()) {
    std::string line = command.name;
    // An empty arguments string adds nothing after the name, so a command without arguments shows
    // as its name alone.
    if (*command.arguments)
      line += std::string(" ") + command.arguments;
    text += "| `" + cell(line) + "` | " + cell(command.help) + " |\n";
  }
  text += "| `# ...` | a comment |\n";
  return text;
}

std::string Driver::run(const std::string& rawLine) {
  // Everything from the first # is a comment, even inside an argument: "file a#b" passes only "a".
  // The rest is split into words on whitespace.
  const std::string line = rawLine.substr(0, rawLine.find('#'));
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  if (words.empty())
    return {};

  // The entry whose name is the line's first word or words.
  const DriverCommand* found = nullptr;
  size_t nameWords = 0;
  std::string usages;
  // While scanning, every entry that shares the first word is collected for the usage message. The
  // scan stops at the first entry whose name words all match, and the list is only used when
  // nothing matched. "pad" alone matches no entry and gets "pad takes: pad attach
  // [xbox|playstation|nintendo], pad press BUTTON, …".
  for (const DriverCommand& command : commands()) {
    std::istringstream name(command.name);
    std::vector<std::string> parts;
    for (std::string part; name >> part;)
      parts.push_back(part);
    if (parts.front() == words.front()) {
      usages += std::string(usages.empty() ? "" : ", ") + command.name +
                (*command.arguments ? std::string(" ") + command.arguments : std::string());
    }
    if (parts.size() <= words.size() && std::equal(parts.begin(), parts.end(), words.begin())) {
      found = &command;
      nameWords = parts.size();
      break;
    }
  }
  if (!found && !usages.empty())
    throw DriverError(words.front() + " takes: " + usages);
  if (!found)
    throw DriverError("unknown command " + words.front());
  // The save file outlives the program: it can be read after the end too.
  if (game_.ended() && !found->afterEnd)
    throw DriverError("the program has already ended");
  // The arguments are the words that follow the command's name words.
  const std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(nameWords),
                                      words.end());
  // A maxArgs of -1 means no upper bound, as for rolls.
  if (args.size() < static_cast<size_t>(found->minArgs) ||
      (found->maxArgs >= 0 && args.size() > static_cast<size_t>(found->maxArgs))) {
    throw DriverError(std::string(found->name) + " takes " +
                      (*found->arguments ? found->arguments : "no arguments"));
  }
  const std::string output = found->run(*this, args);
  // The two commands allowed after the end, saved and expect-save, only read the save file, so
  // they skip the settle and the check for an unanswered question.
  if (found->afterEnd)
    return output;
  // Settling first lets a box raised by the command appear. A box left unanswered then fails the
  // line, even though the command itself returned without error.
  settle();
  if (auto question = dialogs_.takeUnanswered())
    throw DriverError("a question came with no answer queued: " + question->toStdString());
  return output;
}

// From here on runScript prints the sounds after each line's output. The return value says whether
// the sound device opened within 5 s.
bool Driver::recordSound(bool muted) {
  recordingSound_ = true;
  game_.setSoundListener([this](ui::Sound sound) { sounds_.push_back(sound); });
  game_.startSound(muted, true);
  return game_.soundDevice()->waitUntilOpen(5000);
}

std::vector<ui::Sound> Driver::takeSounds() {
  settle();
  // The wait for playback to go quiet, up to 10 s, happens only when sounds were heard, so a
  // silent line costs no wait.
  if (!sounds_.empty())
    game_.soundDevice()->waitUntilQuiet(10000);
  return std::exchange(sounds_, {});
}

// Lines are numbered from 1 and a trailing CR is dropped, so scripts with CRLF endings read the
// same. The first error prints "error: line N: …" and returns false, and the lines after it are
// not run.
bool Driver::runScript(std::istream& in, std::ostream& out) {
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    try {
      std::string printed = run(line);
      if (!printed.empty())
        out << printed << '\n';
      // The sounds of a line print after that line's own output.
      if (recordingSound_) {
        for (const ui::Sound sound : takeSounds())
          out << "sound: " << ui::soundName(sound) << '\n';
      }
    } catch (const DriverError& error) {
      out << "error: line " << number << ": " << error.what() << '\n';
      return false;
    }
  }
  return true;
}

// The box texts are taken here, so each text appears in one show only. Controls come from the
// active screen's page alone, unlike findControl, which also looks at other visible screens. Names
// starting with qt_ are skipped, and so is any widget that is neither a label, a button nor a
// picture.
QJsonObject Driver::show() {
  QJsonObject state;
  Screen* active = activeScreen();
  state["screen"] = active ? screenName(active->id()) : QString();
  state["title"] = active ? active->windowTitle() : QString();
  QJsonArray screens;
  for (Screen* screen : game_.flow().visibleScreens())
    screens.append(screenName(screen->id()));
  state["screens"] = screens;
  state["ended"] = game_.ended();
  state["dialogs"] = QJsonArray::fromStringList(dialogs_.takeShown());
  QJsonObject controls;
  if (active && active->page()) {
    for (QWidget* widget : active->page()->findChildren<QWidget*>()) {
      const QString name = widget->objectName();
      if (name.isEmpty() || name.startsWith("qt_"))
        continue;
      QString text;
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
      } else if (auto* picture = qobject_cast<PictureBox*>(widget)) {
        text = picture->picture();
      } else {
        continue;
      }
      controls[name] = QJsonObject{
          {"text", text}, {"visible", widget->isVisible()}, {"enabled", widget->isEnabled()}};
    }
  }
  state["controls"] = controls;
  return state;
}

QString Driver::screen() const {
  Screen* active = activeScreen();
  return active ? screenName(active->id()) : QString();
}

// When no control is found, widget is null and every qobject_cast fails, so a missing control and
// one of another kind end in the same error.
QString Driver::text(const QString& control) const {
  QWidget* widget = findControl(control);
  if (auto* label = qobject_cast<QLabel*>(widget))
    return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    return button->text();
  if (auto* picture = qobject_cast<PictureBox*>(widget))
    return picture->picture();
  throw DriverError("no label, button or picture named " + control.toStdString());
}

bool Driver::visible(const QString& control) const {
  QWidget* widget = findControl(control);
  if (!widget)
    throw DriverError("no control named " + control.toStdString());
  return widget->isVisible();
}

bool Driver::enabled(const QString& control) const {
  QWidget* widget = findControl(control);
  if (!widget)
    throw DriverError("no control named " + control.toStdString());
  return widget->isEnabled();
}

std::string Driver::savedText() const {
  Record saved;
  // A missing save file is reported as none, and any other fault as unreadable with the reader's
  // message.
  if (auto error = readSaveFile(folder_ / kSaveFileName, saved)) {
    if (error.missing)
      return "== saved ==\nnone: the folder holds no save file";
    // The folder differs from run to run; the reason does not.
    QString reason = QString::fromStdString(error.message);
    // The folder's path in the reason is replaced by FOLDER, so that the output compares across
    // runs in different folders.
    reason.replace(QString::fromStdString(folder_.string()), QStringLiteral("FOLDER"));
    return "== saved ==\nunreadable: " + reason.toStdString();
  }
  std::string text =
      "== saved ==\nname: " + quoted(QString::fromStdString(characterNameText(saved))) + "\n";
  // One line per slot, named by kSlotNames in slot order; the newline after the last one is
  // dropped.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    text += kSlotNames[slot];
    text += ": " + std::to_string(saved.CharacterData[slot]) + "\n";
  }
  text.pop_back();
  return text;
}

void Driver::startSave(const std::string& base64) {
  const std::filesystem::path path = folder_ / kSaveFileName;
  std::error_code error;
  // symlink_status makes a link count as present even when its target is missing, so nothing is
  // ever written through it. When the status cannot be read, the file counts as absent.
  const bool there = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  const std::string refusal =
      "the folder already holds another save file; replay in an empty folder (--save-dir)";
  // none never creates or removes a file; it only checks that the folder holds no save file.
  if (base64 == "none") {
    if (there)
      throw DriverError(refusal);
    return;
  }
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    throw DriverError("start-save takes the save file in Base64, or none");
  const std::string bytes = decoded.decoded.toStdString();
  // An existing file that reads back byte for byte the same is accepted. A read failure or any
  // difference is refused.
  if (there) {
    // The same file again (a second replay in one folder) is no loss.
    std::string found;
    if (readSmallFile(path, saveFileLabel(path), found) || found != bytes)
      throw DriverError(refusal);
    return;
  }
  // A new file is created with mode 0600, and on failure createFile's own message becomes the
  // error.
  if (auto failed = createFile(path, saveFileLabel(path), bytes, 0600))
    throw DriverError(failed.message);
}

void Driver::expectSave(const std::vector<std::string>& args) const {
  Record saved;
  const SaveFileError error = readSaveFile(folder_ / kSaveFileName, saved);
  // found is "a save file", "none" or "unreadable". With one argument, that argument must be none
  // or unreadable and must match found.
  const std::string found = !error ? "a save file" : error.missing ? "none" : "unreadable";
  if (args.size() == 1) {
    if (args[0] != "none" && args[0] != "unreadable")
      throw DriverError("expect-save takes SLOT VALUE, none or unreadable");
    if (found != args[0])
      throw DriverError("the save file differs: expected " + args[0] + ", found " + found);
    return;
  }
  // With two arguments, the slot name and the number are checked before the file, so a badly
  // formed line is reported even when no save file exists.
  const auto* slot = std::find_if(std::begin(kSlotNames), std::end(kSlotNames),
                                  [&](const char* name) { return args[0] == name; });
  if (slot == std::end(kSlotNames))
    throw DriverError("no slot named " + args[0] + " (kaldren-drive --slot-names lists them)");
  bool ok = false;
  // The expected value is read as a 64-bit number and compared with the 32-bit slot, so 4294967296
  // is accepted as a number and simply never matches.
  const qlonglong expected = QString::fromStdString(args[1]).toLongLong(&ok);
  if (!ok)
    throw DriverError("expect-save " + args[0] + " takes a whole number, not " + args[1]);
  if (error)
    throw DriverError("the save file differs at " + args[0] + ": expected " + args[1] + ", found " +
                      found);
  // A slot's index is its position in kSlotNames.
  const std::int32_t value = saved.CharacterData[static_cast<size_t>(slot - kSlotNames)];
  if (value != expected)
    throw DriverError("the save file first differs at " + args[0] + ": expected " + args[1] +
                      ", found " + std::to_string(value));
}

Record Driver::record() const {
  Record record;
  // Throws with the reader's message on any fault, a missing file included.
  if (auto error = readSaveFile(folder_ / kSaveFileName, record)) {
    throw DriverError(error.message);
  }
  return record;
}

}  // namespace kaldren::drive
