#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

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

}  // namespace
}  // namespace kaldren::ui
