#include "ui/shell/game_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/markers.h"
#include "drive/driver.h"
#include "screens/screen_list.h"
#include "support/focus.h"
#include "support/test_folder.h"
#include "ui/kit/focus_caption.h"
#include "ui/kit/focus_chooser.h"
#include "ui/kit/focus_mark.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/settings.h"
#include "ui/shell/command_line.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren::ui {
namespace {

using drive::Driver;
using screens::kStageSize;
using test_support::exampleRecord;
using test_support::focusName;
using test_support::TempFolder;
using test_support::writeRecord;

struct ScaleCase {
  QSize area;
  ScaleMode mode;
  double scale;
};

TEST(ContentScale, FitsTheStageSmoothlyOrInSteps) {
  const ScaleCase cases[] = {
      {{900, 580}, ScaleMode::Fit, 1.0},
      {{900, 580}, ScaleMode::Whole, 1.0},
      {{1920, 1080}, ScaleMode::Fit, 1080.0 / 580},
      // A 1080p display is too short for 2x; its step is 1.5x.
      {{1920, 1080}, ScaleMode::Whole, 1.5},
      {{1920, 1050}, ScaleMode::Whole, 1.5},
      {{1349, 870}, ScaleMode::Whole, 1.0},
      {{1800, 1160}, ScaleMode::Whole, 2.0},
      {{1799, 1160}, ScaleMode::Whole, 1.5},
      {{3840, 2160}, ScaleMode::Whole, 3.5},
      {{3840, 2160}, ScaleMode::Fit, 2160.0 / 580},
      // Below 1x there is no step: the stage still fits.
      {{450, 290}, ScaleMode::Whole, 0.5},
      {{450, 400}, ScaleMode::Fit, 0.5},
      // A handheld's 1280x800 screen.
      {{1280, 800}, ScaleMode::Fit, 800.0 / 580},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_DOUBLE_EQ(contentScale(c.area, kStageSize, c.mode), c.scale)
        << c.area.width() << 'x' << c.area.height() << (c.mode == ScaleMode::Whole ? " steps" : "");
  }
}

TEST(FirstScale, LargestStepThatFitsComfortably) {
  const std::pair<QSize, double> cases[] = {
      // A handheld's display: 1x would leave more than a quarter unused, so no step.
      {{1280, 800}, 800 * 0.9 / 580},
      {{1280, 770}, 770 * 0.9 / 580},
      {{1440, 900}, 900 * 0.9 / 580},
      {{1920, 1050}, 1.5},
      {{2560, 1400}, 2.0},
      {{3840, 2120}, 3.0},
      {{7680, 4280}, 6.5},
      // A display too small even for 1x (QT_SCALE_FACTOR=2 on 1280x800) gets what fits.
      {{640, 370}, 370 * 0.9 / 580},
      {{300, 200}, 0.5},
  };
  for (const auto& [available, scale] : cases)
    EXPECT_DOUBLE_EQ(firstScale(available, kStageSize), scale) << available.width();
}

// A scale asked for never makes a window larger than the display's free area.
TEST(ClampedScale, FitsTheDisplayWithItsFrame) {
  const QSize frame(16, 48);
  struct Case {
    double asked;
    QSize available;
    double scale;
  };
  const Case cases[] = {
      {2.0, {1920, 1050}, (1050.0 - 48) / 580},
      {1.5, {1920, 1050}, 1.5},
      {3.0, {3840, 2120}, 3.0},
      {4.0, {3840, 2120}, (2120.0 - 48) / 580},
      {1.0, {600, 400}, (400.0 - 48) / 580},
      // Never below the smallest scale the game is drawn at, nor above the largest.
      {1.0, {300, 200}, kMinScale},
      {4.0, {8000, 6000}, kMaxScale},
      {2.0, {}, 2.0},  // no display known
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(clampedScale(c.asked, c.available, frame, kStageSize), c.scale)
        << c.asked << " on " << c.available.width() << 'x' << c.available.height();
  }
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
    const QStringList faults = windowFaults(driver->window());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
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

// Kana and kanji, Japanese punctuation and full-width letters.
bool hasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3001}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF01}-\\x{FF9F}]"));
  return japanese.match(text).hasMatch();
}

