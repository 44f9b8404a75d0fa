#include "ui/kit/fit_label.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace kaldren::ui {
namespace {

// The battle's weapon line: a name that fits keeps its size; a longer one is drawn a little
// smaller, the longest on two lines, but always whole inside the label.
TEST(FitLabel, ShowsTheWholeNameInsideItsBox) {
  struct Case {
    const char* name;
    bool wraps;
  };
  const Case cases[] = {
      {"短剣(粗末)", false},
      {"くすんでありふれた刃こぼれの短剣(粗末)", false},
      {"美しき神々しき邪神殺しの神剣(精霊)", false},
      {"意思をもつ大魔道の竜殺しの大精霊の剣(神器)", false},
      {"大いなる闇に棲む宝石のちりばめられた邪神殺しの大精霊の剣(神器)", true},
  };
  for (double scale : {1.0, 2.0}) {
    FitLabel label;
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPointSizeF(11 * scale);
    label.setFont(font);
    label.resize(static_cast<int>(264 * scale), static_cast<int>(32 * scale));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      label.setText(QString::fromUtf8(c.name));
      const FitLabel::Fit fit = label.fit();
      const bool fitsAsItIs =
          QFontMetricsF(font).horizontalAdvance(label.text()) <= label.contentsRect().width();
      if (fitsAsItIs) {
        EXPECT_EQ(fit.font.pointSizeF(), font.pointSizeF()) << scale;
      } else if (!fit.wrapped) {
        EXPECT_LT(fit.font.pointSizeF(), font.pointSizeF()) << scale;
      }
      EXPECT_EQ(fit.wrapped, c.wraps) << scale;
      const QRectF box = label.contentsRect();
      const QRectF needed = QFontMetricsF(fit.font).boundingRect(
          box, fit.wrapped ? Qt::TextWrapAnywhere : 0, label.text());
      EXPECT_LE(needed.width(), box.width());
      EXPECT_LE(needed.height(), box.height());
      EXPECT_EQ(label.text(), QString::fromUtf8(c.name));  // the text itself stays
    }
  }
}

// Latin letters are short for their size already: a line a little too long is set narrower at
// its full size, and only one far too long is also made smaller.
TEST(FitLabel, SetsALatinLineNarrowerBeforeSmaller) {
  FitLabel label;
  QFont font(QStringLiteral("Nimbus Sans"));
  font.setPointSizeF(11);
  font.setBold(true);
  label.setFont(font);
  label.setText(QStringLiteral("Unseen Pale Spellblade's Katana (Reinforced)"));
  const double full = QFontMetricsF(font).horizontalAdvance(label.text());
  label.resize(static_cast<int>(full * 0.92), 22);
  FitLabel::Fit fit = label.fit();
  EXPECT_FALSE(fit.wrapped);
  EXPECT_EQ(fit.font.pointSizeF(), font.pointSizeF());
  EXPECT_LT(fit.font.stretch(), 100);
  EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(label.text()), label.contentsRect().width());

  label.resize(static_cast<int>(full * 0.75), 22);
  fit = label.fit();
  EXPECT_LT(fit.font.pointSizeF(), font.pointSizeF());
  EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(label.text()), label.contentsRect().width());
}

}  // namespace
}  // namespace kaldren::ui
