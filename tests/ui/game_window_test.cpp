#include "ui/game_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/markers.h"
#include "drive/driver.h"
#include "screens/screen_list.h"
#include "support/test_folder.h"
#include "ui/dialogs.h"
#include "ui/flow.h"
#include "ui/focus_mark.h"
#include "ui/screen.h"

namespace kaldren::ui {
namespace {

using drive::Driver;
using screens::kStageSize;
using test_support::exampleRecord;
using test_support::TempFolder;
using test_support::writeRecord;

struct ScaleCase {
  QSize area;
  ScaleMode mode;
  double scale;
};

TEST(ContentScale, FitsTheStageSmoothlyOrInWholeSteps) {
  const ScaleCase cases[] = {
      {{900, 580}, ScaleMode::Fit, 1.0},
      {{900, 580}, ScaleMode::Whole, 1.0},
      {{1920, 1080}, ScaleMode::Fit, 1080.0 / 580},
      {{1920, 1080}, ScaleMode::Whole, 1.0},
      {{1800, 1160}, ScaleMode::Whole, 2.0},
      {{1799, 1160}, ScaleMode::Whole, 1.0},
      {{3840, 2160}, ScaleMode::Whole, 3.0},
      {{3840, 2160}, ScaleMode::Fit, 2160.0 / 580},
      // Below 1x there is no whole step: the stage still fits.
      {{450, 290}, ScaleMode::Whole, 0.5},
      {{450, 400}, ScaleMode::Fit, 0.5},
      // A handheld's 1280x800 screen.
      {{1280, 800}, ScaleMode::Fit, 800.0 / 580},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_DOUBLE_EQ(contentScale(c.area, kStageSize, c.mode), c.scale)
        << c.area.width() << 'x' << c.area.height() << (c.mode == ScaleMode::Whole ? " whole" : "");
  }
}

TEST(FirstScale, LargestWholeScaleThatFitsComfortably) {
  const std::pair<QSize, double> cases[] = {
      {{1280, 770}, 1.0},
      {{1920, 1050}, 1.0},
      {{2560, 1400}, 2.0},
      {{3840, 2120}, 3.0},
      {{7680, 4280}, 6.0},
      // A display too small even for 1x (QT_SCALE_FACTOR=2 on 1280x800) gets what fits.
      {{640, 370}, 370 * 0.9 / 580},
      {{300, 200}, 0.5},
  };
  for (const auto& [available, scale] : cases)
    EXPECT_DOUBLE_EQ(firstScale(available, kStageSize), scale) << available.width();
}

// A driver at the sample character's town, or at a place set in its save file.
std::unique_ptr<Driver> startAt(const TempFolder& folder, const std::function<void(Record&)>& edit,
                                WindowStart window = {}) {
  Record record = exampleRecord();
  record[Scene] = kSceneTown;
  if (edit)
    edit(record);
  writeRecord(folder.path(), record);
  return std::make_unique<Driver>(folder.path(), 5, window);
}

void inDungeon(Record& r) {
  r[Scene] = kSceneDungeon;
  r[Floor] = 1;
  r[PosX] = 0;
  r[PosY] = 0;
}

// The stage is the smallest size that holds every screen, so that all screens share one
// scale and none is cut.
TEST(Stage, HoldsEveryScreenAndNoMore) {
  TempFolder folder;
  auto driver = startAt(folder, {});
  QSize bounds;
  for (ScreenId id : kAllScreens) {
    SCOPED_TRACE(screenName(id).toStdString());
    driver->game().flow().open(id);
    Screen* screen = driver->game().flow().find(id);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->page(), nullptr);
    EXPECT_LE(screen->designSize().width(), kStageSize.width());
    EXPECT_LE(screen->designSize().height(), kStageSize.height());
    bounds = bounds.expandedTo(screen->designSize());
    EXPECT_EQ(screen->window(), &driver->window());
  }
  EXPECT_EQ(bounds, kStageSize);
}

QString nameAt(QWidget* window, QPoint point) {
  for (QWidget* widget = window->childAt(point); widget; widget = widget->parentWidget()) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
      return widget->objectName();
  }
  return {};
}