// The words on show on the screen on top that are still Japanese (the character's own name
// aside: it comes from the save file).
QStringList japaneseOnShow(Driver& driver) {
  QStringList found;
  for (const QWidget* control : driver.activeScreen()->page()->findChildren<QWidget*>()) {
    if (!control->isVisible() || control->objectName() == QStringLiteral("名前"))
      continue;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
      text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
      text = button->text();
    if (hasJapanese(text) || hasJapanese(control->toolTip()))
      found.append(control->objectName() + QStringLiteral(": ") + text + control->toolTip());
  }
  return found;
}

// The language chosen in the version box, then a battle whose window is resized, made full
// screen and back: after every change every control is at its design times the new scale,
// every picture is drawn from the new language's file at its new size, and the words are
// English.
TEST(GameWindow, LanguageScaleAndFullScreenThroughABattle) {
  TempFolder folder;
  auto driver = startAt(folder, inDungeon);
  driver->run("check");
  driver->run("click ボタンabout");
  driver->run("click 英語選択");
  driver->run("click Command1");
  driver->run("check");
  // The title's picture buttons are the English drawings, as its labels are English.
  for (const char* name :
       {"ボタンcontinue", "ボタンnewgame", "ボタンstaff", "ボタンabout", "ボタンexit"}) {
    auto* button = driver->activeScreen()->page()->findChild<PictureBox*>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->drawnFile().startsWith(QStringLiteral(":/pictures/en/")))
        << name << ' ' << button->drawnFile().toStdString();
  }
  for (const char* line : {"click ボタンcontinue", "rolls 0", "key RIGHT", "click 決定ボタン"})
    driver->run(line);
  ASSERT_EQ(driver->activeScreen()->id(), ScreenId::Battle);
  const QSize before = driver->window().size();
  for (const char* line : {"resize 1350 870", "resize 1920 1080", "fullscreen", "fullscreen",
                           "resize 1000 640", "click アイテム", "resize 1350 870"}) {
    SCOPED_TRACE(line);
    driver->run(line);
    try {
      driver->run("check");
    } catch (const drive::DriverError& error) {
      ADD_FAILURE() << error.what();
    }
    const QStringList japanese = japaneseOnShow(*driver);
    EXPECT_TRUE(japanese.isEmpty()) << japanese.join('\n').toStdString();
  }
  // The window's own menu too, though its entries were made before the switch, and its
  // submenus' (the sound, the spoken messages).
  QMenu menu;
  driver->window().fillMenu(menu);
  QList<QAction*> entries = menu.actions();
  int submenus = 0;
  while (!entries.isEmpty()) {
    const QAction* action = entries.takeFirst();
    EXPECT_FALSE(hasJapanese(action->text())) << action->text().toStdString();
    if (action->menu()) {
      entries += action->menu()->actions();
      ++submenus;
    }
  }
  EXPECT_EQ(submenus, 2);
  EXPECT_NE(driver->window().size(), before);
  EXPECT_DOUBLE_EQ(driver->window().scale(), 1.5);
  EXPECT_FALSE(driver->window().isFullScreen());
}

// The window's menu names one key beside an entry, the player's first: Qt makes a menu as
// wide as its widest words plus its widest key text, and all three of full screen's keys
// made it 910 px wide at 1.5x.
TEST(WindowMenu, NamesOneKeyBesideAnEntry) {
  TempFolder folder;
  auto driver = startAt(folder, {}, {1.5, false});
  QMenu menu;
  driver->window().fillMenu(menu);
  QStringList keys;
  QList<QAction*> actions = menu.actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    if (QMenu* sub = actions[i]->menu())
      actions += sub->actions();
    const QString text = actions[i]->text();
    if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0)
      keys.append(text.mid(tab + 1));
  }
  EXPECT_EQ(keys, (QStringList{"F11", "F1", "F9"}));
}

