// The application's input guard (set up for every program with the game's windows).
#include "ui/kit/input_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kaldren::ui {
namespace {

// A window with a page holding three buttons, as a screen holds its controls.
struct Window {
  Window() {
    page = new QWidget(&window);
    for (int n = 0; n < 3; ++n) {
      buttons[n] = new QPushButton(page);
      buttons[n]->setObjectName(QStringLiteral("button%1").arg(n + 1));
      QObject::connect(buttons[n], &QPushButton::clicked, [this, n] { ++clicks[n]; });
    }
    window.show();
  }
  void press(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }

  QWidget window;
  QWidget* page;
  QPushButton* buttons[3];
  int clicks[3] = {0, 0, 0};
};

// The focus leaves a hidden button for the next visible one, then for the page; it never
// stays where Space would press a button nobody sees.
TEST(InputGuard, FocusLeavesAHiddenButton) {
  Window w;
  w.buttons[0]->setFocus();
  w.buttons[1]->hide();
  EXPECT_EQ(w.window.focusWidget(), w.buttons[0]);  // not the focused one: nothing moves
  w.buttons[0]->hide();
  EXPECT_EQ(w.window.focusWidget(), w.buttons[2]);  // the next a Tab would reach
  w.buttons[2]->hide();
  EXPECT_EQ(w.window.focusWidget(), w.page);  // nothing left to take it
  w.press(w.window.focusWidget(), Qt::Key_Space);
  EXPECT_EQ(w.clicks[0] + w.clicks[1] + w.clicks[2], 0);

  // A page hidden with the focus inside gives it to the window.
  w.buttons[0]->show();
  w.buttons[0]->setFocus();
  w.page->hide();
  EXPECT_EQ(w.window.focusWidget(), &w.window);
}

// Even a key sent straight to a hidden button, past the focus, presses nothing.
TEST(InputGuard, HiddenButtonTakesNoInput) {
  Window w;
  w.buttons[0]->hide();
  w.press(w.buttons[0], Qt::Key_Space);
  EXPECT_EQ(w.clicks[0], 0);
  w.buttons[0]->show();
  w.press(w.buttons[0], Qt::Key_Space);
  EXPECT_EQ(w.clicks[0], 1);
}

}  // namespace
}  // namespace kaldren::ui
