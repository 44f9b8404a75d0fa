#pragma once

#include <QElapsedTimer>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QActionGroup;
class QTimer;

namespace kaldren::ui {

enum class Action;
class ActionSink;
class KeyMap;
class Screen;
class Settings;
class Speech;

// How the screens grow with the window: as large as fits, or by even steps (1x, 1.5x, 2x,
// 2.5x, ...) with the rest of the window left as frame.
enum class ScaleMode { Fit, Whole };

// The steps of ScaleMode::Whole. Nearly every length in the forms is even, so at every half
// step each edge, line and font still lands on whole pixels, and a 1080p display (too short
// for 2x) gets 1.5x rather than 1x.
inline constexpr double kScaleStep = 0.5;

// The scale that shows a stage of size `stage` inside `area`.
double contentScale(QSize area, QSize stage, ScaleMode mode);
// The first window's scale: the largest step at which the stage fits comfortably in the
// display's free area; where that step leaves more than a quarter of the room unused, or on
// a display too small even for 1x, what fits there comfortably.
double firstScale(QSize available, QSize stage);
// A scale asked for (the command line, the menu) made to fit the display's free area with
// the window's frame around it.
double clampedScale(double asked, QSize available, QSize frame, QSize stage);

// How the window starts, from the command line.
struct WindowStart {
  std::optional<double> scale;  // the screens this many times their size
  bool fullScreen = false;
  // The scale is made to fit the display. The driver turns it off: its window is the size
  // its script asks for, whatever display the platform pretends to have.
  bool fitDisplay = true;
};

// The game's one window. Every screen is a child of it, shown in the middle of a dark frame
// at one common scale for all screens: the scale at which the stage (the largest screen)
// fits the window. Screens are real widgets at real positions, so a point of the window is
// the control a player sees there, at any scale.
class GameWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GameWindow(QSize stage);
  ~GameWindow() override;

  QSize stage() const { return stage_; }
  double scale() const { return scale_; }
  ScaleMode scaleMode() const { return mode_; }
  void setScaleMode(ScaleMode mode);
  void toggleFullScreen();
  // Sizes the window to show the stage at `scale` (leaving full screen or maximised).
  void resizeToScale(double scale);
  // Whether changes of scale that come hard on each other (a drag of the window's edge) are
  // scaled quickly until the window is still (scaleQuicklyForAMoment); on unless turned off.
  void setScalesQuicklyWhileDragged(bool on) { quickWhileDragged_ = on; }

  // Where the window's place, size, scale mode and full screen are kept between runs; with
  // none (the driver, the tests) nothing is read or written. They are written shortly after
  // each change, so a program killed at logout keeps them.
  void setSettings(Settings* settings) { settings_ = settings; }
  // Where the menu's entries for full screen and the key list send their actions, and the
  // keys it shows beside them (the player's own). Without them the menu offers only sizes.
  // The sound's volume and mute for the menu: read as it opens, a choice handed back.
  void setSoundControls(std::function<int()> volume, std::function<bool()> muted,
                        std::function<void(int)> setVolume) {
    soundVolume_ = std::move(volume);
    soundMuted_ = std::move(muted);
    setSoundVolume_ = std::move(setVolume);
  }
  // The spoken messages for the menu: on or off, their speed and volume.
  void setSpeech(Speech* speech) { speech_ = speech; }
  void setActions(ActionSink* sink, const KeyMap* keys) {
    sink_ = sink;
    keys_ = keys;
  }
  // Shows the window: at the command line's scale (for this run only, never remembered),
  // else as it was left last time, else at the first start's scale; in full screen when
  // asked or when left that way.
  void start(const WindowStart& start);
  // Writes what setSettings() names now.
  void rememberSettings();

  // The window's own menu (a right click beside or on the screens): how it scales, its
  // sizes, full screen and the key list, in the language of the moment.
  void fillMenu(QMenu& menu);

  // Shows screen above the others, centred and scaled, and names the window after it.
  void present(Screen* screen);

 signals:
  // The player closed the window (title-bar button, Alt+F4, the window manager).
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addSoundMenu(QMenu& menu);
  QString firstKey(Action action) const;
  void addSpeechMenu(QMenu& menu);
  QRect placeFor(QSize design) const;
  void place(Screen* screen);
  void relayout();
  void updateTitle();
  void updateActions();
  // Writes the settings once the window has been still for a moment.
  void settingsChanged();
  QSize frameExtra() const;

  QSize stage_;
  double scale_ = 1.0;
  QElapsedTimer sinceScaleChange_;  // invalid until the scale first changes
  bool quickWhileDragged_ = true;
  double tooltipScale_ = 0.0;  // the scale the tooltips' face was last set for
  ScaleMode mode_ = ScaleMode::Fit;
  Settings* settings_ = nullptr;
  std::function<int()> soundVolume_;
  std::function<bool()> soundMuted_;
  std::function<void(int)> setSoundVolume_;
  Speech* speech_ = nullptr;
  ActionSink* sink_ = nullptr;
  const KeyMap* keys_ = nullptr;
  bool fitDisplay_ = true;
  QTimer* settingsTimer_ = nullptr;
  bool started_ = false;
  // The run was started with --scale: its size is for this run only.
  bool sizeForThisRun_ = false;
  bool maximisedBeforeFullScreen_ = false;
  QAction* fullScreenAction_ = nullptr;
  QAction* fitAction_ = nullptr;
  QAction* wholeAction_ = nullptr;
  QActionGroup* modes_ = nullptr;
};

// Whatever on show in window is not as its scale and language want it, one line each: a
// control that is not its design times the window's scale (or was never scaled), a page
// at another scale, a picture last drawn from another language's file or at another size.
// Empty when all is well. The tests and the driver's `check` run it after every change.
QStringList windowFaults(const GameWindow& window);

}  // namespace kaldren::ui