// What a page shows, control by control: enough to tell a page left over from an earlier
// visit (or built at another scale or in another language) from a fresh one.
QStringList pageFace(const QWidget* page) {
  QStringList face;
  for (const QWidget* control : page->findChildren<QWidget*>()) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
      text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
      text = button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
    else if (const auto* picture = qobject_cast<const PictureBox*>(control))
      text = picture->picture();
    const QRect g = control->geometry();
    face.append(QStringLiteral("%1 %2 %3%4 %5,%6 %7x%8 %9 %10 %11")
                    .arg(control->objectName(), control->metaObject()->className())
                    .arg(control->isHidden() ? 'h' : 'v')
                    .arg(control->isEnabled() ? 'e' : 'd')
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height())
                    .arg(control->font().key(), text, control->toolTip()));
  }
  return face;
}

// The game builds a screen's next page while the player looks at another. Played side by
// side with a game that builds every page as it opens, step for step, every page on show
// is the same: fresh from its form, in the language chosen meanwhile, at the scale the
// window has now, its handlers working.
TEST(Flow, PagesBuiltAheadAreAsFreshAsPagesBuiltOnOpening) {
  TempFolder aheadFolder;
  TempFolder plainFolder;
  auto ahead = startAt(aheadFolder, inDungeon);
  auto plain = startAt(plainFolder, inDungeon);
  Flow& flow = ahead->game().flow();
  flow.setBuildAhead(true);
  const std::vector<std::string> lines = {
      "click ボタンabout",
      "click 英語選択",
      "click Command1",  // the title again, in English
      "click ボタンcontinue",
      "rolls 0",
      "key RIGHT",
      "click 決定ボタン",
      "click 普通攻撃",    // the battle changes its controls: the next page must not keep that
      "resize 1920 1080",  // pages built at 1x, taken up at the new scale
      "reopen",            // the battle again, as after the next encounter
      "fullscreen",
      "reopen",
      "fullscreen",
      "reopen"};
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    for (Driver* driver : {ahead.get(), plain.get()}) {
      if (line == "reopen") {
        const ScreenId id = driver->activeScreen()->id();
        driver->game().flow().close(id);
        driver->game().flow().open(id);
        QCoreApplication::processEvents();
      } else {
        driver->run(line);
      }
    }
    flow.buildAheadNow();  // whatever the timer has not done yet
    ASSERT_EQ(ahead->activeScreen()->id(), plain->activeScreen()->id());
    EXPECT_EQ(pageFace(ahead->activeScreen()->page()).join('\n').toStdString(),
              pageFace(plain->activeScreen()->page()).join('\n').toStdString());
    try {
      ahead->run("check");
    } catch (const drive::DriverError& error) {
      ADD_FAILURE() << error.what();
    }
  }
  // The page ready for the battle is the one the next opening takes up.
  Screen* battle = flow.find(ScreenId::Battle);
  ASSERT_NE(battle, nullptr);
  EXPECT_FALSE(battle->prepareNextPage());
  flow.close(ScreenId::Battle);
  flow.open(ScreenId::Battle);
  EXPECT_TRUE(battle->prepareNextPage());
  EXPECT_EQ(ahead->record().CharacterData, plain->record().CharacterData);
}