struct Route {
  const char* screen;
  std::function<void(Record&)> save;
  std::vector<std::string> lines;
};

void PrintTo(const Route& route, std::ostream* out) {
  *out << route.screen;
}

// What a click at the centre of every visible control of the screen on top meets, by the
// control's centre in the form's own units.
std::map<std::string, std::string> clicksAt(Driver& driver, double scale) {
  QWidget* page = driver.activeScreen()->page();
  std::map<std::string, std::string> met;
  for (QWidget* control : page->findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || !control->isVisible())
      continue;
    const QPointF centre = QRectF(control->mapTo(page, QPoint()), control->size()).center();
    const QPoint design = (centre / scale).toPoint();
    const QPoint inWindow = page->mapTo(&driver.window(), (QPointF(design) * scale).toPoint());
    const QString where =
        QStringLiteral("%1 @%2,%3").arg(control->objectName()).arg(design.x()).arg(design.y());
    met[where.toStdString()] = nameAt(&driver.window(), inWindow).toStdString();
  }
  return met;
}

class EveryScale : public ::testing::TestWithParam<Route> {};

// A point of the window is the control a player sees there, at any scale: a click at the
// same place of the design meets the same control at 1x, 1.5x and 2x.
TEST_P(EveryScale, AClickMeetsTheSameControl) {
  const Route& route = GetParam();
  std::map<std::string, std::string> atOne;
  for (double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    TempFolder folder;
    auto driver = startAt(folder, route.save, {scale, false});
    for (const std::string& line : route.lines)
      driver->run(line);
    ASSERT_EQ(driver->screen(), QString::fromUtf8(route.screen));
    EXPECT_DOUBLE_EQ(driver->window().scale(), scale);
    EXPECT_EQ(driver->window().size(), (QSizeF(kStageSize) * scale).toSize());
    const std::map<std::string, std::string> met = clicksAt(*driver, scale);
    if (scale == 1.0) {
      atOne = met;
      EXPECT_GT(atOne.size(), 5u);
    } else {
      EXPECT_EQ(met, atOne);
    }
  }
}

// On a handheld's 1280x800 screen in full screen, smooth scaling: every control lies whole
// inside the window, and the focus mark is at least 3 px wide.
TEST_P(EveryScale, FitsAHandheldScreenWithAFocusMarkToSeeFromTheSofa) {
  const Route& route = GetParam();
  const QSize handheld(1280, 800);
  const double scale = contentScale(handheld, kStageSize, ScaleMode::Fit);
  EXPECT_GE(FocusMark::ringWidth(scale), 3);
  TempFolder folder;
  auto driver = startAt(folder, route.save, {scale, false});
  for (const std::string& line : route.lines)
    driver->run(line);
  ASSERT_EQ(driver->screen(), QString::fromUtf8(route.screen));
  const QRect window = driver->window().rect();
  EXPECT_LE(window.width(), handheld.width());
  EXPECT_LE(window.height(), handheld.height());
  for (QWidget* control : driver->activeScreen()->page()->findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || !control->isVisible())
      continue;
    const QRect at(control->mapTo(&driver->window(), QPoint()), control->size());
    EXPECT_TRUE(window.contains(at)) << control->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScale,
    ::testing::Values(
        Route{"タイトル", {}, {}}, Route{"バージョン", {}, {"click ボタンabout"}},
        Route{"エルサーナ城下町", {}, {"click ボタンcontinue", "click Image5"}},
        Route{"魔都", inDungeon, {"click ボタンcontinue"}},
        Route{"ステータス", {}, {"click ボタンcontinue", "click Image2"}},
        Route{"スキル表示", {}, {"click ボタンcontinue", "click Image2", "click Image1"}},
        Route{"戦闘",
              inDungeon,
              {"click ボタンcontinue", "rolls 0", "key RIGHT", "click 決定ボタン",
               "click アイテム"}}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::to_string(info.index); });

