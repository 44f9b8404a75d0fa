#include "ui/shell/game_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/kit/game_style.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/scaling.h"
#include "ui/kit/settings.h"
#include "ui/shell/actions.h"
#include "ui/shell/screen.h"
#include "ui/shell/speech.h"

namespace kaldren::ui {
namespace {

const QString kWholeName = QStringLiteral("whole");
const QString kFitName = QStringLiteral("fit");

const QColor kFrameColour(7, 6, 11);

// Leaves room for the window's frame, a task bar and some desktop around the window.
constexpr double kComfortableShare = 0.9;

// Scale changes closer together than this are one drag of the window's edge.
constexpr qint64 kDraggedWithinMs = 250;

double fitScale(QSize area, QSize stage) {
  if (stage.isEmpty())
    return 1.0;
  return std::min(double(area.width()) / stage.width(), double(area.height()) / stage.height());
}

QSize timesScale(QSize size, double scale) {
  return {static_cast<int>(std::lround(size.width() * scale)),
          static_cast<int>(std::lround(size.height() * scale))};
}

double stepBelow(double scale) {
  return std::floor(scale / kScaleStep + 1e-9) * kScaleStep;
}

}  // namespace

double contentScale(QSize area, QSize stage, ScaleMode mode) {
  const double fit = fitScale(area, stage);
  if (mode == ScaleMode::Whole && fit >= 1.0)
    return stepBelow(fit);
  // Below 1x there is no step left: the stage still fits the window.
  return std::max(fit, 0.01);
}

double firstScale(QSize available, QSize stage) {
  const double fit = fitScale(available, stage) * kComfortableShare;
  if (fit < 1.0)
    return std::max(fit, kMinScale);
  // A step that would leave more than a quarter of that room unused (1x on a handheld's
  // 1280x800) gives way to the room itself.
  const double step = stepBelow(fit);
  return (step / fit) * (step / fit) >= 0.75 ? step : fit;
}

double clampedScale(double asked, QSize available, QSize frame, QSize stage) {
  if (available.isEmpty())
    return asked;
  const double fit = fitScale(available - frame, stage);
  return std::clamp(std::min(asked, fit), std::min(kMinScale, asked), kMaxScale);
}

GameWindow::GameWindow(QSize stage) : stage_(stage) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(timesScale(stage_, kMinScale));
  resize(stage_);

  fullScreenAction_ = new QAction(QCoreApplication::translate("GameWindow", "全画面表示"), this);
  fullScreenAction_->setCheckable(true);
  connect(fullScreenAction_, &QAction::triggered, this, &GameWindow::toggleFullScreen);
  addAction(fullScreenAction_);

  modes_ = new QActionGroup(this);
  // Their words are set as the menu opens: the language may have changed since.
  fitAction_ = modes_->addAction(QString());
  wholeAction_ = modes_->addAction(QString());
  for (QAction* action : modes_->actions())
    action->setCheckable(true);
  connect(fitAction_, &QAction::triggered, this, [this] { setScaleMode(ScaleMode::Fit); });
  connect(wholeAction_, &QAction::triggered, this, [this] { setScaleMode(ScaleMode::Whole); });
  updateActions();

  qApp->installEventFilter(this);

  settingsTimer_ = new QTimer(this);
  settingsTimer_->setSingleShot(true);
  // Long enough that a window being dragged or resized is written once, when it stops.
  settingsTimer_->setInterval(400);
  connect(settingsTimer_, &QTimer::timeout, this, &GameWindow::rememberSettings);
}

GameWindow::~GameWindow() = default;

void GameWindow::setScaleMode(ScaleMode mode) {
  mode_ = mode;
  updateActions();
  relayout();
  settingsChanged();
}

void GameWindow::toggleFullScreen() {
  if (isFullScreen()) {
    if (maximisedBeforeFullScreen_)
      showMaximized();
    else
      showNormal();
  } else {
    maximisedBeforeFullScreen_ = isMaximized();
    showFullScreen();
  }
  updateActions();
}

QSize GameWindow::frameExtra() const {
  // The window manager's frame is known once the window is shown; before, room for a title
  // bar and thin borders is kept.
  const QSize known = frameGeometry().size() - geometry().size();
  return isVisible() && !known.isEmpty() ? known : QSize(16, 48);
}

