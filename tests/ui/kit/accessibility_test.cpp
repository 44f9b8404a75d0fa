#include "ui/kit/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "ui/kit/picture_box.h"

namespace kaldren::ui {
namespace {

// What a screen reader is shown of a picture: a backdrop without a name stays out of its
// way; a picture with a name, or one that can be pressed, is read.
TEST(Accessibility, OnlyUnnamedDecorationsAreHiddenFromTheReader) {
  installAccessibility();
  QWidget screen;
  auto* backdrop = new PictureBox(&screen);
  auto* named = new PictureBox(&screen);
  named->setToolTip(QStringLiteral("炎の精神体"));
  auto* button = new PictureBox(&screen);
  QObject::connect(button, &PictureBox::clicked, [] {});
  screen.show();

  struct Case {
    const char* what;
    PictureBox* picture;
    QAccessible::Role role;
    bool hidden;
  };
  for (const Case& c : {Case{"backdrop", backdrop, QAccessible::Graphic, true},
                        Case{"named picture", named, QAccessible::Graphic, false},
                        Case{"unnamed button", button, QAccessible::Button, false}}) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(c.picture);
    ASSERT_NE(read, nullptr) << c.what;
    EXPECT_EQ(read->role(), c.role) << c.what;
    EXPECT_EQ(read->state().invisible, c.hidden) << c.what;
  }
  // A name given later shows the picture to the reader.
  backdrop->setToolTip(QStringLiteral("宿屋"));
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(backdrop)->state().invisible);
}

}  // namespace
}  // namespace kaldren::ui