// While the player looks at the dungeon, the battle (never opened yet) gets its page built and
// its pictures drawn, within the cache's share for drawing ahead; the first encounter finds
// them there, and the idle work then ends rather than drawing again at every idle moment.
TEST(Flow, AFirstVisitFindsItsPageAndPicturesReady) {
  TempFolder folder;
  auto driver = startAt(folder, inDungeon, {2.0, false});
  driver->run("click ボタンcontinue");
  ASSERT_EQ(driver->screen(), "魔都");
  Flow& flow = driver->game().flow();
  flow.setBuildAhead(true);
  forgetDrawnPictures();
  ASSERT_EQ(flow.find(ScreenId::Battle), nullptr);
  EXPECT_GT(flow.buildAheadNow(), 0);
  Screen* battle = flow.find(ScreenId::Battle);
  ASSERT_NE(battle, nullptr);
  EXPECT_FALSE(battle->prepareNextPage());
  EXPECT_FALSE(battle->drawNextPicturesAhead()) << "all drawn already";
  const qint64 drawn = drawnPictureBytes();
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(flow.buildAheadNow(), 0);
  EXPECT_EQ(drawnPictureBytes(), drawn) << "nothing drawn twice";

  driver->run("rolls 0");
  driver->run("key RIGHT");
  driver->run("click 決定ボタン");
  ASSERT_EQ(driver->screen(), "戦闘");
  QCoreApplication::processEvents();
  EXPECT_TRUE(battle->page()->findChild<PictureBox*>(QStringLiteral("戦闘背景"))->isVisible());
  driver->run("check");
}

// The dungeon on show, with the screens reachable from it built ahead; null where the
// dungeon did not open.
std::unique_ptr<Driver> dungeonBuiltAhead(const TempFolder& folder) {
  auto driver = startAt(folder, inDungeon);
  driver->run("click ボタンcontinue");
  if (driver->screen() != "魔都")
    return nullptr;
  Flow& flow = driver->game().flow();
  flow.setBuildAhead(true);
  flow.buildAheadNow();
  return driver;
}

// Going back and forth between two screens, the pictures of the title left long ago are
// dropped at the end of the idle work; the screen on show keeps its own.
TEST(Flow, IdleWorkDropsThePicturesOfScreensLongGone) {
  TempFolder folder;
  auto driver = dungeonBuiltAhead(folder);
  ASSERT_TRUE(driver);
  Flow& flow = driver->game().flow();
  Screen* title = flow.find(ScreenId::Title);
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->drawNextPicturesAhead()) << "kept from the title's visit";

  ScreenId on = ScreenId::Dungeon;
  for (int round = 0; round < kPictureRoundsKept; ++round) {
    const ScreenId next = on == ScreenId::Dungeon ? ScreenId::Status : ScreenId::Dungeon;
    flow.close(on);
    flow.open(next);
    on = next;
    QCoreApplication::processEvents();
    flow.buildAheadNow();
  }
  EXPECT_TRUE(title->drawNextPicturesAhead()) << "dropped, so drawn anew";
  EXPECT_FALSE(flow.find(on)->drawNextPicturesAhead()) << "the screen on show keeps its own";
}

