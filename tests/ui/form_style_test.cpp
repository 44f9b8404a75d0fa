#include <gtest/gtest.h>

#include <QWidget>

#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/flow.h"
#include "ui/screen.h"

namespace kaldren::ui {
namespace {

using drive::Driver;
using test_support::exampleRecord;
using test_support::TempFolder;
using test_support::writeRecord;

// A form colours its controls through one style sheet on the page, keyed on each control's
// "role" property. A role the page's sheet does not know (a typo in a form, or a shared
// widget placed on a page whose sheet lacks its roles) would silently fall back to the
// default colours, so every role in use must have its rule.
TEST(FormStyle, EveryRoleOnAPageHasARuleInItsSheet) {
  for (ScreenId id : kAllScreens) {
    SCOPED_TRACE(screenName(id).toStdString());
    TempFolder folder;
    Record record = exampleRecord();
    record[Scene] = kSceneDungeon;
    record[Floor] = 1;
    record[PosX] = 24;
    record[PosY] = 3;
    writeRecord(folder.path(), record);
    Driver driver(folder.path(), 1);
    driver.game().flow().open(id);
    Screen* screen = driver.game().flow().find(id);
    ASSERT_TRUE(screen && screen->page());
    const QString sheet = screen->page()->styleSheet();
    for (const QWidget* control : screen->page()->findChildren<QWidget*>()) {
      const QString role = control->property("role").toString();
      if (role.isEmpty())
        continue;
      EXPECT_TRUE(sheet.contains(QStringLiteral("[role=\"%1\"]").arg(role)))
          << control->objectName().toStdString() << " has role " << role.toStdString();
    }
  }
}

}  // namespace
}  // namespace kaldren::ui
