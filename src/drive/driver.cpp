#include "drive/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <sstream>

#include "core/save_file.h"
#include "screens/screen_list.h"
#include "ui/flow.h"
#include "ui/picture_box.h"
#include "ui/screen.h"

namespace kaldren::drive {

using ui::PictureBox;
using ui::ScreenId;
namespace {

// QJsonObject sorts its keys; the line keeps the documented order for people reading it.
std::string showLine(const QJsonObject& state) {
  std::string line = "{";
  for (const char* key : {"screen", "title", "screens", "ended", "dialogs", "controls"}) {
    QByteArray value = QJsonDocument(QJsonArray{state.value(key)}).toJson(QJsonDocument::Compact);
    if (line.size() > 1)
      line += ", ";
    line += '"';
    line += key;
    line += "\": ";
    line += value.mid(1, value.size() - 2).toStdString();
  }
  return line + "}";
}

}  // namespace

bool ScriptedDialogs::askYesNo(const QString& text) {
  shown_.append(text);
  if (answers_.empty()) {
    if (!unanswered_)
      unanswered_ = text;
    return false;
  }
  bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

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

Driver::Driver(std::filesystem::path folder, std::optional<std::uint64_t> seed,
               ui::WindowStart window)
    : folder_(std::move(folder)),
      base_(seed),
      random_(base_),
      game_(random_, dialogs_, folder_, screens::makeScreen, screens::kStageSize, nullptr) {
  game_.window().start({window.scale.value_or(1.0), window.fullScreen});
  game_.flow().open(ScreenId::Title);
  settle();
}

Driver::~Driver() {
  game_.flow().hideAll();
  settle();
}

void Driver::settle() {
  // Screens drop their old controls with deleteLater(); run those deletions now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Screen* Driver::activeScreen() const {
  return game_.flow().active();
}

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

QWidget* Driver::requireVisible(const QString& name) const {
  QWidget* widget = findControl(name);
  if (!widget)
    throw DriverError("no control named " + name.toStdString() + " on a visible screen");
  if (!widget->isVisible())
    throw DriverError("control " + name.toStdString() + " is hidden");
  return widget;
}

void Driver::click(const QString& name) {
  QWidget* widget = requireVisible(name);
  if (auto* picture = qobject_cast<PictureBox*>(widget)) {
    picture->click();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->click();  // does nothing while disabled, as for a real click
  } else if (widget->isEnabled()) {
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

void Driver::key(const QString& name) {
  int code = 0;
  QString text;
  if (name == "LEFT")
    code = Qt::Key_Left;
  if (name == "UP")
    code = Qt::Key_Up;
  if (name == "RIGHT")
    code = Qt::Key_Right;
  if (name == "DOWN")
    code = Qt::Key_Down;
  if (code == 0 && name.size() == 1 && name.at(0).isLetter()) {
    code = Qt::Key_A + (name.toUpper().at(0).unicode() - 'A');
    text = name.toLower();
  }
  if (code == 0)
    throw DriverError("unknown key " + name.toStdString());
  Screen* screen = activeScreen();
  if (!screen)
    throw DriverError("no active window for a key press");
  screen->activateWindow();
  QWidget* target = screen->focusWidget();
  if (!target || !screen->isAncestorOf(target))
    target = screen;
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  if (!game_.ended())
    QApplication::sendEvent(target, &release);
}

void Driver::drag(const QString& sourceName, const QString& targetName) {
  auto* source = qobject_cast<PictureBox*>(requireVisible(sourceName));
  auto* target = qobject_cast<PictureBox*>(requireVisible(targetName));
  if (!source || !target)
    throw DriverError("drag needs two picture controls");
  // Like a real press: a control that cannot be dragged right now just does nothing.
  target->dropFrom(source);
}

std::string Driver::run(const std::string& rawLine) {
  std::string line = rawLine.substr(0, rawLine.find('#'));
  std::istringstream words(line);
  std::string command;
  if (!(words >> command))
    return {};
  if (game_.ended())
    throw DriverError("the program has already ended");

  std::vector<std::string> args;
  for (std::string word; words >> word;)
    args.push_back(word);
  auto arg = [&](size_t i) { return QString::fromStdString(args.at(i)); };
  auto expectArgs = [&](size_t n) {
    if (args.size() != n)
      throw DriverError(command + " takes " + std::to_string(n) + " argument(s)");
  };

  std::string output;
  if (command == "click") {
    expectArgs(1);
    click(arg(0));
  } else if (command == "key") {
    expectArgs(1);
    key(arg(0));
  } else if (command == "drag") {
    expectArgs(2);
    drag(arg(0), arg(1));
  } else if (command == "answer") {
    expectArgs(1);
    if (args[0] != "yes" && args[0] != "no")
      throw DriverError("answer yes or answer no");
    dialogs_.queueAnswer(args[0] == "yes");
  } else if (command == "rolls") {
    if (args.empty())
      throw DriverError("rolls needs at least one number");
    for (const std::string& value : args) {
      size_t used = 0;
      double number = -1;
      try {
        number = std::stod(value, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != value.size() || !(number >= 0.0 && number < 1.0)) {
        throw DriverError("rolls takes numbers in [0, 1), not " + value);
      }
      random_.queue(number);
    }
  } else if (command == "close") {
    // The window's close button: the game may ask first.
    expectArgs(0);
    game_.window().close();
  } else if (command == "snap") {
    // Not part of replays: saves a picture of the game window for a person to look at.
    expectArgs(1);
    if (!game_.window().grab().save(arg(0), "PNG"))
      throw DriverError("cannot write " + args[0]);
  } else if (command == "show") {
    expectArgs(0);
    output = showLine(show());
  } else {
    throw DriverError("unknown command " + command);
  }
  settle();
  if (auto question = dialogs_.takeUnanswered()) {
    throw DriverError("a question came with no answer queued: " + question->toStdString());
  }
  return output;
}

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
    } catch (const DriverError& error) {
      out << "error: line " << number << ": " << error.what() << '\n';
      return false;
    }
  }
  return true;
}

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

Record Driver::record() const {
  Record record;
  if (auto error = readSaveFile(folder_ / kSaveFileName, record)) {
    throw DriverError(error.message);
  }
  return record;
}

}  // namespace kaldren::drive
