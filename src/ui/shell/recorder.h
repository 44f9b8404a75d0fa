#pragma once

#include <QKeyCombination>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "ui/kit/language.h"
#include "ui/shell/actions.h"
#include "ui/shell/dialogs.h"

class QMouseEvent;
class QWidget;

namespace kaldren::ui {

class Flow;
class PictureBox;

// The first line of every recording: kaldren-drive knows a recording by it.
inline constexpr const char* kRecordingHeader = "# KALDREN recording";

// What the player did, kept as the driver's script lines so that kaldren-drive can play it
// again: every key, click, drag and pad press as it reached the game's input, every answer to
// a box and every random draw, each kept with the input it came from (a replay must queue
// them before it sends that input). Held in memory and written only when asked, so that the
// input never waits for the disk. Keys and pad buttons are kept as the action they asked
// for, by that action's first standard key or button: a replay plays with the standard keys.
class Recorder {
 public:
  // flow: the screens, to name the control a click was on; scale: the window's scale now.
  Recorder(const Flow& flow, std::function<double()> scale);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Where the replay starts: the edition, the window, the save file's bytes (none: no file).
  void setStart(Language language, double scale, bool fullScreen,
                std::optional<std::string> saveFile);
  // How the pad last used prints its buttons (asked when the first pad press is kept).
  void setPadStyle(std::function<PadStyle()> style) { padStyle_ = std::move(style); }

  // The input, as the game's input pipeline hands it on.
  void key(QKeyCombination key, std::optional<Action> action, bool repeated);
  void padButton(std::optional<Action> action, bool repeated);
  // A left button's release in the game window, as the receiving control gets it.
  void released(QWidget* receiver, const QMouseEvent& event);
  void dropped(const PictureBox* source, const PictureBox* target);
  // The window's close button.
  void closing();

  // What the game asked for while it acted on the last input.
  void drew(double value);
  void answered(std::string line);

  // How many inputs have been kept.
  int inputs() const { return static_cast<int>(steps_.size()) - 1; }
  // The whole recording, ending with the checks of the save file at saveFile as it is now.
  std::string script(const std::filesystem::path& saveFile) const;

 private:
  struct Step {
    std::vector<double> draws;
    std::vector<std::string> answers;
    std::string line;  // empty for what came before the first input
  };
  void add(std::string line);
  // The name a script gives the control, when the driver's search finds this very one.
  QString scriptName(const QWidget* control) const;

  const Flow& flow_;
  std::function<double()> scale_;
  std::function<PadStyle()> padStyle_;
  std::vector<std::string> start_;
  std::vector<Step> steps_;
  bool padAttached_ = false;
  const QMouseEvent* lastRelease_ = nullptr;
  quint64 lastReleaseTime_ = 0;
};

// The game's random source and message boxes, passed through, each draw and answer told to
// the recorder when one is set.
class RecordedRandom : public Random {
 public:
  explicit RecordedRandom(Random& random) : random_(random) {}
  void setRecorder(Recorder* recorder) { recorder_ = recorder; }
  double next() override;
  void reseedFromClock() override { random_.reseedFromClock(); }

 private:
  Random& random_;
  Recorder* recorder_ = nullptr;
};

class RecordedDialogs : public Dialogs {
 public:
  explicit RecordedDialogs(Dialogs& dialogs) : dialogs_(dialogs) {}
  void setRecorder(Recorder* recorder) { recorder_ = recorder; }
  void inform(const QString& text) override { dialogs_.inform(text); }
  void warn(const QString& text) override { dialogs_.warn(text); }
  bool askYesNo(const QString& text, YesNoDefault preferred = YesNoDefault::Yes) override;
  int choose(const QString& text, const QStringList& buttons) override;
  QString chooseFile(const QString& caption) override;

 private:
  Dialogs& dialogs_;
  Recorder* recorder_ = nullptr;
};

// The driver's name of a key (`RETURN`, `F11`, `A`), or "" when a script cannot send it.
QString scriptKeyName(QKeyCombination key);
// The driver's name of a pad button (`A`, `LB`, `UP`), or "".
QString scriptPadName(PadButton button);

}  // namespace kaldren::ui