void GameWindow::resizeToScale(double scale) {
  if (isFullScreen() || isMaximized())
    showNormal();
  const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = display ? display->availableGeometry() : QRect();
  if (fitDisplay_)
    scale = clampedScale(scale, area.size(), frameExtra(), stage_);
  QRect frame(QPoint(), timesScale(stage_, scale));
  frame.moveCenter(isVisible() ? geometry().center() : area.center());
  // Kept on the display where it fits there.
  if (area.isValid()) {
    if (frame.right() > area.right())
      frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
      frame.moveBottom(area.bottom());
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
  }
  setGeometry(frame);
}

void GameWindow::start(const WindowStart& start) {
  fitDisplay_ = start.fitDisplay;
  bool placed = false;
  if (settings_) {
    mode_ = settings_->scaleMode() == kWholeName ? ScaleMode::Whole : ScaleMode::Fit;
    if (!start.scale)
      placed = restoreGeometry(settings_->windowGeometry());
  }
  if (start.scale) {
    // A scale between the steps cannot be shown in steps.
    if (*start.scale != stepBelow(*start.scale))
      mode_ = ScaleMode::Fit;
    resizeToScale(*start.scale);
    placed = true;
    sizeForThisRun_ = true;
  }
  if (!placed) {
    const QScreen* display = QGuiApplication::primaryScreen();
    const double scale = firstScale(display ? display->availableGeometry().size() : stage_, stage_);
    if (scale != stepBelow(scale))
      mode_ = ScaleMode::Fit;
    resizeToScale(scale);
  }
  updateActions();
  if (start.fullScreen)
    showFullScreen();
  else
    show();
  activateWindow();
  updateActions();
  started_ = true;
  settingsTimer_->stop();  // nothing changed yet: the start itself is not written
}

void GameWindow::settingsChanged() {
  if (settings_ && started_)
    settingsTimer_->start();
}

void GameWindow::rememberSettings() {
  settingsTimer_->stop();
  if (!settings_)
    return;
  // The settings write only what differs from the file: closing a game whose window did not
  // change leaves the file alone. A size asked for on the command line is not kept.
  settings_->setWindow(sizeForThisRun_ ? QByteArray() : saveGeometry(),
                       mode_ == ScaleMode::Whole ? kWholeName : kFitName);
}

QRect GameWindow::placeFor(QSize design) const {
  QRect place(QPoint(), timesScale(design, scale_));
  place.moveCenter(rect().center());
  // An odd pixel of frame goes to the right and the bottom, never a half pixel of screen.
  place.moveTopLeft({(width() - place.width()) / 2, (height() - place.height()) / 2});
  return place;
}

void GameWindow::place(Screen* screen) {
  if (!screen->page())
    return;
  applyScale(screen->page(), scale_);
  screen->setGeometry(placeFor(screen->designSize()));
}

void GameWindow::present(Screen* screen) {
  place(screen);
  screen->show();
  screen->raise();
  // Keys go to the screen on top, whatever had the focus on the screen before it.
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !screen->isAncestorOf(focus))
    screen->setFocus(Qt::OtherFocusReason);
  updateTitle();
}

void GameWindow::relayout() {
  const double scale = contentScale(size(), stage_, mode_);
  if (scale != scale_) {
    // A second change hard on the first: the window is being dragged to a new size. One
    // change alone (full screen, a size from the menu) is scaled exactly at once.
    if (quickWhileDragged_ && sinceScaleChange_.isValid() &&
        sinceScaleChange_.elapsed() < kDraggedWithinMs)
      scaleQuicklyForAMoment();
    sinceScaleChange_.start();
  }
  usePictureScale(scale);
  scale_ = scale;
  for (Screen* screen : findChildren<Screen*>(Qt::FindDirectChildrenOnly)) {
    if (!screen->isHidden())
      place(screen);
  }
  update();
}

void GameWindow::updateTitle() {
  QString caption;
  // The screen on top is the last visible child: raising a widget moves it to the end.
  const QObjectList& children = this->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* screen = qobject_cast<Screen*>(*it);
    if (screen && !screen->isHidden()) {
      caption = screen->windowTitle();
      break;
    }
  }
  const QString name = QApplication::applicationName();
  setWindowTitle(caption.isEmpty() || caption == name ? name
                                                      : name + QStringLiteral(" – ") + caption);
}

void GameWindow::updateActions() {
  fullScreenAction_->setChecked(isFullScreen());
  fitAction_->setChecked(mode_ == ScaleMode::Fit);
  wholeAction_->setChecked(mode_ == ScaleMode::Whole);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // The game decides: it may ask first, and it ends the program itself.
  event->ignore();
  emit closeRequested();
}