// The idle work waits for the new screen's frame: a machine too busy to paint for a while
// builds nothing ahead meanwhile, and once the frame is out the work goes on by itself.
TEST(Flow, WorkAheadWaitsForTheNewScreensFirstPaint) {
  TempFolder folder;
  auto driver = dungeonBuiltAhead(folder);
  ASSERT_TRUE(driver);
  Flow& flow = driver->game().flow();
  ASSERT_NE(flow.find(ScreenId::Status), nullptr) << "built ahead from the dungeon";

  // Paints held back, as on a machine that has not got round to the frame yet.
  struct HoldPaints : QObject {
    bool held = true;
    bool eventFilter(QObject*, QEvent* event) override {
      return held && event->type() == QEvent::Paint;
    }
  } hold;
  qApp->installEventFilter(&hold);
  flow.close(ScreenId::Dungeon);
  flow.open(ScreenId::Status);
  Screen* status = flow.find(ScreenId::Status);
  const auto builtAhead = [&] { return flow.find(ScreenId::Items) != nullptr; };
  ASSERT_FALSE(builtAhead()) << "the status's next screens are new to this game";
  QTest::qWait(300);
  EXPECT_FALSE(builtAhead()) << "nothing built before the status's frame";

  hold.held = false;
  status->update();
  for (QDeadlineTimer deadline(5000); !builtAhead() && !deadline.hasExpired();)
    QTest::qWait(20);
  EXPECT_TRUE(builtAhead()) << "the work goes on once the frame is out";
  qApp->removeEventFilter(&hold);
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
// beats what was remembered, for its run only.
TEST(GameWindow, RemembersItsSettingsBetweenRuns) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "kaldren.conf").string());
  auto run = [&](const WindowStart& start, const std::function<void(GameWindow&)>& play) {
    Settings settings(file);
    GameWindow window(kStageSize);
    window.setSettings(&settings);
    window.start(start);
    play(window);
  };
  run({}, [](GameWindow& window) {
    window.resize(1000, 700);
    window.setScaleMode(ScaleMode::Whole);
    window.rememberSettings();
  });
  run({}, [](GameWindow& window) {
    EXPECT_EQ(window.size(), QSize(1000, 700));
    EXPECT_EQ(window.scaleMode(), ScaleMode::Whole);
    EXPECT_DOUBLE_EQ(window.scale(), 1.0);
    window.toggleFullScreen();
    window.rememberSettings();
  });
  run({}, [](GameWindow& window) {
    EXPECT_TRUE(window.isFullScreen());
    window.toggleFullScreen();
    window.rememberSettings();
  });
  run({1.5, false, false}, [](GameWindow& window) {
    EXPECT_EQ(window.size(), QSize(1350, 870));
    EXPECT_EQ(window.scaleMode(), ScaleMode::Whole);  // 1.5 is a step
    window.rememberSettings();
  });
  run({1.25, false, false}, [](GameWindow& window) {
    EXPECT_EQ(window.size(), QSize(1125, 725));
    EXPECT_EQ(window.scaleMode(), ScaleMode::Fit);  // between the steps
  });
  // Neither command-line size was kept.
  run({}, [](GameWindow& window) { EXPECT_EQ(window.size(), QSize(1000, 700)); });
}

// A change is on disk shortly after it is made, without the program ending cleanly (a
// session ended at logout kills the game).
TEST(GameWindow, WritesItsSettingsSoonAfterAChange) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "kaldren.conf").string());
  Settings settings(file);
  GameWindow window(kStageSize);
  window.setSettings(&settings);
  window.start({});
  EXPECT_FALSE(QFile::exists(file));  // starting is no change
  window.setScaleMode(ScaleMode::Whole);
  window.resize(1111, 777);
  auto onDisk = [&] {
    return QSettings(file, QSettings::IniFormat).value("window/scaleMode").toString();
  };
  for (QDeadlineTimer deadline(5000); onDisk().isEmpty() && !deadline.hasExpired();)
    QTest::qWait(20);
  EXPECT_EQ(onDisk(), QStringLiteral("whole"));
  // Closing with nothing changed since leaves the file as it is (not even written anew).
  auto identity = [&] {
    struct stat status {};
    ::stat(file.toLocal8Bit().constData(), &status);
    return std::pair(status.st_ino, status.st_mtim.tv_nsec);
  };
  const auto before = identity();
  window.rememberSettings();
  EXPECT_EQ(identity(), before);
  GameWindow again(kStageSize);
  Settings reread(file);
  again.setSettings(&reread);
  again.start({});
  EXPECT_EQ(again.size(), QSize(1111, 777));
}

// Asked for more than the display holds, the window takes what fits there.
TEST(GameWindow, CommandLineScaleFitsTheDisplay) {
  GameWindow window(kStageSize);
  window.start({4.0, false});
  const QRect area = window.screen()->availableGeometry();
  EXPECT_LT(window.scale(), 4.0);
  EXPECT_LE(window.frameGeometry().width(), area.width());
  EXPECT_LE(window.frameGeometry().height(), area.height());
  EXPECT_TRUE(area.contains(window.geometry()));
}

