/*
 * Fills a CharacterPanel from a Record and reads its labels back by object name. Nine picture
 * boxes hold the portraits, and at most one should be visible.
 */
#include "character/character_panel.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/name_codec.h"
#include "ui/kit/picture_box.h"

namespace kaldren::character {

using ui::PictureBox;
namespace {

QString text(const CharacterPanel& panel, const char* name) {
  return panel.findChild<QLabel*>(QString::fromUtf8(name))->text();
}

// Returns the one visible portrait number, 0 when none is shown and -1 when more than one is.
int shownPortrait(const CharacterPanel& panel) {
  int shown = 0;
  for (int n = 1; n <= 9; ++n) {
    auto* box = panel.findChild<PictureBox*>(QStringLiteral("顔絵表示%1").arg(n));
    if (!box->isHidden())
      shown = shown ? -1 : n;
  }
  return shown;
}

TEST(CharacterPanel, FillsFromTheRecord) {
  Record record;
  record[Portrait] = 4;
  record[Gender] = 1;
  record[Level] = 12;
  record[HP] = 0;
  record[MaxHP] = 150;
  // Negative MP is shown as it stands.
  record[MP] = -3;
  record[MaxMP] = 80;
  ASSERT_TRUE(setCharacterNameText(record, "星野　ユウ"));
  CharacterPanel panel;
  panel.fill(record);
  EXPECT_EQ(shownPortrait(panel), 4);
  EXPECT_EQ(text(panel, "名前"), "星野　ユウ");
  // Gender 1 shows 女, and 0 shows 男 on the refill below.
  EXPECT_EQ(text(panel, "性別"), "性別 : 女");
  EXPECT_EQ(text(panel, "レベル"), "12");
  EXPECT_EQ(text(panel, "現在HP表示"), "0");
  EXPECT_EQ(text(panel, "最大HP表示"), "150");
  EXPECT_EQ(text(panel, "現在MP表示"), "-3");
  EXPECT_EQ(text(panel, "最大MP表示"), "80");
  EXPECT_EQ(text(panel, "HPlabel"), "ＨＰ：");

  record[Gender] = 0;
  panel.fill(record);
  EXPECT_EQ(text(panel, "性別"), "性別 : 男");
}

// Portraits outside 1..9 hide every box. Gender 2 leaves the label's design text unchanged.
TEST(CharacterPanel, OddValuesLeaveTheDesignTexts) {
  for (int portrait : {0, 10}) {
    Record record;
    record[Portrait] = portrait;
    record[Gender] = 2;
    CharacterPanel panel;
    panel.fill(record);
    EXPECT_EQ(shownPortrait(panel), 0);
    EXPECT_EQ(text(panel, "性別"), "性別 ：");
  }
}

}  // namespace
}  // namespace kaldren::character
