#include "ui/shell/identity.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace kaldren::ui {
namespace {

// The window icon must be found under its resource name and drawn at the small sizes a
// title bar and a task bar use: opaque tile in the middle, transparent outside its rounded
// corners.
TEST(WindowIcon, IsCompiledInAndDrawnAtSmallSizes) {
  const QIcon icon(QString::fromUtf8(kWindowIcon));
  for (int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  }
}

}  // namespace
}  // namespace kaldren::ui
