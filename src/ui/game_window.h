#pragma once

#include <QSize>
#include <QWidget>
#include <optional>

class QAction;
class QActionGroup;
class QSettings;

namespace kaldren::ui {

class Screen;

// How the screens grow with the window: as large as fits, or by whole steps (1x, 2x, 3x)
// with the rest of the window left as frame.
enum class ScaleMode { Fit, Whole };

// The scale that shows a stage of size `stage` inside `area`.
double contentScale(QSize area, QSize stage, ScaleMode mode);
// The first window's scale: the largest whole one at which the stage fits comfortably in
// the display's free area, or, on a display too small even for 1x, what fits there.
double firstScale(QSize available, QSize stage);

// How the window starts, from the command line.
struct WindowStart {
  std::optional<double> scale;  // the screens this many times their size
  bool fullScreen = false;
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

  // Where the window's place, size, scale mode and full screen are kept between runs; with
  // none (the driver, the tests) nothing is read or written.
  void setSettings(QSettings* settings) { settings_ = settings; }
  // Shows the window: at the command line's scale, else as it was left last time, else at
  // the first start's scale; in full screen when asked or when left that way.
  void start(const WindowStart& start);
  // Writes what setSettings() names.
  void rememberSettings() const;

  // Shows screen above the others, centred and scaled, and names the window after it.
  void present(Screen* screen);

 signals:
  // The player closed the window (title-bar button, Alt+F4, the window manager).
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect placeFor(QSize design) const;
  void place(Screen* screen);
  void relayout();
  void updateTitle();
  void updateActions();

  QSize stage_;
  double scale_ = 1.0;
  ScaleMode mode_ = ScaleMode::Fit;
  QSettings* settings_ = nullptr;
  bool maximisedBeforeFullScreen_ = false;
  QAction* fullScreenAction_ = nullptr;
  QAction* fitAction_ = nullptr;
  QAction* wholeAction_ = nullptr;
  QActionGroup* modes_ = nullptr;
};

}  // namespace kaldren::ui
