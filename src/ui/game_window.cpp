/*
 * Hosts every screen as a direct child widget and keeps them at one scale. Resizing or a mode
 * change runs relayout(), which derives the scale from the window size, the stage and the mode,
 * then centres and scales each visible screen through place(). present() raises a screen, gives it
 * the focus and renames the window after it. start() reads the scale mode and geometry from the
 * settings, and rememberSettings() writes them back. The context menu switches the mode, size,
 * full screen and key list, and closing is turned into closeRequested() for the game to decide.
 */
#include "ui/game_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "ui/actions.h"
#include "ui/command_line.h"
#include "ui/game_style.h"
#include "ui/key_list.h"
#include "ui/scaling.h"
#include "ui/screen.h"

namespace kaldren::ui {
namespace {

// The mode is stored as the text "whole" or "fit"; any other stored value reads back as Fit.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kScaleModeKey = QStringLiteral("window/scaleMode");
const QString kWholeName = QStringLiteral("whole");
const QString kFitName = QStringLiteral("fit");

// Painted behind the screens, so it shows wherever the scaled screens leave the window uncovered.
const QColor kFrameColour(7, 6, 11);

// Leaves room for the window's frame, a task bar and some desktop around the window.
constexpr double kComfortableShare = 0.9;

// The smaller of the two axis ratios, so the whole stage fits: area 1920x1080 with stage 640x480
// gives min(3.0, 2.25) = 2.25. An empty stage gives 1 rather than dividing by zero.
double fitScale(QSize area, QSize stage) {
  if (stage.isEmpty())
    return 1.0;
  return std::min(double(area.width()) / stage.width(), double(area.height()) / stage.height());
}

QSize timesScale(QSize size, double scale) {
  return {static_cast<int>(std::lround(size.width() * scale)),
          static_cast<int>(std::lround(size.height() * scale))};
}

}  // namespace

// In Whole mode, 2.25 becomes 2; the 1e-9 lets a ratio that should be whole but comes out a hair
// below still floor to it. The 0.01 floor keeps the scale positive when the area is empty.
double contentScale(QSize area, QSize stage, ScaleMode mode) {
  const double fit = fitScale(area, stage);
  if (mode == ScaleMode::Whole && fit >= 1.0)
    return std::floor(fit + 1e-9);
  // Below 1x there is no whole step left: the stage still fits the window.
  return std::max(fit, 0.01);
}

// Free area 1920x1040 with stage 640x480: min(3, 2.17) × 0.9 = 1.95, floored to 1; on 2560x1400 it
// is 2.63, so 2. Below 1 the fraction is kept, but never under kMinScale.
double firstScale(QSize available, QSize stage) {
  const double fit = fitScale(available, stage) * kComfortableShare;
  if (fit >= 1.0)
    return std::floor(fit);
  return std::max(fit, kMinScale);
}

// The window paints its whole area itself, so Qt need not clear it first. It starts at the stage's
// own size until start() places it.
GameWindow::GameWindow(QSize stage) : stage_(stage) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(timesScale(stage_, kMinScale));
  resize(stage_);

  fullScreenAction_ = new QAction(QCoreApplication::translate("GameWindow", "全画面表示"), this);
  fullScreenAction_->setCheckable(true);
  connect(fullScreenAction_, &QAction::triggered, this, &GameWindow::toggleFullScreen);
  addAction(fullScreenAction_);

  // A QActionGroup is exclusive by default, so checking one mode unchecks the other.
  modes_ = new QActionGroup(this);
  fitAction_ = modes_->addAction(QCoreApplication::translate("GameWindow", "なめらかに拡大"));
  wholeAction_ =
      modes_->addAction(QCoreApplication::translate("GameWindow", "整数倍で拡大（1倍・2倍・3倍）"));
  for (QAction* action : modes_->actions())
    action->setCheckable(true);
  connect(fitAction_, &QAction::triggered, this, [this] { setScaleMode(ScaleMode::Fit); });
  connect(wholeAction_, &QAction::triggered, this, [this] { setScaleMode(ScaleMode::Whole); });
  updateActions();
}

GameWindow::~GameWindow() = default;

void GameWindow::setScaleMode(ScaleMode mode) {
  mode_ = mode;
  updateActions();
  relayout();
}

// The maximised state is recorded on entering full screen so that leaving it restores the same
// state.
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

