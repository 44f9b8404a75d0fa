#include "ui/shell/recorder.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWidget>
#include <charconv>

#include "core/record.h"
#include "core/save_file.h"
#include "ui/kit/picture_box.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren::ui {
namespace {

struct ScriptKey {
  Qt::Key key;
  const char* name;
};

// The keys the driver can send, by its names; letters, digits and F keys come by rule.
const ScriptKey kScriptKeys[] = {
    {Qt::Key_Space, "SPACE"},
    {Qt::Key_Return, "RETURN"},
    {Qt::Key_Enter, "ENTER"},
    {Qt::Key_Escape, "ESCAPE"},
    {Qt::Key_Tab, "TAB"},
    {Qt::Key_Backtab, "BACKTAB"},
    {Qt::Key_Left, "LEFT"},
    {Qt::Key_Up, "UP"},
    {Qt::Key_Right, "RIGHT"},
    {Qt::Key_Down, "DOWN"},
    {Qt::Key_Backspace, "BACKSPACE"},
    {Qt::Key_PageUp, "PAGEUP"},
    {Qt::Key_PageDown, "PAGEDOWN"},
};

// The standard key that asks for action, as a script names it.
QString standardKey(Action action) {
  for (const QKeyCombination key : KeyMap::defaults().keys(action)) {
    if (const QString name = scriptKeyName(key); !name.isEmpty())
      return name;
  }
  return {};
}

// A key that asks for nothing with the standard keys: it stands for any key a player pressed
// that asked for nothing (the screen hears only that one was pressed).
QString keyAskingNothing() {
  const KeyMap standard = KeyMap::defaults();
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (!standard.actionFor(QKeyCombination(static_cast<Qt::Key>(Qt::Key_A + (c - 'A')))))
      return QString(QLatin1Char(c));
  }
  return {};
}

std::string number(double value) {
  // The shortest text that reads back as the very same number, whatever the locale.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

const char* styleName(PadStyle style) {
  switch (style) {
    case PadStyle::PlayStation:
      return "playstation";
    case PadStyle::Nintendo:
      return "nintendo";
    case PadStyle::Xbox:
      break;
  }
  return "xbox";
}

}  // namespace