QPoint centreOf(Driver& driver, const char* name) {
  QWidget* control = driver.activeScreen()->page()->findChild<QWidget*>(QString::fromUtf8(name));
  EXPECT_NE(control, nullptr) << name;
  return control ? control->mapTo(&driver.window(), control->rect().center()) : QPoint();
}

// Clicks and keys through the window system's input path at 2x: the press lands on the
// control drawn there, and keys reach the screen on top.
TEST(GameWindow, MouseAndKeysAtTwice) {
  TempFolder folder;
  auto driver = startAt(folder, inDungeon, {2.0, false});
  QWindow* window = driver->window().windowHandle();
  ASSERT_NE(window, nullptr);

  QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(*driver, "ボタンabout"));
  EXPECT_EQ(driver->screen(), "バージョン");
  QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(*driver, "Command1"));
  EXPECT_EQ(driver->screen(), "タイトル");
  QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(*driver, "ボタンcontinue"));
  ASSERT_EQ(driver->screen(), "魔都");
  EXPECT_EQ(driver->window().windowTitle(), "KALDREN – 魔都～ゾーマ・クラインの居城");

  driver->random().queue(0.99);
  QTest::keyClick(window, Qt::Key_Right);
  EXPECT_EQ(driver->text("横座標label"), "X = 1");

  // F11 and Alt+Enter belong to the window: the dungeon hears no key, shows no hint.
  QTest::keyClick(window, Qt::Key_F11);
  EXPECT_TRUE(driver->window().isFullScreen());
  QTest::keyClick(window, Qt::Key_Return, Qt::AltModifier);
  EXPECT_FALSE(driver->window().isFullScreen());
  EXPECT_TRUE(driver->takeDialogs().isEmpty());
  EXPECT_EQ(driver->text("横座標label"), "X = 1");
}

// The game's whole tour happens in one top-level window that keeps its size; its title
// names the screen.
TEST(GameWindow, OneWindowForTheWholeTour) {
  TempFolder folder;
  auto driver = startAt(folder, [](Record& r) { r[Scene] = kSceneOpening; }, {1.5, false});
  const QSize size = driver->window().size();
  const std::vector<std::pair<std::string, QString>> tour = {
      {"click ボタンstaff", "KALDREN – スタッフ"},
      {"click Image1", "KALDREN"},
      {"click ボタンabout", "KALDREN – バージョン情報"},
      {"click Command1", "KALDREN"},
      {"click ボタンcontinue", "KALDREN – オープニング"},
      {"click next1", "KALDREN – エルサーナ城下町"},
      {"click Image2", "KALDREN – ステータス"},
      {"click アイテムアイコン", "KALDREN – アイテム表示"},
      {"click 戻るアイコン", "KALDREN – ステータス"},
      {"click Image1", "KALDREN – スキル表示"},
      {"click 戻るアイコン", "KALDREN – ステータス"},
      {"click Image2", "KALDREN – 精神体ステータス"},
  };
  for (const auto& [line, title] : tour) {
    SCOPED_TRACE(line);
    driver->run(line);
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      shown += widget->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(driver->window().windowTitle(), title);
    EXPECT_EQ(driver->window().size(), size);
    EXPECT_EQ(driver->activeScreen()->window(), &driver->window());
  }
}

// Place, size, scale mode and full screen survive a restart; the command line's scale
// beats what was remembered.
TEST(GameWindow, RemembersItsSettingsBetweenRuns) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "kaldren.conf").string());
  {
    QSettings settings(file, QSettings::IniFormat);
    GameWindow window(kStageSize);
    window.setSettings(&settings);
    window.start({});
    window.resize(1000, 700);
    window.setScaleMode(ScaleMode::Whole);
    window.rememberSettings();
  }
  {
    QSettings settings(file, QSettings::IniFormat);
    GameWindow window(kStageSize);
    window.setSettings(&settings);
    window.start({});
    EXPECT_EQ(window.size(), QSize(1000, 700));
    EXPECT_EQ(window.scaleMode(), ScaleMode::Whole);
    EXPECT_DOUBLE_EQ(window.scale(), 1.0);
    window.toggleFullScreen();
    window.rememberSettings();
  }
  {
    QSettings settings(file, QSettings::IniFormat);
    GameWindow window(kStageSize);
    window.setSettings(&settings);
    window.start({});
    EXPECT_TRUE(window.isFullScreen());
    window.toggleFullScreen();
    window.rememberSettings();
  }
  {
    QSettings settings(file, QSettings::IniFormat);
    GameWindow window(kStageSize);
    window.setSettings(&settings);
    window.start({1.5, false});
    EXPECT_EQ(window.size(), QSize(1350, 870));
    EXPECT_EQ(window.scaleMode(), ScaleMode::Fit);  // a fraction has no whole step
  }
}

