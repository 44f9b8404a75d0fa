#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/record.h"
#include "core/scripted_random.h"
#include "ui/kit/language.h"
#include "ui/shell/actions.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/game.h"
#include "ui/shell/game_window.h"

class QWidget;

namespace kaldren::ui {
class Screen;
}  // namespace kaldren::ui

namespace kaldren::drive {

using ui::Game;
using ui::Screen;

// The driver's own settings file, kept in its folder.
inline constexpr const char* kSettingsFileName = "kaldren.ini";

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Message boxes answered from a script; every text shown is kept for `show`.
class ScriptedDialogs : public ui::Dialogs {
 public:
  void inform(const QString& text) override { shown_.append(text); }
  bool askYesNo(const QString& text, ui::YesNoDefault preferred = ui::YesNoDefault::Yes) override;
  int choose(const QString& text, const QStringList& buttons) override;
  QString chooseFile(const QString& caption) override;
  // "yes" or "no" for a Yes/No question; "1", "2", ... for the button of a choice.
  void queueAnswer(const QString& answer) { answers_.push_back(answer); }
  // The path the next file chooser returns ("" for a cancelled chooser).
  void queueFile(const QString& path) { files_.push_back(path); }
  // Answers every Yes/No question that finds no answer queued (instead of noting it as
  // unanswered); choices and file choosers without an answer are then cancelled.
  void answerOthersWith(std::function<bool(const QString&)> answer) { others_ = answer; }
  QStringList takeShown();
  // The text of a question or chooser that came without a fitting answer queued (then
  // cleared).
  std::optional<QString> takeUnanswered();

 private:
  void unanswered(const QString& text);

  std::deque<QString> answers_;
  std::deque<QString> files_;
  std::function<bool(const QString&)> others_;
  QStringList shown_;
  std::optional<QString> unanswered_;
};

class Driver;

// One line of the script language: the command's name (one or two words), its arguments as
// the help shows them and how many it takes (maxArgs -1: any number), what it does, and
// whether it still runs once the game has ended.
struct DriverCommand {
  const char* name;
  const char* arguments;
  int minArgs;
  int maxArgs;
  std::string (*run)(Driver& driver, const std::vector<std::string>& args);
  const char* help;
  bool afterEnd = false;
};

// Runs the real screens in the game window on the current platform (offscreen in tests),
// starting at the title screen, and plays script lines against them (commands() lists them).
// The window starts at 1x unless told otherwise and remembers nothing between runs.
// `check` fails when a control on show is not at its design times the window's scale or a
// picture was last drawn from another language's file or at another size. The pad is SDL's
// virtual game controller, read by the game through SDL like a real one.
// Clicks, keys and drags are a player's input: mouse presses and releases at a point of a
// window and key presses to the window, delivered through Qt's window-system input path, so
// whatever lies on top at that point, or holds the keyboard focus, gets them.
class Driver {
 public:
  // Without a language the one remembered in the folder's settings (Japanese when none).
  explicit Driver(std::filesystem::path folder, std::optional<std::uint64_t> seed = std::nullopt,
                  std::optional<ui::Language> language = std::nullopt, ui::WindowStart window = {});
  Driver(std::filesystem::path folder, std::optional<std::uint64_t> seed, ui::WindowStart window)
      : Driver(std::move(folder), seed, std::nullopt, window) {}
  ~Driver();

  // Runs one line; returns what it prints ("" or the lines of `show` or `saved`).
  // Throws DriverError for a line that cannot be carried out.
  std::string run(const std::string& line);
  // Runs a whole script, writing what it prints to out. Returns false after printing an
  // "error: ..." line.
  bool runScript(std::istream& in, std::ostream& out);
  // Every command a script line can start with, in the order the help lists them.
  static const std::vector<DriverCommand>& commands();
  // The table of script lines as the driver's documentation shows it (Markdown).
  static std::string commandsMarkdown();

  // The state that `show` prints (this also takes the dialog texts shown so far).
  QJsonObject show();
  QString screen() const;
  QString text(const QString& control) const;
  bool visible(const QString& control) const;
  bool enabled(const QString& control) const;
  QStringList takeDialogs() { return dialogs_.takeShown(); }
  // The save file as it is on disk now (throws if it cannot be read).
  Record record() const;
  // `start-save`: the save file to start from, in Base64 ("none": no file). Never over a
  // different save file already in the folder.
  void startSave(const std::string& base64);
  // `expect-save`: throws, naming the slot and both values, unless the save file agrees.
  void expectSave(const std::vector<std::string>& args) const;
  // What `saved` prints: the save file's character decoded, one slot a line, or why there
  // is none.
  std::string savedText() const;
  bool ended() const { return game_.ended(); }
  // Turns the game's sound on as for a recording: SDL's audio device, each effect played
  // whole before the next, every effect asked for kept for takeSounds(). muted: as --mute.
  // Returns whether a device opened.
  bool recordSound(bool muted);
  // The effects asked for since the last call (muted ones too), once all have been played.
  std::vector<ui::Sound> takeSounds();
  Game& game() { return game_; }
  ui::GameWindow& window() { return game_.window(); }
  ScriptedRandom& random() { return random_; }
  ScriptedDialogs& dialogs() { return dialogs_; }
  Screen* activeScreen() const;

  // The player's input, below the script lines (the input storm sends these directly).
  // A left click (or a double click) at a point of a screen's window.
  void clickAt(QWidget* window, QPoint at, bool twice = false);
  // A key by its script name (keyNames()), to the window that has the keyboard.
  void pressKey(const QString& name);
  // Presses the mouse on source, moves it to target and releases it there.
  void dragBetween(QWidget* source, QWidget* target);
  // The window that gets the keys: the active one among the visible screens.
  QWidget* keyWindow() const;
  static QStringList keyNames();

  // The virtual pad: plugged in, a button pressed and let go (or held for a while, so that
  // the game's repeat runs), the left stick pushed one way or let back to the middle
  // (CENTRE), pulled out. Throws DriverError when SDL has no pads for the game.
  // The pad's USB ids are a maker's whose pads SDL names by that style.
  void attachPad(ui::PadStyle style = ui::PadStyle::Xbox);
  void pressPad(const QString& button, int holdMs = 0);
  void pushStick(const QString& direction);
  void detachPad();

 private:
  QWidget* findControl(const QString& name) const;
  QWidget* requireVisible(const QString& name) const;
  void activate(QWidget* window);
  void settle();

  std::filesystem::path folder_;
  GameRandom base_;
  ScriptedRandom random_;
  bool recordingSound_ = false;
  std::vector<ui::Sound> sounds_;
  ScriptedDialogs dialogs_;
  // Announcements since the last `heard`, a line each, and its place among their listeners.
  QStringList heard_;
  int heardHandle_ = 0;
  // What the spoken messages were asked to say since the last `spoken`, a line each.
  QStringList spoken_;
  Game game_;
  void* pad_ = nullptr;  // the virtual pad's SDL_Joystick while attached
};

}  // namespace kaldren::drive
