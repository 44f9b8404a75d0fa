#include "ui/kit/scaling.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <ostream>
#include <vector>

#include "support/test_folder.h"

namespace kaldren::ui {
namespace {

// Controls that touch in the design touch at every scale, and none grows or shrinks by
// more than the rounding of its two edges.
TEST(ScaledRect, KeepsNeighboursTouching) {
  const QRect left(10, 20, 33, 17);
  const QRect right(43, 20, 57, 17);  // starts where left ends
  for (double scale : {0.5, 1.0, 1.37, 1.5, 2.0, 2.25, 3.0}) {
    SCOPED_TRACE(scale);
    const QRect a = scaledRect(left, scale);
    const QRect b = scaledRect(right, scale);
    EXPECT_EQ(a.x() + a.width(), b.x());
    EXPECT_NEAR(a.width(), left.width() * scale, 1.0);
    EXPECT_NEAR(b.height(), right.height() * scale, 1.0);
  }
  EXPECT_EQ(scaledRect(left, 1.0), left);
  EXPECT_EQ(scaledRect(left, 2.0), QRect(20, 40, 66, 34));
}

struct SheetCase {
  const char* name;
  const char* sheet;
  double scale;
  const char* scaled;
};

void PrintTo(const SheetCase& c, std::ostream* out) {
  *out << c.name;
}

class ScaledStyleSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ScaledStyleSheet, ScalesLengthsOnly) {
  const SheetCase& c = GetParam();
  EXPECT_EQ(scaledStyleSheet(QString::fromUtf8(c.sheet), c.scale), QString::fromUtf8(c.scaled));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledStyleSheet,
    ::testing::Values(
        SheetCase{"Border", "border: 2px solid #c8b070; border-radius: 6px;", 2.0,
                  "border: 4px solid #c8b070; border-radius: 12px;"},
        SheetCase{"ColoursAndNamesStay", "#Label12px { color: #1e2a50; } QLabel[role=\"x2px\"] {}",
                  2.0, "#Label12px { color: #1e2a50; } QLabel[role=\"x2px\"] {}"},
        SheetCase{"HairlineStaysVisible", "border-bottom: 1px solid #b08a50;", 0.5,
                  "border-bottom: 1px solid #b08a50;"},
        SheetCase{"NothingStaysNothing", "border: 0px; padding: 0px;", 3.0,
                  "border: 0px; padding: 0px;"},
        SheetCase{"RoundedToWholePixels", "padding-right: 6px;", 1.25, "padding-right: 8px;"},
        SheetCase{"Points", "font-size: 10pt;", 1.5, "font-size: 15pt;"},
        SheetCase{"DecimalsAndGluedWords", "font-size: 10.5pt; margin: 3pxa 2px; x: 7px", 2.0,
                  "font-size: 21pt; margin: 3pxa 4px; x: 14px"},
        SheetCase{"OneIsTheDesign", "border: 3px double #c8ac6a;", 1.0,
                  "border: 3px double #c8ac6a;"}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// Glyphs are set on whole pixels; a scaled font must never make a text wider, relative to
// its control, than the design's text, or a label that fits at 1x would be cut at 1.5x.
TEST(ScaledFont, NeverWiderThanTheDesignTimesTheScale) {
  const QString texts[] = {
      QStringLiteral("大いなる闇に棲む宝石のちりばめられた邪神殺しの大精霊の剣(神器)"),
      QStringLiteral("ＨＰ：　459 / 459　ＧＯＬＤ：12345"),
      QStringLiteral("どのアイテムを使用しますか？")};
  for (const char* family : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック"}) {
    for (int points : {9, 10, 11, 12, 14, 16, 18, 30, 36}) {
      const QFont design(QString::fromUtf8(family), points);
      for (double scale : {1.25, 1.37, 1.5, 1.86, 2.0, 2.5, 3.0}) {
        const QFont font = scaledFont(design, scale);
        for (const QString& text : texts) {
          const double designed = QFontMetricsF(design).horizontalAdvance(text);
          const double scaled = QFontMetricsF(font).horizontalAdvance(text);
          EXPECT_LE(scaled, designed * scale + 0.5) << family << ' ' << points << "pt x" << scale;
          // ...and not much smaller either: the text still fills its control.
          EXPECT_GE(scaled, designed * scale * 0.9) << family << ' ' << points << "pt x" << scale;
        }
      }
    }
  }
}

// Each Japanese face's widths at every pixel size follow from its design advances exactly,
// as the toolkit rounds them: the proportional face's and a synthetic bold's too.
TEST(ScaledFont, WidthsFollowFromTheDesignAdvances) {
  const QString texts[] = {QStringLiteral("漢かナＡ０：Aa0:"),
                           QStringLiteral("ＨＰ：　459 / 459　ＧＯＬＤ：12345"),
                           QStringLiteral("どのアイテムを使用しますか？ Sword of Dawn")};
  for (const char* family : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック"}) {
    for (bool bold : {false, true}) {
      QFont face(QString::fromUtf8(family));
      face.setBold(bold);
      face.setPixelSize(20);
      for (int pixels = 1; pixels <= 100; ++pixels) {
        QFont font = face;
        font.setPixelSize(pixels);
        for (const QString& text : texts) {
          const auto width = widthFromDesignAdvances(face, text, pixels);
          ASSERT_TRUE(width) << family;
          EXPECT_EQ(*width, QFontMetricsF(font).horizontalAdvance(text))
              << family << (bold ? " bold " : " ") << pixels << "px: " << text.toStdString();
        }
      }
    }
  }
  // A Latin face sets Japanese in another face: its own advances cannot tell the width.
  EXPECT_FALSE(widthFromDesignAdvances(QFont(QStringLiteral("Linux Libertine O"), 12),
                                       QStringLiteral("Aa漢"), 16));
}

// Worked out from the design advances, a scaled font is the very font that laying the text
// out at every size tried finds, for the Japanese faces, sizes in points and in pixels, and
// the English edition's Latin faces (which are laid out).
TEST(ScaledFont, TheSameWhetherWorkedOutOrLaidOut) {
  std::vector<QFont> designs;
  for (const char* family : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック"}) {
    for (int points : {9, 10, 12, 16, 36}) {
      QFont font(QString::fromUtf8(family), points);
      designs.push_back(font);
      font.setBold(true);
      designs.push_back(font);
    }
    QFont pixels(QString::fromUtf8(family));
    pixels.setPixelSize(13);
    designs.push_back(pixels);
  }
  QFont latin;
  latin.setFamilies({QStringLiteral("Linux Libertine O"), QStringLiteral("IPAMincho")});
  latin.setPointSize(12);
  designs.push_back(latin);
  std::vector<double> scales = {0.875, 1.3125, 1.37, 1.86, 3.72};
  for (int step = 0; step <= 23; ++step)
    scales.push_back(0.5 + step * 0.15);
  for (double scale : scales) {
    for (const QFont& design : designs) {
      measureScaledFontsByLayout(true);
      const QFont laidOut = scaledFont(design, scale);
      measureScaledFontsByLayout(false);
      EXPECT_EQ(scaledFont(design, scale), laidOut)
          << design.toString().toStdString() << " x" << scale;
    }
  }
}

// A small form: a page with a style sheet, a fixed-size panel holding a label that only
// inherits its font, and a label with a font of its own.
struct Form {
  QWidget page;
  QWidget* panel;
  QLabel* inherited;
  QLabel* own;

  Form() {
    page.setGeometry(0, 0, 200, 100);
    page.setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    page.setStyleSheet(QStringLiteral("QLabel { border: 1px solid #c8b070; padding: 2px; }"));
    panel = new QWidget(&page);
    panel->setGeometry(10, 10, 80, 40);
    panel->setFixedSize(80, 40);
    panel->setStyleSheet(QStringLiteral("color: #ffffff;"));
    inherited = new QLabel(QStringLiteral("ＨＰ："), panel);
    inherited->setGeometry(4, 4, 60, 20);
    own = new QLabel(QStringLiteral("星砂の門"), &page);
    own->setGeometry(100, 10, 90, 30);
    own->setFont(QFont(QStringLiteral("ＭＳ 明朝"), 14));
  }
};

TEST(ApplyScale, ScalesEveryControlAndComesBackExactly) {
  Form form;
  const QFont inheritedFont = form.inherited->font();
  const QFont ownFont = form.own->font();
  const QString sheet = form.page.styleSheet();

  applyScale(&form.page, 2.0);
  EXPECT_EQ(appliedScale(&form.page), 2.0);
  EXPECT_EQ(form.page.size(), QSize(400, 200));
  EXPECT_EQ(form.panel->geometry(), QRect(20, 20, 160, 80));  // past its fixed size
  EXPECT_EQ(form.inherited->geometry(), QRect(8, 8, 120, 40));
  EXPECT_EQ(form.own->geometry(), QRect(200, 20, 180, 60));
  // Under a style sheet Qt does not hand a parent's new font down; every label has its own.
  EXPECT_NEAR(form.inherited->font().pointSizeF(), 20.0, 0.5);
  EXPECT_NEAR(form.own->font().pointSizeF(), 28.0, 0.7);
  // The same face: named by what the game's face name maps to, or by the name itself.
  EXPECT_EQ(QFontInfo(form.own->font()).family(), QFontInfo(ownFont).family());
  EXPECT_EQ(form.page.styleSheet(),
            QStringLiteral("QLabel { border: 2px solid #c8b070; padding: 4px; }"));

  // A control made while the form is scaled is made in design units.
  auto* late = new QLabel(QStringLiteral("後"), &form.page);
  late->setGeometry(0, 60, 50, 20);
  applyScale(&form.page, 1.5);
  EXPECT_EQ(late->geometry(), QRect(0, 90, 75, 30));
  EXPECT_EQ(form.own->geometry(), QRect(150, 15, 135, 45));

  applyScale(&form.page, 1.0);
  EXPECT_EQ(form.page.size(), QSize(200, 100));
  EXPECT_EQ(form.panel->geometry(), QRect(10, 10, 80, 40));
  EXPECT_EQ(form.panel->minimumSize(), QSize(80, 40));
  EXPECT_EQ(form.panel->maximumSize(), QSize(80, 40));
  EXPECT_EQ(form.own->geometry(), QRect(100, 10, 90, 30));
  EXPECT_EQ(late->geometry(), QRect(0, 60, 50, 20));
  EXPECT_EQ(form.inherited->font().pointSizeF(), inheritedFont.pointSizeF());
  EXPECT_EQ(form.own->font(), ownFont);
  EXPECT_EQ(form.page.styleSheet(), sheet);
}

// A control made on a page already on show at 2x is made in design units and is at 2x before
// it is first seen, fonts included; so is one that comes with children of its own.
TEST(ApplyScale, AControlAddedLaterIsScaledBeforeItIsShown) {
  Form form;
  form.page.show();
  applyScale(&form.page, 2.0);
  EXPECT_TRUE(scaleMismatches(&form.page).isEmpty());

  auto* late = new QLabel(QStringLiteral("後"), &form.page);
  late->setGeometry(0, 60, 50, 20);
  auto* box = new QWidget(&form.page);
  box->setGeometry(120, 50, 60, 40);
  auto* inner = new QLabel(QStringLiteral("中"), box);
  inner->setGeometry(5, 5, 30, 10);
  inner->setFont(QFont(QStringLiteral("ＭＳ 明朝"), 9));
  late->show();
  box->show();
  EXPECT_EQ(late->geometry(), QRect(0, 120, 100, 40));
  EXPECT_NEAR(late->font().pointSizeF(), 20.0, 0.5);  // the page's 10pt, not its 20pt, doubled
  EXPECT_EQ(box->geometry(), QRect(240, 100, 120, 80));
  EXPECT_EQ(inner->geometry(), QRect(10, 10, 60, 20));
  EXPECT_NEAR(inner->font().pointSizeF(), 18.0, 0.5);
  const QStringList faults = scaleMismatches(&form.page);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

  applyScale(&form.page, 1.0);
  EXPECT_EQ(late->geometry(), QRect(0, 60, 50, 20));
  EXPECT_EQ(inner->geometry(), QRect(5, 5, 30, 10));
}

// A change made through the design units lasts through every change of scale; one made
// around them is what the check finds.
TEST(ApplyScale, ChangesInDesignUnitsLastAndOthersAreFound) {
  Form form;
  form.page.show();
  applyScale(&form.page, 1.5);
  setDesignGeometry(form.own, QRect(100, 50, 60, 20));
  setDesignFont(form.own, QFont(QStringLiteral("ＭＳ 明朝"), 20));
  setDesignStyleSheet(form.panel, QStringLiteral("border: 2px solid #000000;"));
  EXPECT_EQ(form.own->geometry(), QRect(150, 75, 90, 30));
  EXPECT_EQ(form.panel->styleSheet(), QStringLiteral("border: 3px solid #000000;"));
  EXPECT_TRUE(scaleMismatches(&form.page).isEmpty());

  applyScale(&form.page, 2.0);
  EXPECT_EQ(form.own->geometry(), QRect(200, 100, 120, 40));
  EXPECT_NEAR(form.own->font().pointSizeF(), 40.0, 1.0);
  EXPECT_EQ(designGeometry(form.own), QRect(100, 50, 60, 20));
  EXPECT_EQ(form.panel->styleSheet(), QStringLiteral("border: 4px solid #000000;"));

  // Set around the design units: found, by name.
  form.own->setObjectName(QStringLiteral("own"));
  form.own->move(3, 3);
  form.inherited->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
  const QStringList faults = scaleMismatches(&form.page);
  const QString found = faults.join('\n');
  EXPECT_EQ(faults.size(), 2) << found.toStdString();
  EXPECT_TRUE(
      found.contains(QStringLiteral("own (QLabel): at 3,3 120x40, design times 2 is 200,100")))
      << found.toStdString();
  EXPECT_TRUE(found.contains(QStringLiteral("(QLabel): font"))) << found.toStdString();
  // A hidden control is not on show and not checked.
  form.own->hide();
  EXPECT_EQ(scaleMismatches(&form.page).size(), 1);
}

// A window dragged to a new size: scale after scale, the sheet keeps its lengths and fonts
// take their last step down without being measured; once the window is still, the page is as
// exact as one scaled at that size alone, and a page built meanwhile too.
TEST(ApplyScale, ADraggedWindowIsScaledExactlyOnceStill) {
  Form exact;
  applyScale(&exact.page, 2.5);
  Form form;
  form.page.show();
  const QString sheetAt2 = QStringLiteral("QLabel { border: 2px solid #c8b070; padding: 4px; }");
  applyScale(&form.page, 2.0);
  ASSERT_EQ(form.page.styleSheet(), sheetAt2);
  scaleQuicklyForAMoment();
  ASSERT_TRUE(scalingQuickly());
  applyScale(&form.page, 2.5);
  Form built;  // a page built ahead while the window is dragged
  applyScale(&built.page, 2.5);
  EXPECT_EQ(form.page.styleSheet(), sheetAt2);
  EXPECT_EQ(form.own->geometry(), exact.own->geometry());
  // A drag's fonts come in coarse steps, never larger than exact (the text still fits), and
  // the drag's next step, close to this one, sets no font anew.
  const QFont dragged = form.own->font();
  EXPECT_LE(dragged.pointSizeF(), exact.own->font().pointSizeF() + 0.01);
  EXPECT_GE(dragged.pointSizeF(), exact.own->font().pointSizeF() * 0.79);
  applyScale(&form.page, 2.51);
  EXPECT_EQ(form.own->font(), dragged);
  applyScale(&form.page, 2.5);
  EXPECT_TRUE(scaleMismatches(&form.page).isEmpty()) << "the check knows a drag";

  QElapsedTimer waited;
  waited.start();
  while (scalingQuickly() && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_FALSE(scalingQuickly());
  for (const Form* still : {&form, &built}) {
    EXPECT_EQ(still->page.styleSheet(), exact.page.styleSheet());
    EXPECT_EQ(still->own->font(), exact.own->font());
    EXPECT_EQ(still->inherited->font(), exact.inherited->font());
    const QStringList faults = scaleMismatches(&still->page);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  }
}

// Off a scaled page the design units are the values themselves.
TEST(ApplyScale, DesignUnitsOffAScaledPageAreTheValues) {
  QWidget alone;
  setDesignGeometry(&alone, QRect(1, 2, 30, 40));
  EXPECT_EQ(alone.geometry(), QRect(1, 2, 30, 40));
  EXPECT_EQ(designGeometry(&alone), QRect(1, 2, 30, 40));
}

}  // namespace
}  // namespace kaldren::ui