void GameWindow::resizeEvent(QResizeEvent*) {
  relayout();
  settingsChanged();
}

void GameWindow::moveEvent(QMoveEvent*) {
  settingsChanged();
}

void GameWindow::paintEvent(QPaintEvent* event) {
  // A page whose form marks it opaque paints every pixel of its own: the frame's colour is
  // not laid under it first (at full screen, that is most of the window at every resize).
  QRegion frame = event->region();
  for (const Screen* screen : findChildren<Screen*>(Qt::FindDirectChildrenOnly)) {
    const QWidget* page = screen->page();
    if (screen->isVisible() && page && page->isVisible() && page->property("opaque").toBool())
      frame -= QRect(page->mapTo(this, QPoint()), page->size());
  }
  QPainter painter(this);
  for (const QRect& rect : frame)
    painter.fillRect(rect, kFrameColour);
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    updateActions();
    settingsChanged();
  }
  QWidget::changeEvent(event);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  // Tooltips are written as large as the screens; the face is worked out when one is about
  // to show, not at every step of a resize.
  if (event->type() == QEvent::ToolTip && tooltipScale_ != scale_) {
    tooltipScale_ = scale_;
    QToolTip::setFont(dialogFont(scale_));
  }
  return QWidget::eventFilter(watched, event);
}

void GameWindow::childEvent(QChildEvent* event) {
  // A box opened over the window without a face of its own (the file chooser) is written as
  // large as the screens are; the message boxes set theirs.
  if (event->polished() && event->child()->isWidgetType()) {
    auto* child = static_cast<QWidget*>(event->child());
    if (child->isWindow() && qobject_cast<QDialog*>(child) && !child->testAttribute(Qt::WA_SetFont))
      child->setFont(dialogFont(scale_));
  }
  QWidget::childEvent(event);
}

void GameWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  fillMenu(menu);
  menu.exec(event->globalPos());
}

// The key shown beside an entry is the player's own first one (the key list can change them,
// and shows them all): Qt makes the menu as wide as its widest entry plus its widest key text,
// and three keys made it 910 px wide at 1.5x.
QString GameWindow::firstKey(Action action) const {
  return keysText(keys_->keys(action).mid(0, 1));
}

void GameWindow::fillMenu(QMenu& menu) {
  fitAction_->setText(QCoreApplication::translate("GameWindow", "なめらかに拡大"));
  wholeAction_->setText(
      QCoreApplication::translate("GameWindow", "段階的に拡大（1倍・1.5倍・2倍…）"));
  dressTopLevel(&menu, scale_);
  menu.addAction(fitAction_);
  menu.addAction(wholeAction_);
  menu.addSeparator();
  const QScreen* display = screen();
  const QSize area = display ? display->availableGeometry().size() : QSize();
  for (const double times : {1.0, 1.5, 2.0, 2.5, 3.0}) {
    QAction* size =
        menu.addAction(QCoreApplication::translate("GameWindow", "%1倍の大きさ").arg(times));
    size->setEnabled(area.isEmpty() || fitScale(area - frameExtra(), stage_) >= times);
    connect(size, &QAction::triggered, this, [this, times] {
      sizeForThisRun_ = false;  // chosen here, so kept like any other size
      resizeToScale(times);
    });
  }
  if (!sink_ || !keys_)
    return;
  menu.addSeparator();
  fullScreenAction_->setText(QCoreApplication::translate("GameWindow", "全画面表示") +
                             QLatin1Char('\t') + firstKey(Action::FullScreen));
  menu.addAction(fullScreenAction_);
  QAction* keys = menu.addAction(QCoreApplication::translate("GameWindow", "キー操作") +
                                 QLatin1Char('\t') + firstKey(Action::KeyList));
  connect(keys, &QAction::triggered, this, [this] { sink_->perform(Action::KeyList); });
  if (soundVolume_)
    addSoundMenu(menu);
  if (speech_)
    addSpeechMenu(menu);
}

