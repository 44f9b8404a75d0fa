#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

namespace kaldren::ui {
namespace {

// The map view and the panels line up full-width and half-width characters, which only
// works in a Japanese face where one is exactly twice the other.
TEST(Fonts, WindowsNamesMapToJapaneseFacesOfDoubleWidth) {
  for (const char* family : {"ＭＳ 明朝", "ＭＳ ゴシック"}) {
    SCOPED_TRACE(family);
    QFont font(QString::fromUtf8(family), 30);
    EXPECT_TRUE(QFontInfo(font).family().startsWith("IPA"))
        << QFontInfo(font).family().toStdString();
    QFontMetrics metrics(font);
    const int full = metrics.horizontalAdvance(QStringLiteral("■"));
    EXPECT_EQ(full, metrics.horizontalAdvance(QStringLiteral("　")));
    EXPECT_EQ(full, metrics.horizontalAdvance(QStringLiteral("♀")));
    EXPECT_EQ(full, 2 * metrics.horizontalAdvance(QStringLiteral("A")));
  }
}

}  // namespace
}  // namespace kaldren::ui
