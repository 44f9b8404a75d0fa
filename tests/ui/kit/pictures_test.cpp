#include "ui/kit/pictures.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "support/guards.h"
#include "ui/kit/language.h"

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

}  // namespace
}  // namespace kaldren::ui
