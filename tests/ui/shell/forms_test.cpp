#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QWidget>
#include <memory>

#include "drive/driver.h"
#include "support/test_folder.h"
#include "ui/kit/scaling.h"
#include "ui/shell/flow.h"
#include "ui/shell/screen.h"

namespace kaldren::ui {
namespace {

using drive::Driver;
using test_support::exampleRecord;
using test_support::TempFolder;
using test_support::writeRecord;

// One screen opened on its own, with the sample character standing where a battle can start.
struct OpenedPage {
  TempFolder folder;
  std::unique_ptr<Driver> driver;
  QWidget* page = nullptr;
};

std::unique_ptr<OpenedPage> openPage(ScreenId id) {
  auto opened = std::make_unique<OpenedPage>();
  Record record = exampleRecord();
  record[Scene] = kSceneDungeon;
  record[Floor] = 1;
  record[PosX] = 20;
  record[PosY] = 3;
  writeRecord(opened->folder.path(), record);
  opened->driver = std::make_unique<Driver>(opened->folder.path(), 1);
  opened->driver->game().flow().open(id);
  if (Screen* screen = opened->driver->game().flow().find(id))
    opened->page = screen->page();
  return opened;
}

// The driver and the screens find controls by name on the page, taking the first match; a
// name used twice (a shared widget repeating one of its page's names) would hide a control.
TEST(Forms, ControlNamesAreUniqueOnEveryPage) {
  for (ScreenId id : kAllScreens) {
    SCOPED_TRACE(screenName(id).toStdString());
    auto opened = openPage(id);
    ASSERT_TRUE(opened->page);
    QSet<QString> seen;
    for (const QWidget* control : opened->page->findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
        continue;
      EXPECT_FALSE(seen.contains(name)) << name.toStdString();
      seen.insert(name);
    }
  }
}

// A form colours its controls through one style sheet on the page, keyed on each control's
// "role" property. A role the page's sheet does not know (a typo in a form, or a shared
// widget placed on a page whose sheet lacks its roles) would silently fall back to the
// default colours, so every role in use must have its rule.
TEST(Forms, EveryRoleOnAPageHasARuleInItsSheet) {
  for (ScreenId id : kAllScreens) {
    SCOPED_TRACE(screenName(id).toStdString());
    auto opened = openPage(id);
    ASSERT_TRUE(opened->page);
    const QString sheet = opened->page->styleSheet();
    for (const QWidget* control : opened->page->findChildren<QWidget*>()) {
      const QString role = control->property("role").toString();
      if (role.isEmpty())
        continue;
      EXPECT_TRUE(sheet.contains(QStringLiteral("[role=\"%1\"]").arg(role)))
          << control->objectName().toStdString() << " has role " << role.toStdString();
    }
  }
}

// The window lays its frame colour only outside a page its form marks opaque, so such a page
// must cover every pixel of its own, at the design and at a scale between the steps: drawn
// once over magenta and once over green, no pixel may differ.
TEST(Forms, PagesMarkedOpaqueCoverEveryPixel) {
  QSet<ScreenId> checked;
  for (ScreenId id : kAllScreens) {
    SCOPED_TRACE(screenName(id).toStdString());
    auto opened = openPage(id);
    ASSERT_TRUE(opened->page);
    if (!opened->page->property("opaque").toBool())
      continue;
    checked.insert(id);
    for (double scale : {1.0, 1.37}) {
      applyScale(opened->page, scale);
      auto drawnOver = [&](const QColor& ground) {
        QImage image(opened->page->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        opened->page->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
      };
      const QImage overMagenta = drawnOver(Qt::magenta);
      const QImage overGreen = drawnOver(Qt::green);
      int uncovered = 0;
      for (int y = 0; y < overMagenta.height(); ++y) {
        for (int x = 0; x < overMagenta.width(); ++x)
          uncovered += overMagenta.pixel(x, y) != overGreen.pixel(x, y) ? 1 : 0;
      }
      EXPECT_EQ(uncovered, 0) << "at " << scale << "x";
    }
  }
  const QSet<ScreenId> marked = {ScreenId::Opening, ScreenId::Staff, ScreenId::Dungeon,
                                 ScreenId::Battle, ScreenId::ScenarioEnd};
  EXPECT_EQ(checked, marked);
}

}  // namespace
}  // namespace kaldren::ui
