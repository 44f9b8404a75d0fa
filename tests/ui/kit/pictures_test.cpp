#include "ui/kit/pictures.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "support/guards.h"
#include "ui/kit/language.h"
#include "ui/kit/picture_box.h"

namespace kaldren::ui {
namespace {

// The screen tests trust an empty missing list to mean every picture was found; that only
// holds if an unknown name really lands on it.
TEST(Pictures, AnUnknownNameIsListedOnceAndDrawsNothing) {
  ASSERT_TRUE(missingPictureRequests().isEmpty()) << "each test starts with an empty list";
  EXPECT_TRUE(pictureExists("剣"));
  EXPECT_NE(pictureRenderer("剣"), nullptr);
  EXPECT_TRUE(missingPictureRequests().isEmpty());

  EXPECT_FALSE(pictureExists("無い絵"));
  EXPECT_EQ(pictureRenderer("無い絵"), nullptr);
  const QImage blank = picturePixmap("無い絵", QSize(4, 4)).toImage();
  EXPECT_EQ(blank.pixelColor(2, 2).alpha(), 0);
  EXPECT_EQ(pictureRenderer("無い絵"), nullptr);
  // An empty name is a control without a picture, not a missing one.
  EXPECT_EQ(pictureRenderer(""), nullptr);
  EXPECT_EQ(missingPictureRequests(), QStringList{"無い絵"});
}

QImage drawn(const char* name, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  EXPECT_TRUE(drawPictureInBox(painter, QString::fromUtf8(name), size, 1.0, false, false));
  return image;
}

// Waits until the pictures drawn straight are kept (the window has been still long enough).
bool keptSoon() {
  for (QDeadlineTimer deadline(3000); drawnPictureBytes() == 0 && !deadline.hasExpired();)
    QTest::qWait(20);
  return drawnPictureBytes() > 0;
}

// A picture with words is drawn from the language's own file, even at a size already kept in
// the other language; a change of scale drops what was kept.
TEST(Pictures, KeptByTheFileDrawnAndOnlyAtTheScale) {
  const test_support::LanguageGuard language;
  const QSize size(200, 32);
  forgetDrawnPictures();
  const QImage japanese = drawn("ボタンcontinue", size);
  ASSERT_TRUE(keptSoon());
  EXPECT_EQ(drawn("ボタンcontinue", size), japanese);  // from the kept pixmap now

  applyLanguage(Language::English);
  const QImage english = drawn("ボタンcontinue", size);
  EXPECT_NE(english, japanese);
  forgetDrawnPictures();
  EXPECT_EQ(drawnPictureBytes(), 0);
  EXPECT_EQ(drawn("ボタンcontinue", size), english);
  applyLanguage(Language::Japanese);
  EXPECT_EQ(drawn("ボタンcontinue", size), japanese);

  ASSERT_TRUE(keptSoon());
  usePictureScale(1.5);
  EXPECT_EQ(drawnPictureBytes(), 0);
  usePictureScale(1.0);
}

// The kept pictures stay within their budget at any size: a new screen's pictures make room by
// dropping those least recently shown, drawing ahead never drops what this round wants, and a
// picture too big to keep is still drawn.
TEST(Pictures, KeptWithinABudgetLeastRecentlyShownDroppedFirst) {
  forgetDrawnPictures();
  QTest::qWait(300);  // still after any change of scale a test before made: nothing held back
  const QStringList names = {"剣", "顔絵1", "顔絵2", "顔絵3", "顔絵4", "顔絵5", "顔絵6"};
  const QSize quarter(1024, 1024 + 256);  // four of them fill the budget
  ASSERT_EQ(qint64(quarter.width()) * quarter.height() * 4 * 4, kKeptPictureBudget);
  startPictureRound();
  int kept = 0;
  for (const QString& name : names)
    kept += keepPictureAhead(name, quarter, 1.0, true, false) ? 1 : 0;
  EXPECT_EQ(kept, 4) << "drawing ahead stops at the budget, dropping none of its own round";
  EXPECT_EQ(drawnPictureBytes(), kKeptPictureBudget);

  // The next screen shows the sixth: the first kept goes, the rest stay.
  startPictureRound();
  QImage image(quarter, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  EXPECT_TRUE(drawPictureInBox(painter, names[5], quarter, 1.0, true, false));
  EXPECT_EQ(drawnPictureBytes(), kKeptPictureBudget);
  EXPECT_FALSE(keepPictureAhead(names[1], quarter, 1.0, true, false)) << "still kept";
  EXPECT_FALSE(keepPictureAhead(names[5], quarter, 1.0, true, false)) << "kept as shown";
  // Drawing ahead finds room only among the pictures of rounds gone by (the two left).
  kept = 0;
  for (const QString& name : {names[0], names[6], QString("顔絵7"), QString("顔絵8")})
    kept += keepPictureAhead(name, quarter, 1.0, true, false) ? 1 : 0;
  EXPECT_EQ(kept, 2);
  EXPECT_FALSE(keepPictureAhead(names[1], quarter, 1.0, true, false)) << "wanted this round";
  EXPECT_FALSE(keepPictureAhead(names[5], quarter, 1.0, true, false)) << "on show";
  EXPECT_EQ(drawnPictureBytes(), kKeptPictureBudget);

  // Bigger than the whole budget: drawn every time, never kept, nothing else dropped.
  const QSize huge(3000, 2000);
  QImage big(huge, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  QPainter bigPainter(&big);
  startPictureRound();
  EXPECT_TRUE(drawPictureInBox(bigPainter, "戦闘背景", huge, 1.0, true, false));
  EXPECT_NE(big.pixelColor(1500, 1000).alpha(), 0);
  EXPECT_EQ(drawnPictureBytes(), kKeptPictureBudget);
  forgetDrawnPictures();
}

// Once the idle work is done, a picture that none of the last screens showed or drew ahead
// goes; one that a screen among them wanted stays, and the bytes kept say so.
TEST(Pictures, PicturesOfScreensLongGoneAreDroppedAtIdle) {
  forgetDrawnPictures();
  QTest::qWait(300);  // still after any change of scale a test before made
  const QSize size(64, 64);
  const auto ahead = [&](const char* name) {
    return keepPictureAhead(QString::fromUtf8(name), size, 1.0, false, false);
  };
  startPictureRound();
  ASSERT_TRUE(ahead("顔絵1"));
  ASSERT_TRUE(ahead("顔絵2"));
  const qint64 one = drawnPictureBytes() / 2;
  for (int round = 1; round < kPictureRoundsKept; ++round) {
    startPictureRound();
    dropPicturesOfOldRounds();
  }
  EXPECT_EQ(drawnPictureBytes(), 2 * one) << "both still among the last screens' pictures";
  EXPECT_FALSE(ahead("顔絵2")) << "kept, and wanted by this screen";

  startPictureRound();
  dropPicturesOfOldRounds();
  EXPECT_EQ(drawnPictureBytes(), one);
  EXPECT_TRUE(ahead("顔絵1")) << "dropped, so drawn anew";
  EXPECT_FALSE(ahead("顔絵2"));
  forgetDrawnPictures();
}

// A box marked opaque keeps the page from painting under it, so it must look exactly as the
// same box on a page painted under it: where keeping the picture's proportions leaves a strip
// of the box bare, or a pixel only partly covered, the page's background shows; with no
// picture, all of the box is the page's.
TEST(Pictures, AnOpaqueBoxLooksAsThePagePaintedUnderIt) {
  struct Case {
    const char* picture;
    QSize box;
  };
  const Case cases[] = {
      {"戦闘背景", {300, 120}},  // strips above and below, edges on fractions of a pixel
      {"戦闘背景", {301, 92}},   // nearly the picture's own proportions
      {"戦闘背景", {80, 200}},   // much taller than the picture
      {"", {50, 40}},            // no picture at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2x%3")
                     .arg(QString::fromUtf8(c.picture))
                     .arg(c.box.width())
                     .arg(c.box.height())
                     .toStdString());
    QImage shots[2];
    for (const bool opaque : {false, true}) {
      QWidget page;
      page.setObjectName("page");
      page.setStyleSheet("#page { background-color: #204060; }");
      page.resize(c.box + QSize(20, 20));
      auto* box = new PictureBox(&page);
      box->setPicture(QString::fromUtf8(c.picture));
      box->setGeometry(QRect(QPoint(10, 10), c.box));
      box->setOpaque(opaque);
      page.show();  // a hidden box is not left out of the page's paint
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
      shots[opaque ? 1 : 0] = page.grab().toImage();
    }
    EXPECT_EQ(shots[1], shots[0]);
  }
}

}  // namespace
}  // namespace kaldren::ui
