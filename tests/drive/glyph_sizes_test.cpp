// Glyph sizes: each kind of character by what its size is read from, in the font the control
// really draws with, over what is on show; and the driver's `glyphs` on the real screens.
#include "drive/glyph_sizes.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <memory>

#include "core/record.h"
#include "drive/driver.h"
#include "screens/screen_list.h"
#include "support/test_folder.h"
#include "ui/kit/fit_label.h"
#include "ui/shell/game_window.h"

namespace kaldren::drive {
namespace {

using test_support::TempFolder;

QFont gothic(int pixels) {
  QFont font(QStringLiteral("ＭＳ ゴシック"));
  font.setPixelSize(pixels);
  return font;
}

TEST(GlyphSizes, EachKindByWhatItIsReadFrom) {
  const QFont font = gothic(20);
  const QFontMetricsF metrics(font);
  const auto ink = [&](const char* sample) {
    return metrics.tightBoundingRect(QString::fromUtf8(sample)).height();
  };
  struct Case {
    const char* text;
    const char* kind;  // "" when nothing is measured
    const char* sample;
  };
  const Case cases[] = {
      {"12", "digit", ""},
      {"ＨＰ", "letter", "Ｈ"},
      {"Level", "letter", "H"},
      {"漢字", "kanji", "漢"},
      {"はい", "kana", "あ"},
      {"ゲーム", "kana", "ア"},
      // Marks, brackets, arrows, the map's marks, small kana and the long vowel mark.
      {"（）「」→■□♀：ッー", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto size = smallestGlyph(QString::fromUtf8(c.text), font, nullptr);
    if (!*c.kind) {
      EXPECT_FALSE(size.has_value());
      continue;
    }
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->kind, QString::fromUtf8(c.kind));
    if (*c.sample) {
      EXPECT_EQ(size->sample, QString::fromUtf8(c.sample));
      EXPECT_DOUBLE_EQ(size->pixels, ink(c.sample));
    }
  }
  // Each digit on its own: the smaller of the two, whatever their order.
  const double one = ink("1"), two = ink("2");
  EXPECT_DOUBLE_EQ(smallestGlyph(QStringLiteral("12"), font, nullptr)->pixels, std::min(one, two));
  EXPECT_DOUBLE_EQ(smallestGlyph(QStringLiteral("21"), font, nullptr)->pixels, std::min(one, two));
  // A line of several kinds is as small as its smallest: digits beside a kanji.
  const auto mixed = smallestGlyph(QStringLiteral("レベル 30 漢"), font, nullptr);
  ASSERT_TRUE(mixed);
  EXPECT_LE(mixed->pixels, ink("3"));
  EXPECT_LE(mixed->pixels, ink("漢"));
  // Ink, not the font's size: a kanji fills most of its square, and grows with it.
  EXPECT_GT(ink("漢"), 20 * 0.7);
  EXPECT_LT(ink("漢"), 20 * 1.01);
  EXPECT_NEAR(smallestGlyph(QStringLiteral("漢"), gothic(40), nullptr)->pixels, 2 * ink("漢"), 2);
}

// Only what shows counts, each text in the font it is drawn with: a label squeezed into a
// narrow box draws smaller, a hidden one not at all, a window of its own (the key list, a
// box) as much as the screens.
TEST(GlyphSizes, WhatIsOnShowInTheFontItIsDrawnWith) {
  QWidget window;
  window.resize(400, 200);
  auto* plain = new QLabel(QStringLiteral("漢字"), &window);
  plain->setObjectName(QStringLiteral("plain"));
  plain->setFont(gothic(20));
  plain->setGeometry(0, 0, 200, 40);
  auto* hidden = new QLabel(QStringLiteral("漢字"), &window);
  hidden->setFont(gothic(10));
  hidden->hide();
  auto* squeezed = new ui::FitLabel(&window);
  squeezed->setObjectName(QStringLiteral("squeezed"));
  squeezed->setText(QStringLiteral("漢字漢字漢字漢字"));
  squeezed->setFont(gothic(20));
  squeezed->setGeometry(0, 50, 120, 40);
  window.show();

  const std::vector<GlyphSize> sizes = visibleGlyphSizes();
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0].control, QStringLiteral("squeezed"));
  EXPECT_EQ(sizes[0].text, squeezed->text());
  EXPECT_DOUBLE_EQ(sizes[0].pixels,
                   QFontMetricsF(squeezed->fit().font).tightBoundingRect("漢").height());
  EXPECT_LT(sizes[0].pixels, sizes[1].pixels);
  EXPECT_EQ(sizes[1].control, QStringLiteral("plain"));

