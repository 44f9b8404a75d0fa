#include "ui/kit/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QMetaMethod>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <map>

#include "ui/kit/picture_box.h"

namespace kaldren::ui {
namespace {

bool clickable(const PictureBox* picture) {
  return picture->focusPolicy() != Qt::NoFocus;
}

class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureBox* picture)
      : QAccessibleWidget(picture,
                          clickable(picture) ? QAccessible::Button : QAccessible::Graphic) {}

  QAccessible::Role role() const override {
    return clickable(picture()) ? QAccessible::Button : QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // A picture that neither does anything nor has a name is decoration (a backdrop, a
    // frame): left out of what a screen reader reads, as it is left out of the Tab order,
    // rather than read as an unnamed "image" between the controls.
    if (!clickable(picture()) && picture()->accessibleName().isEmpty())
      state.invisible = true;
    return state;
  }

  QStringList actionNames() const override {
    if (!clickable(picture()))
      return QAccessibleWidget::actionNames();
    return QAccessibleWidget::actionNames() << pressAction();
  }

  void doAction(const QString& name) override {
    if (name == pressAction() && clickable(picture()))
      picture()->click();
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  PictureBox* picture() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* gameControls(const QString& className, QObject* object) {
  if (className == QLatin1String("kaldren::ui::PictureBox") && object->isWidgetType())
    return new PictureAccessible(static_cast<PictureBox*>(object));
  return nullptr;
}

// One notification as a screen reader finds it: it answers the reader's questions about it
// (role, words, where it belongs) after it was sent, so each keeps its own words.
class AnnouncementAccessible : public QAccessibleObject {
 public:
  AnnouncementAccessible(QObject* holder, QWidget* window, QString text)
      : QAccessibleObject(holder), window_(window), text_(std::move(text)) {}

  QAccessibleInterface* parent() const override {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? text_ : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }  // shown, enabled

 private:
  QPointer<QWidget> window_;
  QString text_;
};

// Gathers the texts of one moment and sends them as one notification once control returns
// to the event loop: after the focus has settled, so the reader says where the player is and
// then what happened, and the lines are not cut off by the focus's name.
class Announcer : public QObject {
 public:
  static Announcer& instance() {
    static QPointer<Announcer> one;
    if (!one)
      one = new Announcer(qApp);
    return *one;
  }

  void add(QWidget* window, const QString& text) {
    if (window_ != window)
      send();
    window_ = window;
    lines_.append(text);
    if (!queued_) {
      queued_ = true;
      QTimer::singleShot(0, this, [this] { send(); });
    }
  }

  // By handle; a std::map keeps them in the order they were added.
  std::map<int, AnnouncementListener> listeners;
  int nextHandle = 1;

 private:
  explicit Announcer(QObject* parent) : QObject(parent) {}

  void send() {
    queued_ = false;
    const QStringList lines = std::exchange(lines_, {});
    QPointer<QWidget> window = std::exchange(window_, nullptr);
    if (lines.isEmpty() || !window || !QAccessible::isActive())
      return;
    auto* holder = new QObject(this);
    auto* notification = new AnnouncementAccessible(holder, window, lines.join(u'\n'));
    QAccessible::registerAccessibleInterface(notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    // The reader asks about a notification a moment after it hears of it; a few are kept.
    held_.push_back(holder);
    while (held_.size() > kKept) {
      delete held_.front();
      held_.pop_front();
    }
  }

  static constexpr size_t kKept = 32;
  QPointer<QWidget> window_;
  QStringList lines_;
  bool queued_ = false;
  std::deque<QPointer<QObject>> held_;
};

// Changes on pages out of sight (a screen built ahead, one just left) tell a screen reader
// nothing it could read, and a new screen makes a hundred of them: Orca, finding its queue
// flooded, throws away all but the focus, announcements included. They are not sent. A
// control hidden on a page on show still tells its changes: a reader keeps the words it
// has read of it, and would read old ones when it shows again.
bool outOfSight(const QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectReorder:
      break;
    default:
      return false;
  }
  QObject* object = event->object();
  if (!object || !object->isWidgetType())
    return false;
  const QWidget* parent = static_cast<QWidget*>(object)->parentWidget();
  return parent && !parent->isVisible();
}

void sendInSight(QAccessibleEvent* event) {
  if (outOfSight(event))
    return;
  // Handed on to the screen reader's bridge, which an update handler stands in front of.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(sendInSight);
}

}  // namespace

void installAccessibility() {
  QAccessible::installFactory(gameControls);
  QAccessible::installUpdateHandler(sendInSight);
}

void announce(QWidget* from, const QString& text, bool interrupt) {
  const QString words = text.trimmed();
  if (words.isEmpty())
    return;
  Announcer& announcer = Announcer::instance();
  // A copy: a listener may add or take away listeners.
  const auto listeners = announcer.listeners;
  for (const auto& [handle, listener] : listeners)
    listener(words, interrupt);
  QWidget* window = from ? from->window() : nullptr;
  // A box is read by the screen reader itself as it opens, its text and its buttons: told
  // again, it would be heard twice.
  if (qobject_cast<QDialog*>(window))
    return;
  announcer.add(window, words);
}

int addAnnouncementListener(AnnouncementListener listener) {
  Announcer& announcer = Announcer::instance();
  const int handle = announcer.nextHandle++;
  announcer.listeners.emplace(handle, std::move(listener));
  return handle;
}

void removeAnnouncementListener(int handle) {
  Announcer::instance().listeners.erase(handle);
}

}  // namespace kaldren::ui
