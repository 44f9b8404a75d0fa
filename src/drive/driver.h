#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/random.h"
#include "core/record.h"
#include "core/scripted_random.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/game_window.h"

class QWidget;

namespace kaldren::ui {
class Screen;
}  // namespace kaldren::ui

namespace kaldren::drive {

using ui::Game;
using ui::Screen;

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Message boxes answered from a script; every text shown is kept for `show`.
class ScriptedDialogs : public ui::Dialogs {
 public:
  void inform(const QString& text) override { shown_.append(text); }
  bool askYesNo(const QString& text) override;
  void queueAnswer(bool yes) { answers_.push_back(yes); }
  QStringList takeShown();
  // The text of a question that came while no answer was queued (then cleared).
  std::optional<QString> takeUnanswered();

 private:
  std::deque<bool> answers_;
  QStringList shown_;
  std::optional<QString> unanswered_;
};

// Runs the real screens in the game window on the current platform (offscreen in tests),
// starting at the title screen, and plays script lines against them. The window starts at
// 1x unless told otherwise and remembers nothing between runs:
//   click NAME | key LEFT|UP|RIGHT|DOWN|<letter> | drag SOURCE TARGET | answer yes|no |
//   rolls V1 V2 ... | close | show | snap FILE.png | # comment
class Driver {
 public:
  explicit Driver(std::filesystem::path folder, std::optional<std::uint64_t> seed = std::nullopt,
                  ui::WindowStart window = {});
  ~Driver();

  // Runs one line; returns what it prints ("" or the JSON line of `show`).
  // Throws DriverError for a line that cannot be carried out.
  std::string run(const std::string& line);
  // Runs a whole script, writing what it prints to out. Returns false after printing an
  // "error: ..." line.
  bool runScript(std::istream& in, std::ostream& out);

  // The state that `show` prints (this also takes the dialog texts shown so far).
  QJsonObject show();
  QString screen() const;
  QString text(const QString& control) const;
  bool visible(const QString& control) const;
  bool enabled(const QString& control) const;
  QStringList takeDialogs() { return dialogs_.takeShown(); }
  // The save file as it is on disk now (throws if it cannot be read).
  Record record() const;
  bool ended() const { return game_.ended(); }
  Game& game() { return game_; }
  ui::GameWindow& window() { return game_.window(); }
  ScriptedRandom& random() { return random_; }
  Screen* activeScreen() const;

 private:
  QWidget* findControl(const QString& name) const;
  QWidget* requireVisible(const QString& name) const;
  void click(const QString& name);
  void key(const QString& name);
  void drag(const QString& source, const QString& target);
  void settle();

  std::filesystem::path folder_;
  GameRandom base_;
  ScriptedRandom random_;
  ScriptedDialogs dialogs_;
  Game game_;
};

}  // namespace kaldren::drive
