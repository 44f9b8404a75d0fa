/*
 * Drives the skill list screen through a Driver on a town save. Each test sets which skills are
 * learned and the gravity unlock through `continueInTown`, then clicks Image2 and Image1 to reach
 * the list. It compares the screen's cells, named 技 plus a row letter and a column, against
 * `skillTable`. `rowOf` maps a screen row back to a table row by the three technique icons it
 * shows. Rows appear by learned markers, and the gravity unlock reaches the save only after
 * leaving by the back icon.
 */
#include <gtest/gtest.h>

#include "character/skill_table.h"
#include "core/markers.h"
#include "flows/character_flow_support.h"

namespace kaldren {

using character::findSkill;
using character::techniqueCode;

using character::SkillLearning;
using character::SkillRow;
using character::skillTable;

using drive::Driver;
namespace {

using test_support::continueInTown;
using test_support::TempFolder;

// One letter per screen row of the list, A to T: twenty rows.
const std::string kLetters = "ABCDEFGHIJKLMNOPQRST";

// Widget name of one cell, e.g. 'C' and 4 give 技C4. Columns 1 to 3 hold the icons, 4 the name and
// 5 the cost.
QString cell(char letter, int column) {
  return QString("技%1%2").arg(letter).arg(column);
}

// The table row a screen row stands for, found by the three icons it shows.
const SkillRow* rowOf(Driver& driver, char letter) {
  // Each icon cell's text becomes a technique code, and `findSkill` looks up the table row with
  // those three codes. A null result fails the test at the ASSERT below.
  std::array<int, 3> codes{};
  for (int i = 0; i < 3; ++i)
    codes[i] = techniqueCode(driver.text(cell(letter, i + 1)).toStdString());
  return findSkill(codes);
}

// `learned` counts how many ByUse rows, in table order, get their marker. The decrement runs only
// for ByUse rows because && stops first. Every other row that is not AlwaysKnown is cleared to 0,
// so no leftover marker shows a row.
std::unique_ptr<Driver> openSkillList(const TempFolder& folder, int learned, int gravity) {
  auto driver = continueInTown(folder, [&](Record& r) {
    for (const SkillRow& row : skillTable()) {
      if (row.learning == SkillLearning::AlwaysKnown)
        continue;
      const bool learn = row.learning == SkillLearning::ByUse && learned-- > 0;
      r[row.slot] = learn ? row.marker : 0;
    }
    r[GravityUnlock] = gravity;
  });
  // Image2 in town opens the status sheet, and Image1 there opens the skill list.
  driver->run("click Image2");
  driver->run("click Image1");
  return driver;
}

TEST(SkillListFlow, RowsMatchTheSkillTable) {
  TempFolder folder;
  auto driver = openSkillList(folder, 17, 0);
  ASSERT_EQ(driver->screen(), "スキル表示");
  EXPECT_EQ(driver->show()["title"].toString(), "スキル表示");
  for (char letter : kLetters) {
    SCOPED_TRACE(letter);
    const SkillRow* row = rowOf(*driver, letter);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(driver->text(cell(letter, 5)), QString::number(row->cost));
    // The list spells one name its own way.
    const QString name = letter == 'R' ? "ドラゴンウイング" : QString::fromUtf8(row->name);
    EXPECT_EQ(driver->text(cell(letter, 4)), name);
  }
  EXPECT_EQ(driver->text("技A4"), "剣技・霞");
  EXPECT_EQ(driver->text("技K4"), "精霊の歌");
  EXPECT_EQ(driver->text("技T4"), "ディメンショングラビティ");
}

TEST(SkillListFlow, RowsFollowTheLearnedSkills) {
  struct Case {
    int learned;
    int shownRows;
    bool unlocked;
  };
  // With 0 learned only two rows show (A and K, checked below). 16 learned show 18 rows, and 17
  // show all 20, the last being row T, which needs the unlock.
  for (const Case& c : {Case{0, 2, false}, Case{16, 18, false}, Case{17, 20, true}}) {
    SCOPED_TRACE(c.learned);
    TempFolder folder;
    auto driver = openSkillList(folder, c.learned, 0);
    int shown = 0;
    for (char letter : kLetters) {
      const bool visible = driver->visible(cell(letter, 1));
      for (int column = 2; column <= 5; ++column)
        EXPECT_EQ(driver->visible(cell(letter, column)), visible) << letter << column;
      shown += visible;
    }
    EXPECT_EQ(shown, c.shownRows);
    EXPECT_TRUE(driver->visible("技A1"));
    EXPECT_TRUE(driver->visible("技K1"));
    EXPECT_EQ(driver->visible("技T1"), c.unlocked);
    // The unlock reaches the file only through the way back.
    EXPECT_EQ(driver->record()[GravityUnlock], 0);
    driver->run("click 戻るアイコン");
    EXPECT_EQ(driver->screen(), "ステータス");
    EXPECT_EQ(driver->record()[GravityUnlock], c.unlocked ? markers::kGravityUnlock : 0);
  }
}

TEST(SkillListFlow, OnlyTheOwnMarkerCounts) {
  TempFolder folder;
  auto driver = continueInTown(folder, [](Record& r) {
    for (const SkillRow& row : skillTable()) {
      if (row.learning != SkillLearning::AlwaysKnown)
        r[row.slot] = 0;
    }
    // A marker that belongs to another skill does not count as learning this one, so row B stays
    // hidden while row C shows.
    r[LearnedFlurrySlash] = markers::kFlurryPunch;  // another skill's marker
    r[LearnedFlurryPunch] = markers::kFlurryPunch;
    r[GravityUnlock] = markers::kGravityUnlock;  // kept from an earlier visit
  });
  driver->run("click Image2");
  driver->run("click Image1");
  EXPECT_FALSE(driver->visible("技B1"));
  EXPECT_TRUE(driver->visible("技C1"));
  EXPECT_TRUE(driver->visible("技T1"));
  driver->run("click 戻るアイコン");
  EXPECT_EQ(driver->record()[GravityUnlock], markers::kGravityUnlock);  // never cleared
}

}  // namespace
}  // namespace kaldren