void GameWindow::addSoundMenu(QMenu& menu) {
  // The volume in steps, the one in use checked; mute beside them, with its key.
  QMenu* sound = menu.addMenu(QCoreApplication::translate("GameWindow", "効果音"));
  dressTopLevel(sound, scale_);
  auto* steps = new QActionGroup(sound);
  const int volume = soundVolume_();
  for (const int percent : {100, 80, 60, 40, 20}) {
    QAction* step =
        sound->addAction(QCoreApplication::translate("GameWindow", "音量 %1%").arg(percent));
    step->setCheckable(true);
    step->setChecked(percent == volume);
    steps->addAction(step);
    connect(step, &QAction::triggered, this, [this, percent] {
      if (setSoundVolume_)
        setSoundVolume_(percent);
    });
  }
  sound->addSeparator();
  QAction* mute = sound->addAction(QCoreApplication::translate("GameWindow", "消音") +
                                   QLatin1Char('\t') + firstKey(Action::Mute));
  mute->setCheckable(true);
  mute->setChecked(soundMuted_());
  connect(mute, &QAction::triggered, this, [this] {
    if (sink_)
      sink_->perform(Action::Mute);
  });
}

void GameWindow::addSpeechMenu(QMenu& menu) {
  // On or off first; the speed and the volume in steps, the ones in use checked.
  QMenu* speech = menu.addMenu(QCoreApplication::translate("GameWindow", "読み上げ"));
  dressTopLevel(speech, scale_);
  QAction* on =
      speech->addAction(QCoreApplication::translate("GameWindow", "メッセージを読み上げる"));
  on->setCheckable(true);
  on->setChecked(speech_->on());
  connect(on, &QAction::triggered, this, [this](bool checked) {
    if (speech_)
      speech_->setOn(checked);
  });
  speech->addSeparator();
  static const char* const kRateNames[] = {QT_TRANSLATE_NOOP("GameWindow", "速さ：ゆっくり"),
                                           QT_TRANSLATE_NOOP("GameWindow", "速さ：ふつう"),
                                           QT_TRANSLATE_NOOP("GameWindow", "速さ：速い"),
                                           QT_TRANSLATE_NOOP("GameWindow", "速さ：とても速い")};
  static_assert(std::size(kRateNames) == std::size(Speech::kRates));
  auto* rates = new QActionGroup(speech);
  for (size_t i = 0; i < std::size(Speech::kRates); ++i) {
    const int rate = Speech::kRates[i];
    QAction* step = speech->addAction(QCoreApplication::translate("GameWindow", kRateNames[i]));
    step->setCheckable(true);
    step->setChecked(rate == speech_->rate());
    rates->addAction(step);
    connect(step, &QAction::triggered, this, [this, rate] {
      if (speech_)
        speech_->setRate(rate);
    });
  }
  speech->addSeparator();
  auto* volumes = new QActionGroup(speech);
  for (const int percent : Speech::kVolumes) {
    QAction* step =
        speech->addAction(QCoreApplication::translate("GameWindow", "音量 %1%").arg(percent));
    step->setCheckable(true);
    step->setChecked(percent == speech_->volume());
    volumes->addAction(step);
    connect(step, &QAction::triggered, this, [this, percent] {
      if (speech_)
        speech_->setVolume(percent);
    });
  }
}

}  // namespace kaldren::ui

namespace kaldren::ui {

QStringList windowFaults(const GameWindow& window) {
  QStringList faults;
  for (const Screen* screen : window.findChildren<Screen*>(Qt::FindDirectChildrenOnly)) {
    if (screen->isHidden() || !screen->page())
      continue;
    const QString name = screen->objectName();
    if (appliedScale(screen->page()) != window.scale()) {
      faults.append(QStringLiteral("%1: page at %2, the window at %3")
                        .arg(name)
                        .arg(appliedScale(screen->page()))
                        .arg(window.scale()));
    }
    for (const QString& fault : scaleMismatches(screen->page()))
      faults.append(name + QStringLiteral(": ") + fault);
    for (const PictureBox* box : screen->page()->findChildren<PictureBox*>()) {
      // Only what a paint reached: a picture wholly under another screen keeps its old paint.
      if (!box->isVisible() || box->drawnFile().isEmpty() || box->visibleRegion().isEmpty())
        continue;
      if (box->drawnFile() != pictureFile(box->picture())) {
        faults.append(
            QStringLiteral("%1: %2 drawn from %3, not %4")
                .arg(name, box->objectName(), box->drawnFile(), pictureFile(box->picture())));
      }
      const QSize pixels = box->size() * box->devicePixelRatioF();
      if (box->drawnSize() != pixels) {
        faults.append(QStringLiteral("%1: %2 drawn at %3x%4 for a box of %5x%6")
                          .arg(name, box->objectName())
                          .arg(box->drawnSize().width())
                          .arg(box->drawnSize().height())
                          .arg(pixels.width())
                          .arg(pixels.height()));
      }
    }
  }
  return faults;
}

}  // namespace kaldren::ui