// Message boxes and questions open over the game window, on its display, in the game's
// words: はい and いいえ, OK.
TEST(MessageBoxDialogs, OpenOverTheWindowAndAnswer) {
  GameWindow window(kStageSize);
  window.start({0.6, false});  // small enough for the test display
  MessageBoxDialogs dialogs;
  dialogs.setWindow(&window, [&window] { return window.scale(); });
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

// Keys and a pad show the focused control's name beside it, in the boxes' look, where the
// screen prints it nowhere else; the mouse puts it away until the next key. Both first
// scales, both languages, never over a control.
TEST(FocusCaption, NamesTheFocusForKeysAndPadNotForTheMouse) {
  for (const double scale : {1.0, 1.5}) {
    for (const Language language : {Language::Japanese, Language::English}) {
      SCOPED_TRACE(scale);
      SCOPED_TRACE(languageCode(language).toStdString());
      TempFolder folder;
      Record record = exampleRecord();
      record[Scene] = kSceneTown;
      writeRecord(folder.path(), record);
      Driver driver(folder.path(), 5, language, WindowStart{scale, false, false});
      QWidget& window = driver.window();
      auto* caption = window.findChild<QWidget*>(QStringLiteral("focusCaption"));
      ASSERT_NE(caption, nullptr);
      const auto boxOf = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint()), widget->size());
      };
      // Captioned or not as the name is printed; true when captioned.
      const auto checkFocus = [&](const char* how) {
        SCOPED_TRACE(how);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        if (!focus)
          return false;
        SCOPED_TRACE(focus->objectName().toStdString());
        const QString name = FocusCaption::nameOf(focus);
        EXPECT_EQ(caption->isVisible(), !name.isEmpty());
        if (name.isEmpty())
          return false;
        EXPECT_EQ(caption->accessibleDescription(), name);
        EXPECT_TRUE(window.rect().contains(caption->geometry()));
        for (QWidget* other : focusableControls(&window)) {
          EXPECT_FALSE(caption->geometry().intersects(boxOf(other)))
              << other->objectName().toStdString();
        }
        EXPECT_GE(QFontInfo(caption->font()).pixelSize(), 9);
        return true;
      };
      // Goes once round the Tab order; how many stops were captioned, how many not.
      const auto tabRound = [&](const char* how) {
        std::pair<int, int> counts;
        QStringList seen;
        for (int n = 0; n < 20; ++n) {
          driver.run("key TAB");
          const QWidget* focus = QApplication::focusWidget();
          if (!focus || seen.contains(focus->objectName()))
            break;
          seen.append(focus->objectName());
          (checkFocus(how) ? counts.first : counts.second)++;
        }
        return counts;
      };
      EXPECT_FALSE(caption->isVisible());
      // The title's words are drawn on its buttons; the town prints each place's name.
      EXPECT_EQ(tabRound("the title"), std::make_pair(0, 5));
      driver.run("click ボタンcontinue");
      ASSERT_EQ(driver.screen(), QStringLiteral("エルサーナ城下町"));
      EXPECT_FALSE(caption->isVisible());
      EXPECT_EQ(tabRound("the town").first, 0);
      // The status screen's eight figures print a number beside them, no name; its four ways
      // on print theirs.
      driver.run("click Image2");
      EXPECT_FALSE(caption->isVisible()) << "a screen opened by a click";
      EXPECT_EQ(tabRound("the status screen"), std::make_pair(8, 4));
      QTest::mouseMove(window.windowHandle(), QPoint(5, 5));
      QTest::mouseMove(window.windowHandle(), QPoint(9, 9));
      EXPECT_FALSE(caption->isVisible());
      driver.run("pad attach");
      bool padNamed = false;
      for (int n = 0; n < 8 && !padNamed; ++n) {
        driver.run("pad press X");
        padNamed = checkFocus("the pad");
      }
      EXPECT_TRUE(padNamed);
      driver.run("pad detach");
    }
  }
}