QString scriptKeyName(QKeyCombination combination) {
  const Qt::Key key = combination.key();
  // Only what a script's key sends: the keypad's Enter, Shift+Tab, the rest without a
  // modifier (Alt+Return is a key no script line sends).
  const Qt::KeyboardModifiers mods = combination.keyboardModifiers() & ~Qt::KeypadModifier;
  if (key == Qt::Key_Backtab)
    return mods == Qt::ShiftModifier || mods == Qt::NoModifier ? QStringLiteral("BACKTAB")
                                                               : QString();
  if (mods != Qt::NoModifier)
    return {};
  for (const ScriptKey& each : kScriptKeys) {
    if (each.key == key)
      return QLatin1String(each.name);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
    return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return QString(QChar(key));
  return {};
}

QString scriptPadName(PadButton button) {
  switch (button) {
    case PadButton::A:
      return QStringLiteral("A");
    case PadButton::B:
      return QStringLiteral("B");
    case PadButton::X:
      return QStringLiteral("X");
    case PadButton::Y:
      return QStringLiteral("Y");
    case PadButton::Back:
      return QStringLiteral("BACK");
    case PadButton::Start:
      return QStringLiteral("START");
    case PadButton::LeftShoulder:
      return QStringLiteral("LB");
    case PadButton::RightShoulder:
      return QStringLiteral("RB");
    case PadButton::DpadUp:
      return QStringLiteral("UP");
    case PadButton::DpadDown:
      return QStringLiteral("DOWN");
    case PadButton::DpadLeft:
      return QStringLiteral("LEFT");
    case PadButton::DpadRight:
      return QStringLiteral("RIGHT");
    case PadButton::Guide:
    case PadButton::LeftStick:
    case PadButton::RightStick:
      break;
  }
  return {};
}

Recorder::Recorder(const Flow& flow, std::function<double()> scale)
    : flow_(flow), scale_(std::move(scale)), steps_(1) {
  PictureBox::setDropListener(
      [this](PictureBox* source, PictureBox* target) { dropped(source, target); });
}

Recorder::~Recorder() {
  PictureBox::setDropListener({});
}

void Recorder::setStart(Language language, double scale, bool fullScreen,
                        std::optional<std::string> saveFile) {
  start_.clear();
  start_.push_back("language " + languageCode(language).toStdString());
  start_.push_back("scale " + number(scale));
  if (fullScreen)
    start_.emplace_back("fullscreen");
  if (saveFile) {
    start_.push_back("start-save " + QByteArray::fromStdString(*saveFile).toBase64().toStdString());
  } else {
    start_.emplace_back("start-save none");
  }
}

void Recorder::add(std::string line) {
  steps_.push_back(Step{{}, {}, std::move(line)});
}

void Recorder::key(QKeyCombination key, std::optional<Action> action, bool repeated) {
  // Held keys repeat only the directions; the rest of a held key does nothing.
  if (repeated && !(action && isMove(*action)))
    return;
  const QString name = action ? standardKey(*action) : keyAskingNothing();
  if (name.isEmpty()) {
    add("# a key no script line can send: " + QKeySequence(key).toString().toStdString());
    return;
  }
  add("key " + name.toStdString());
}

void Recorder::padButton(std::optional<Action> action, bool repeated) {
  if (!action || (repeated && !isMove(*action)))
    return;
  const std::optional<PadButton> standard = KeyMap::defaults().pad(*action);
  const QString name = standard ? scriptPadName(*standard) : QString();
  if (name.isEmpty()) {
    add(std::string("# a pad button no script line can press, for ") + actionInfo(*action).id);
    return;
  }
  if (!padAttached_) {
    padAttached_ = true;
    add(std::string("pad attach ") + styleName(padStyle_ ? padStyle_() : PadStyle::Xbox));
  }
  add("pad press " + name.toStdString());
}

QString Recorder::scriptName(const QWidget* control) const {
  // As the driver looks a name up: the active screen first, then the other visible ones.
  Screen* active = flow_.active();
  const QString name = control->objectName();
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
    return {};
  if (active && active->page()) {
    if (auto* found = active->page()->findChild<QWidget*>(name))
      return found == control ? name : QString();
  }
  for (Screen* screen : flow_.visibleScreens()) {
    if (screen == active || !screen->page())
      continue;
    if (auto* found = screen->page()->findChild<QWidget*>(name))
      return found == control ? name : QString();
  }
  return {};
}

void Recorder::released(QWidget* receiver, const QMouseEvent& event) {
  // An event is offered again to each parent it travels up to: one click per event.
  if (&event == lastRelease_ && event.timestamp() == lastReleaseTime_)
    return;
  lastRelease_ = &event;
  lastReleaseTime_ = event.timestamp();
  // A press let go away from its control is no click (a drag's end is kept as the drop).
  if (event.button() != Qt::LeftButton || !receiver->rect().contains(event.position().toPoint()))
    return;
  // Buttons and pictures act alike wherever they are pressed: kept by name, when a click at
  // the centre reaches the same control. Anything else (the dungeon's view, where the cell
  // clicked matters) is kept as the point.
  const QWidget* control = receiver;
  while (control && !qobject_cast<const QAbstractButton*>(control) &&
         !qobject_cast<const PictureBox*>(control))
    control = control->parentWidget();
  if (const QString name = control ? scriptName(control) : QString(); !name.isEmpty()) {
    QWidget* window = control->window();
    const QWidget* atCentre = window->childAt(control->mapTo(window, control->rect().center()));
    if (atCentre && (atCentre == control || control->isAncestorOf(atCentre))) {
      add("click " + name.toStdString());
      return;
    }
  }
  // Else the point itself, on the screen on top at its design size.
  Screen* active = flow_.active();
  QWidget* page = active ? active->page() : nullptr;
  if (!page || !(page == receiver || page->isAncestorOf(receiver))) {
    add("# a click outside the screen on top");
    return;
  }
  const double scale = scale_ ? scale_() : 1.0;
  const QPointF at = QPointF(receiver->mapTo(page, event.position().toPoint())) / scale;
  add("click at " + std::to_string(qRound(at.x())) + " " + std::to_string(qRound(at.y())));
}

void Recorder::dropped(const PictureBox* source, const PictureBox* target) {
  const QString from = scriptName(source);
  const QString to = scriptName(target);
  if (from.isEmpty() || to.isEmpty()) {
    add("# a drag between pictures no script line can name");
    return;
  }
  add("drag " + from.toStdString() + " " + to.toStdString());
}

void Recorder::closing() {
  add("close");
}

void Recorder::drew(double value) {
  steps_.back().draws.push_back(value);
}

void Recorder::answered(std::string line) {
  steps_.back().answers.push_back(std::move(line));
}

std::string Recorder::script(const std::filesystem::path& saveFile) const {
  std::string text = std::string(kRecordingHeader) +
                     "\n# Played again by: kaldren-drive FILE (it stops where the save file "
                     "first differs from the one at the end)\n";
  for (const std::string& line : start_)
    text += line + "\n";
  for (const Step& step : steps_) {
    if (!step.draws.empty()) {
      // Several lines for a long battle: a short line is easier to read in a report.
      for (size_t at = 0; at < step.draws.size(); at += 8) {
        text += "rolls";
        for (size_t i = at; i < std::min(at + 8, step.draws.size()); ++i)
          text += " " + number(step.draws[i]);
        text += "\n";
      }
    }
    for (const std::string& answer : step.answers)
      text += answer + "\n";
    if (!step.line.empty())
      text += step.line + "\n";
  }
  text += "# The save file at the end\n";
  Record saved;
  if (auto error = readSaveFile(saveFile, saved)) {
    text += error.missing ? "expect-save none\n" : "expect-save unreadable\n";
    return text;
  }
  for (int slot = 0; slot < kSlotCount; ++slot)
    text += std::string("expect-save ") + kSlotNames[slot] + " " +
            std::to_string(saved.CharacterData[slot]) + "\n";
  return text;
}

double RecordedRandom::next() {
  const double value = random_.next();
  if (recorder_)
    recorder_->drew(value);
  return value;
}

bool RecordedDialogs::askYesNo(const QString& text, YesNoDefault preferred) {
  const bool yes = dialogs_.askYesNo(text, preferred);
  if (recorder_)
    recorder_->answered(yes ? "answer yes" : "answer no");
  return yes;
}

int RecordedDialogs::choose(const QString& text, const QStringList& buttons) {
  const int pressed = dialogs_.choose(text, buttons);
  if (recorder_)
    recorder_->answered(pressed < 0 ? "answer -" : "answer " + std::to_string(pressed + 1));
  return pressed;
}

QString RecordedDialogs::chooseFile(const QString& caption) {
  const QString path = dialogs_.chooseFile(caption);
  if (recorder_) {
    // A script line is split at spaces and ends at '#': such a name cannot be kept.
    if (path.isEmpty())
      recorder_->answered("file -");
    else if (path.contains(QLatin1Char('#')) || path.contains(QRegularExpression("\\s")))
      recorder_->answered("# a file was chosen whose name no script line can hold\nfile -");
    else
      recorder_->answered("file " + path.toStdString());
  }
  return path;
}

}  // namespace kaldren::ui
