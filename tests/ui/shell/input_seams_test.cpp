// The input seams a player meets between the key reader, the key list and the screens: keys
// released in another order than pressed or handed on late by a screen reader, keys no
// action can have, the keyboard after the key list, and a language chosen at a scale other
// than 1x.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/focus.h"
#include "support/test_folder.h"
#include "ui/kit/settings.h"
#include "ui/shell/actions.h"
#include "ui/shell/game.h"
#include "ui/shell/game_window.h"
#include "ui/shell/key_router.h"

namespace kaldren {

using drive::Driver;
using test_support::focusName;
namespace {

// Shift+Tab comes as Backtab; let go of Shift first and the release is Tab's. Either order,
// every press moves the focus back once.
TEST(InputSeams, ShiftTabMovesEveryTimeWhicheverKeyIsReleasedFirst) {
  test_support::TempFolder folder;
  test_support::writeRecord(folder.path(), test_support::exampleRecord());
  Driver d(folder.path(), 1);
  d.run("key TAB");
  QWindow* window = d.window().windowHandle();
  ASSERT_FALSE(focusName().isEmpty());
  for (const bool shiftFirst : {true, false}) {
    for (int n = 0; n < 10; ++n) {
      const QString before = focusName();
      QTest::keyPress(window, Qt::Key_Shift, Qt::NoModifier);
      QTest::keyPress(window, Qt::Key_Backtab, Qt::ShiftModifier);
      if (shiftFirst) {
        QTest::keyRelease(window, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyRelease(window, Qt::Key_Tab, Qt::NoModifier);
      } else {
        QTest::keyRelease(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyRelease(window, Qt::Key_Shift, Qt::ShiftModifier);
      }
      d.run("show");
      EXPECT_NE(focusName(), before)
          << (shiftFirst ? "Shift" : "Tab") << " let go first, press " << n + 1;
    }
  }
}

struct KeySeen {
  int key;
  bool repeated;
  bool operator==(const KeySeen&) const = default;
};

class RecordingSink : public ui::InputSink {
 public:
  void key(QKeyCombination key, bool repeated) override { seen.push_back({key.key(), repeated}); }
  void padButton(ui::PadButton, bool) override {}
  void clicked(QWidget*) override {}
  std::vector<KeySeen> seen;
};

// One key event as it reaches the game: pressed or let go, its time stamp (0: handed back
// by the screen reader's bridge, which keeps none), the window system's repeat flag.
struct Step {
  bool press;
  quint64 time;
  bool autoRepeat = false;
};

// With a screen reader running, each key goes to it first and comes back posted, late, with
// no time stamp, and its release may be lost or come after the next press. Every press still
// acts once; only the event's own repeat flag makes a repeat.
TEST(InputSeams, EveryPressActsOnceHoweverItsReleaseArrives) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<bool> repeats;  // one per press
  } cases[] = {
      {"in step", {{true, 10}, {false, 20}, {true, 30}, {false, 40}}, {false, false}},
      {"releases lost", {{true, 10}, {true, 30}, {true, 50}}, {false, false, false}},
      {"release after the next press",
       {{true, 10}, {true, 30}, {false, 20}, {false, 40}, {true, 60}},
       {false, false, false}},
      {"handed back by the bridge",
       {{true, 0}, {false, 0}, {true, 0}, {false, 0}, {true, 0}},
       {false, false, false}},
      {"bridge, releases lost", {{true, 0}, {true, 0}, {true, 0}}, {false, false, false}},
      {"held", {{true, 10}, {true, 40, true}, {true, 70, true}, {false, 90}}, {false, true, true}},
      {"held, through the bridge",
       {{true, 0}, {false, 0, true}, {true, 0, true}, {false, 0}, {true, 0}},
       {false, true, false}},
  };
  const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
                          Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down};
  QWidget window;
  RecordingSink sink;
  ui::KeyRouter router(window, sink);
  for (const auto& each : cases) {
    for (const Qt::Key key : keys) {
      sink.seen.clear();
      std::vector<KeySeen> wanted;
      for (const Step& step : each.steps) {
        // Posted, as the bridge hands keys back; a release of Backtab comes as Tab's.
        const Qt::Key named = !step.press && key == Qt::Key_Backtab ? Qt::Key_Tab : key;
        auto* event = new QKeyEvent(step.press ? QEvent::KeyPress : QEvent::KeyRelease, named,
                                    Qt::NoModifier, QString(), step.autoRepeat);
        event->setTimestamp(step.time);
        QCoreApplication::postEvent(&window, event);
        QCoreApplication::processEvents();
        if (step.press)
          wanted.push_back({key, each.repeats[wanted.size()]});
      }
      EXPECT_EQ(sink.seen, wanted)
          << each.name << ", key " << QKeySequence(key).toString().toStdString();
    }
  }
}

// The key list refuses the locks and the system keys with a word on why; the action keeps
// its keys, on screen and in the settings.
TEST(InputSeams, TheKeyListRefusesLockAndSystemKeys) {
  test_support::TempFolder folder;
  test_support::writeRecord(folder.path(), test_support::exampleRecord());
  Driver d(folder.path(), 1);
  d.run("key F1");
  auto* list = d.window().findChild<QWidget*>("keyList");
  ASSERT_TRUE(list);
  const struct {
    Qt::Key key;
    const char* name;
  } reserved[] = {{Qt::Key_CapsLock, "CapsLock"},
                  {Qt::Key_NumLock, "NumLock"},
                  {Qt::Key_ScrollLock, "ScrollLock"},
                  {Qt::Key_Super_L, "Super"}};
  for (const auto& [key, name] : reserved) {
    list->findChild<QAbstractButton*>("change-press")->click();
    QTest::keyClick(list, key);
    EXPECT_EQ(list->findChild<QLabel*>("keyListNote")->text().toStdString(),
              std::string(name) + " は使えません。ほかのキーを選んでください。");
    EXPECT_EQ(d.game().keyMap().keys(ui::Action::Press),
              ui::KeyMap::defaults().keys(ui::Action::Press));
  }
  EXPECT_TRUE(d.game().settings().keys().isEmpty());
  // Refused, the list waits no more: Return now presses what it should.
  list->findChild<QAbstractButton*>("change-back")->click();
  QTest::keyClick(list, Qt::Key_B);
  EXPECT_EQ(d.game().keyMap().keys(ui::Action::Back),
            QList<QKeyCombination>{QKeyCombination(Qt::Key_B)});
}

// The key list names its columns, and keeps its size when a change starts or is refused:
// the words of the waiting change fit the keys' column from the first, the note has its
// room. A box of one size, with nothing to minimise or maximise.
TEST(InputSeams, TheKeyListKeepsItsSizeAndNamesItsColumns) {
  for (const ui::Language language : {ui::Language::Japanese, ui::Language::English}) {
    test_support::TempFolder folder;
    test_support::writeRecord(folder.path(), test_support::exampleRecord());
    Driver d(folder.path(), 1, language, {});
    d.run("key F1");
    auto* list = d.window().findChild<QWidget*>("keyList");
    ASSERT_TRUE(list);
    for (const char* heading : {"heading-0", "heading-1", "heading-2"}) {
      auto* label = list->findChild<QLabel*>(heading);
      ASSERT_TRUE(label) << heading;
      EXPECT_TRUE(label->isVisible());
      EXPECT_FALSE(label->text().isEmpty());
    }
    EXPECT_EQ(list->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(list->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(list->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(list->minimumSize(), list->maximumSize());
    QApplication::processEvents();
    const QSize size = list->size();
    auto* note = list->findChild<QLabel*>("keyListNote");
    list->findChild<QAbstractButton*>("change-press")->click();
    QApplication::processEvents();
    EXPECT_EQ(list->size(), size);
    // Refused: the longest words the note says.
    QTest::keyClick(list, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(list->size(), size) << note->text().toStdString();
    EXPECT_LE(note->heightForWidth(note->width()), note->height()) << note->text().toStdString();
    QTest::keyClick(list, Qt::Key_Escape);
  }
}

// Closed, the key list hands the keyboard back: the next key acts in the game.
TEST(InputSeams, AfterTheKeyListClosesTheNextKeyActs) {
  test_support::TempFolder folder;
  test_support::writeRecord(folder.path(), test_support::exampleRecord());
  Driver d(folder.path(), 1);
  d.run("key TAB");
  const QString chosen = focusName();
  for (const char* close : {"close", "escape"}) {
    d.run("key F1");
    auto* list = d.window().findChild<QWidget*>("keyList");
    ASSERT_TRUE(list);
    if (std::string(close) == "close") {
      for (auto* button : list->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("閉じる"))
          QTest::mouseClick(button, Qt::LeftButton);
      }
    } else {
      QTest::keyClick(list, Qt::Key_Escape);
    }
    d.run("show");
    ASSERT_FALSE(d.window().findChild<QWidget*>("keyList")) << close;
    EXPECT_EQ(focusName(), chosen) << close;
    d.run("key TAB");
    EXPECT_NE(focusName(), chosen) << close;
    d.run("key BACKTAB");
    EXPECT_EQ(focusName(), chosen) << close;
  }
}

// English chosen in the version box at any scale: the pages on show take the English faces
// (the window's own check finds nothing), and so does the title it goes back to.
TEST(InputSeams, EnglishChosenAtTwoAndTwoAndAHalfPassesTheWindowCheck) {
  for (const double scale : {2.0, 2.5}) {
    test_support::TempFolder folder;
    test_support::writeRecord(folder.path(), test_support::exampleRecord());
    Driver d(folder.path(), 1, ui::WindowStart{scale, false, false});
    d.run("click ボタンabout");
    d.run("click 英語選択");
    EXPECT_NO_THROW(d.run("check")) << scale;
    d.run("click Command1");
    EXPECT_NO_THROW(d.run("check")) << scale;
  }
}

}  // namespace
}  // namespace kaldren