// Message boxes and questions open over the game window, on its display, in the game's
// words: はい and いいえ, OK.
TEST(MessageBoxDialogs, OpenOverTheWindowAndAnswer) {
  GameWindow window(kStageSize);
  window.start({0.6, false});  // small enough for the test display
  MessageBoxDialogs dialogs;
  dialogs.setWindow(&window);
  const QRect display = window.screen()->availableGeometry();

  struct Seen {
    bool found = false;
    QStringList buttons;
    QRect geometry;
    QString text;
    Qt::WindowFlags flags;
    QImage icon;
  };
  // Answers the next box from the event loop. Nothing here may assert: a failure inside the
  // timer would leave the box open and the test waiting forever. A box without the button
  // is closed with Escape's answer, and the checks after the box report what was seen.
  auto answerWith = [](const QString& button, Seen& seen) {
    QTimer::singleShot(0, [button, &seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box)
        return;  // the box's own call then never returned a pressed button
      seen.found = true;
      seen.text = box->text();
      seen.geometry = box->frameGeometry();
      seen.flags = box->windowFlags();
      seen.icon = box->iconPixmap().toImage();
      QAbstractButton* pressed = nullptr;
      for (QAbstractButton* each : box->buttons()) {
        seen.buttons << each->text();
        if (each->text() == button)
          pressed = each;
      }
      if (pressed)
        pressed->click();
      else
        box->reject();
    });
  };

  for (const QPoint place :
       {display.topLeft() + QPoint(20, 20), display.topLeft() - QPoint(400, 300)}) {
    SCOPED_TRACE(place.x());
    window.move(place);
    Seen seen;
    answerWith(QStringLiteral("いいえ"), seen);
    EXPECT_FALSE(dialogs.askYesNo(QStringLiteral("階段を上りますか？")));
    EXPECT_EQ(seen.text, QStringLiteral("階段を上りますか？"));
    EXPECT_EQ(seen.buttons, (QStringList{"はい", "いいえ"}));
    EXPECT_TRUE(display.contains(seen.geometry)) << seen.geometry.x() << ',' << seen.geometry.y();
    if (display.contains(window.frameGeometry())) {
      EXPECT_LE((seen.geometry.center() - window.frameGeometry().center()).manhattanLength(), 4);
    }
  }
  Seen yes;
  answerWith(QStringLiteral("はい"), yes);
  EXPECT_TRUE(dialogs.askYesNo(QStringLiteral("保存せずに終了しますか？")));
  Seen ok;
  answerWith(QStringLiteral("OK"), ok);
  dialogs.inform(QStringLiteral("アイテムがありません"));
  EXPECT_EQ(ok.buttons, QStringList{"OK"});
  Seen warning;
  answerWith(QStringLiteral("OK"), warning);
  dialogs.warn(QStringLiteral("保存データが一致しません！"));
  EXPECT_EQ(warning.buttons, QStringList{"OK"});

  // Every box is a dialog to the window manager, with nothing to minimise or maximise.
  for (const Seen* box : {&yes, &ok, &warning}) {
    ASSERT_TRUE(box->found);
    EXPECT_EQ(box->flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(box->flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(box->flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  }
  // Information and warnings wear different crests.
  EXPECT_FALSE(ok.icon.isNull());
  EXPECT_FALSE(warning.icon.isNull());
  EXPECT_NE(ok.icon, warning.icon);
}

}  // namespace
}  // namespace kaldren::ui