  QLabel box(QStringLiteral("OK"));
  box.setFont(gothic(8));
  box.show();
  const std::vector<GlyphSize> withBox = visibleGlyphSizes();
  ASSERT_EQ(withBox.size(), 3u);
  EXPECT_EQ(withBox[0].text, QStringLiteral("OK"));
  EXPECT_EQ(withBox[0].control, QStringLiteral("QLabel"));
}

// The driver's line on the real screens: the title's smallest text, larger in a window twice
// the size; with a height, every text under it.
TEST(GlyphSizes, TheDriverReportsTheSmallestOnShow) {
  const QRegularExpression smallest(QStringLiteral(
      R"(^== glyphs ==\nsmallest: ([0-9.]+) px, (digit|letter|kanji|kana) \S+ in \S+: ".*"$)"));
  double at[2] = {};
  for (int times : {1, 2}) {
    TempFolder folder;
    Driver driver(folder.path(), 1, ui::WindowStart{double(times), false, false});
    const QString printed = QString::fromStdString(driver.run("glyphs"));
    const auto match = smallest.match(printed);
    ASSERT_TRUE(match.hasMatch()) << printed.toStdString();
    at[times - 1] = match.captured(1).toDouble();
    EXPECT_GT(at[times - 1], 0.0);
    // Every text on show is under a height no glyph reaches, each on a line of its own: the
    // title's three.
    const QString all = QString::fromStdString(driver.run("glyphs 1000"));
    EXPECT_EQ(all.count(QStringLiteral("\nsmall: ")), 3) << all.toStdString();
    EXPECT_EQ(QString::fromStdString(driver.run("glyphs 1")).count(QStringLiteral("\nsmall: ")), 0);
  }
  EXPECT_GT(at[1], 1.7 * at[0]);
  EXPECT_LT(at[1], 2.3 * at[0]);
}

// The English edition at the smallest scale a new player starts at (a 900x580 window) and at a
// 1280x800 handheld's first start: every screen on the way, each printed text at least 9 px
// high. Latin faces draw their figures and capitals smaller than a Japanese face at the same
// size, so this is where the English edition falls short first.
TEST(GlyphSizes, TheEnglishEditionReadsAtTheSmallestFirstStarts) {
  // The version box, the staff roll, the opening, the town, the shop after a purchase, the
  // inn, the temple, the status screen with the focus caption on a figure's icon, its pages,
  // the dungeon, an encounter, the battle and its choice of target; the key list over the title
  // (a walk of its own: Escape closes it only as the active window); the ending's two.
  const QStringList road = QStringLiteral(R"(click ボタンabout
click Command1
click ボタンstaff
click Image1
click ボタンcontinue
click next1
click Image5
click 薬A
click 戻るアイコン
click Image4
click 戻るアイコン
click image8
click 戻るアイコン
click Image2
key TAB
key TAB
key TAB
key TAB
click アイテムアイコン
click 戻るアイコン
click Image1
click 戻るアイコン
click Image2
click 戻るアイコン
click 戻るアイコン
click Image7
rolls 0
key UP
key RETURN
key RETURN)")
                               .split(QLatin1Char('\n'));
  const QStringList ending = {QStringLiteral("click ボタンcontinue"),
                              QStringLiteral("click Image2")};
  for (double scale : {1.0, ui::firstScale(QSize(1280, 800), screens::kStageSize)}) {
    SCOPED_TRACE(scale);
    ASSERT_LT(scale, 1.5);
    QString small;
    const auto walk = [&](const QStringList& lines, int scene) {
      TempFolder folder;
      Record record = test_support::exampleRecord();
      if (scene)
        record[Scene] = scene;
      test_support::writeRecord(folder.path(), record);
      Driver driver(folder.path(), 1, ui::Language::English, ui::WindowStart{scale, false, false});
      small += QString::fromStdString(driver.run("glyphs 9"));
      for (const QString& line : lines) {
        driver.run(line.toStdString());
        small += QString::fromStdString(driver.run("glyphs 9"));
      }
    };
    walk(road, 0);
    walk({QStringLiteral("key F1")}, 0);
    walk(ending, kSceneEnding);
    EXPECT_EQ(small.count(QStringLiteral("== glyphs ==")), int(road.size() + ending.size()) + 4);
    EXPECT_FALSE(small.contains(QStringLiteral("\nsmall: "))) << small.toStdString();
  }
}

}  // namespace
}  // namespace kaldren::drive