// Leaving full screen or maximised first lets the new geometry take effect as a normal window. The
// frame keeps the window's centre, or the display's centre before the first show. Right and bottom
// are pushed in before left and top, so a frame larger than the free area keeps its top-left
// corner on the display.
void GameWindow::resizeToScale(double scale) {
  if (isFullScreen() || isMaximized())
    showNormal();
  QRect frame(QPoint(), timesScale(stage_, scale));
  const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = display ? display->availableGeometry() : QRect();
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

// Precedence is: command-line scale, then saved geometry, then firstScale(). The saved mode is
// read even when the command line gives the size. Asking for 1.5 forces Fit, since Whole would
// floor it to 1.
void GameWindow::start(const WindowStart& start) {
  bool placed = false;
  if (settings_) {
    mode_ = settings_->value(kScaleModeKey).toString() == kWholeName ? ScaleMode::Whole
                                                                     : ScaleMode::Fit;
    if (!start.scale)
      placed = restoreGeometry(settings_->value(kGeometryKey).toByteArray());
  }
  if (start.scale) {
    // A fraction asked for on the command line cannot be shown in whole steps.
    if (*start.scale != std::floor(*start.scale))
      mode_ = ScaleMode::Fit;
    resizeToScale(*start.scale);
    placed = true;
  }
  if (!placed) {
    const QScreen* display = QGuiApplication::primaryScreen();
    resizeToScale(firstScale(display ? display->availableGeometry().size() : stage_, stage_));
  }
  updateActions();
  if (start.fullScreen)
    showFullScreen();
  else
    show();
  activateWindow();
  // Called again after showing, so the full-screen check matches the state the window actually
  // reached.
  updateActions();
}

void GameWindow::rememberSettings() const {
  if (!settings_)
    return;
  settings_->setValue(kGeometryKey, saveGeometry());
  settings_->setValue(kScaleModeKey, mode_ == ScaleMode::Whole ? kWholeName : kFitName);
  // Written out at once, since this runs as the program ends.
  settings_->sync();
}

// Integer division rounds the left and top margins down: a window 1000 wide with a place 641 wide
// gets 179 on the left and 180 on the right.
QRect GameWindow::placeFor(QSize design) const {
  QRect place(QPoint(), timesScale(design, scale_));
  place.moveCenter(rect().center());
  // An odd pixel of frame goes to the right and the bottom, never a half pixel of screen.
  place.moveTopLeft({(width() - place.width()) / 2, (height() - place.height()) / 2});
  return place;
}

// A screen without a page is neither scaled nor moved.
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

// Hidden screens are skipped; present() places each one again when it is next shown.
void GameWindow::relayout() {
  scale_ = contentScale(size(), stage_, mode_);
  for (Screen* screen : findChildren<Screen*>(Qt::FindDirectChildrenOnly)) {
    if (!screen->isHidden())
      place(screen);
  }
  update();
}

// With no visible screen, or a caption empty or equal to the application name, the title is the
// application name alone.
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

// Ignoring the event keeps the window open whatever the game then decides.
void GameWindow::closeEvent(QCloseEvent* event) {
  // The game decides: it may ask first, and it ends the program itself.
  event->ignore();
  emit closeRequested();
}

void GameWindow::resizeEvent(QResizeEvent*) {
  relayout();
}

void GameWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), kFrameColour);
}

// Keeps the full-screen check right when the window manager or a shortcut changes the state.
void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange)
    updateActions();
  QWidget::changeEvent(event);
}

// Each size entry is enabled only when the stage fits the free area at that whole scale; with free
// area 1920x1040 and stage 640x480 (fit 2.17), 1x and 2x are enabled and 3x is not. With no known
// display, all three stay enabled. The shortcut texts are rebuilt on every opening.
void GameWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setPalette(dialogPalette());
  menu.setFont(dialogFont(scale_));
  menu.addAction(fitAction_);
  menu.addAction(wholeAction_);
  menu.addSeparator();
  const QScreen* display = screen();
  const QSize area = display ? display->availableGeometry().size() : QSize();
  for (int times = 1; times <= 3; ++times) {
    QAction* size =
        menu.addAction(QCoreApplication::translate("GameWindow", "%1倍の大きさ").arg(times));
    size->setEnabled(!area.isValid() || fitScale(area, stage_) >= times);
    connect(size, &QAction::triggered, this, [this, times] { resizeToScale(times); });
  }
  menu.addSeparator();
  // The keys shown beside the entries are the player's own (the key list can change them).
  fullScreenAction_->setText(QCoreApplication::translate("GameWindow", "全画面表示") +
                             QLatin1Char('\t') + keysText(keyMap().keys(Action::FullScreen)));
  menu.addAction(fullScreenAction_);
  QAction* keys = menu.addAction(QCoreApplication::translate("GameWindow", "キー操作") +
                                 QLatin1Char('\t') + keysText(keyMap().keys(Action::KeyList)));
  connect(keys, &QAction::triggered, this, [this] { showKeyList(*this); });
  menu.exec(event->globalPos());
}

}  // namespace kaldren::ui