// Which controls' names the screens print for them, in both languages: these need no caption.
TEST(FocusCaption, LeavesOutNamesPrintedOnScreen) {
  struct Case {
    ScreenId screen;
    const char* control;
    bool printed;
  };
  const Case cases[] = {
      {ScreenId::Title, "ボタンabout", true},       // drawn on it; its tooltip says more
      {ScreenId::Opening, "next1", true},           // 次へ drawn on it
      {ScreenId::Town, "Image4", true},             // 宿屋 printed under it
      {ScreenId::Town, "Image2", true},             // its words, printed under it
      {ScreenId::Town, "寝る", true},               // a button's own text
      {ScreenId::Status, "Image2", true},           // 精神体 printed under it
      {ScreenId::SkillList, "戻るアイコン", true},  // 戻る printed beside it
      {ScreenId::Town, "薬A", false},               // the shop's potions
      {ScreenId::Status, "剣アイコン", false},      // the figures: a number beside, no name
      {ScreenId::SkillList, "技A1", false},
      {ScreenId::Battle, "剣", false},
      {ScreenId::Battle, "普通攻撃", false},
  };
  for (const Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(languageCode(language).toStdString());
    TempFolder folder;
    writeRecord(folder.path(), exampleRecord());
    Driver driver(folder.path(), 5, language, {});
    for (const Case& c : cases) {
      SCOPED_TRACE(screenName(c.screen).toStdString() + ' ' + c.control);
      driver.game().flow().open(c.screen);
      Screen* screen = driver.game().flow().find(c.screen);
      ASSERT_NE(screen, nullptr);
      auto* control = screen->page()->findChild<QWidget*>(QString::fromUtf8(c.control));
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(FocusCaption::namePrinted(control), c.printed);
      EXPECT_EQ(FocusCaption::nameOf(control).isEmpty(), c.printed);
    }
  }
  // The same word far from the control names something else.
  QWidget page;
  page.resize(400, 300);
  PictureBox picture(&page);
  picture.setGeometry(10, 10, 48, 48);
  picture.setToolTip(QStringLiteral("寺院"));
  QLabel label(QStringLiteral("寺院"), &page);
  label.setGeometry(10, 200, 80, 20);
  EXPECT_FALSE(FocusCaption::namePrinted(&picture));
  label.move(0, 60);
  EXPECT_TRUE(FocusCaption::namePrinted(&picture));
  label.hide();
  EXPECT_FALSE(FocusCaption::namePrinted(&picture));
}

// The item list prints a count and what it does beside each potion: the caption naming the
// focused potion goes where it covers none of those words (nor any other on show), at every
// scale.
TEST(FocusCaption, KeepsClearOfTheWordsOnShow) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    TempFolder folder;
    auto driver = startAt(folder, {}, {scale, false, false});
    driver->run("click ボタンcontinue");
    driver->run("click Image2");
    driver->run("click アイテムアイコン");
    ASSERT_EQ(driver->screen(), QStringLiteral("アイテム表示"));
    QWidget& window = driver->window();
    auto* caption = window.findChild<QWidget*>(QStringLiteral("focusCaption"));
    ASSERT_NE(caption, nullptr);
    const auto boxOf = [&](const QWidget* widget) {
      return QRect(widget->mapTo(&window, QPoint()), widget->size());
    };
    QStringList named;
    for (int n = 0; n < 16; ++n) {
      driver->run("key TAB");
      const QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      if (named.contains(focus->objectName()))
        break;
      named.append(focus->objectName());
      if (FocusCaption::nameOf(focus).isEmpty())
        continue;
      SCOPED_TRACE(focus->objectName().toStdString());
      ASSERT_TRUE(caption->isVisible());
      EXPECT_FALSE(caption->geometry().intersects(boxOf(focus)));
      for (const QLabel* label : driver->activeScreen()->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
          EXPECT_FALSE(caption->geometry().intersects(boxOf(label)))
              << label->objectName().toStdString() << " " << label->text().toStdString();
        }
      }
    }
    // The potions in the middle of each column, words above and below too, among them.
    EXPECT_TRUE(named.contains(QStringLiteral("Image2"))) << named.join(' ').toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("Image5"))) << named.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace kaldren::ui
