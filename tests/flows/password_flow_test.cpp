/*
 * Checks the password screen, the final character sheet with ranks for collected event items and
 * learned skills. finalCharacter builds a town record with a chosen number of items and skills.
 * openPassword writes that record, snapshots the save file's bytes and opens the screen directly,
 * so a test can compare the file afterwards. The last test reaches the screen from the scenario
 * end instead.
 */
#include <gtest/gtest.h>

#include "character/combat_abilities.h"
#include "character/skill_table.h"
#include "core/markers.h"
#include "flows/character_flow_support.h"
#include "ui/kit/pictures.h"
#include "ui/shell/flow.h"

namespace kaldren {

using character::SkillLearning;
using character::SkillRow;
using character::skillTable;
using ui::ScreenId;

using character::flooredCombatAbilities;
using drive::Driver;
using ui::missingPictureRequests;
namespace {

using test_support::TempFolder;

// Sets the first `items` counted event items and the first `skills` skill slots.
Record finalCharacter(int items, int skills) {
  Record record = test_support::exampleRecord();
  record[Scene] = kSceneTown;
  // Clears every counted item slot so only the first `items` set below are present.
  for (int slot = QuestWater; slot <= QuestEarth; ++slot)
    record.CharacterData[slot] = 0;
  for (int slot = SerpentScale; slot <= DivineSword; ++slot)
    record.CharacterData[slot] = 0;
  const int questEnds[] = {markers::kSpiritCovenant, markers::kManhunterBlade,
                           markers::kHeadhunterScythe, markers::kBanditPendant};
  // With items 6, the four quest slots get their own end markers and the first two slots from
  // SerpentScale get kSerpentScale.
  for (int i = 0; i < items; ++i) {
    if (i < 4) {
      record.CharacterData[QuestWater + i] = questEnds[i];
    } else {
      record.CharacterData[SerpentScale + i - 4] = markers::kSerpentScale;
    }
  }
  // Every skill slot is cleared first, so AlwaysKnown rows stay at 0 and the count is never spent
  // on them.
  for (const SkillRow& row : skillTable())
    record[row.slot] = 0;
  for (const SkillRow& row : skillTable()) {
    // Once skills reaches 0 the remaining rows are skipped. With skills 3, the first three
    // learnable rows in table order are set.
    if (row.learning == SkillLearning::AlwaysKnown || skills == 0)
      continue;
    record[row.slot] = row.marker;
    --skills;
  }
  return record;
}

// folder is declared before driver, so it is destroyed after it and the Driver never outlives its
// folder.
struct Opened {
  TempFolder folder;
  std::unique_ptr<Driver> driver;
  std::string bytes;
};

std::unique_ptr<Opened> openPassword(const Record& record) {
  auto opened = std::make_unique<Opened>();
  test_support::writeRecord(opened->folder.path(), record);
  // Read before the Driver exists, so the bytes are the file exactly as written.
  opened->bytes = test_support::readBytes(opened->folder.saveFile());
  opened->driver = std::make_unique<Driver>(opened->folder.path(), 1);
  opened->driver->game().flow().open(ScreenId::Password);
  return opened;
}

TEST(PasswordFlow, RanksAtTheirEdges) {
  struct Case {
    int items, skills;
    const char* itemRank;
    const char* skillRank;
  };
  // Each pair sits on either side of a rank change, plus the empty character.
  const Case cases[] = {{22, 12, "C", "B"}, {23, 13, "B", "C"}, {26, 16, "B", "A"},
                        {27, 17, "A", "C"}, {28, 18, "S", "S"}, {0, 0, "C", "C"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.items << " items, " << c.skills << " skills");
    auto opened = openPassword(finalCharacter(c.items, c.skills));
    Driver& driver = *opened->driver;
    ASSERT_EQ(driver.screen(), "パスワード");
    EXPECT_EQ(driver.text("アイテム回収ランク"), c.itemRank);
    EXPECT_EQ(driver.text("スキルランク"), c.skillRank);
    // The password text is the same in every case.
    EXPECT_EQ(driver.text("パスワード表示"), "パスワード「kaldrenstargate」");
  }
}

TEST(PasswordFlow, ShowsTheFinalSheetAndNeverWrites) {
  Record record = finalCharacter(1, 0);
  record[Strength] = 10;
  record[Focus] = 26;
  record[Insight] = 10;
  record[Intellect] = 151;
  record[WeaponAura] = 0;
  record[Gold] = 5;
  auto opened = openPassword(record);
  Driver& driver = *opened->driver;
  EXPECT_EQ(driver.show()["title"].toString(), "パスワード表示");
  EXPECT_EQ(driver.text("パンチ"), "21");
  EXPECT_EQ(driver.text("剣"), QString::number(flooredCombatAbilities(record).sword));
  EXPECT_EQ(driver.text("腕力"), "：　10");
  // The sheet's gold uses a full-width colon, unlike the town's "ＧＯＬＤ:".
  EXPECT_EQ(driver.text("お金表示"), "ＧＯＬＤ：5");
  EXPECT_TRUE(driver.text("武器表示").startsWith("意思をもつ"));
  // One item fills only the first of the 28 lines.
  EXPECT_EQ(driver.text("イベントアイテム"), "精霊の血判状" + QString("\r\n").repeated(27));
  // Every picture the sheet asked for was found.
  EXPECT_TRUE(missingPictureRequests().isEmpty())
      << missingPictureRequests().join(" ").toStdString();
  // Clicking the pictures does nothing.
  driver.run("click 剣アイコン");
  EXPECT_TRUE(driver.takeDialogs().isEmpty());
  driver.run("close");
  EXPECT_TRUE(driver.ended());
  // Closing from this screen leaves the save file byte for byte as it was.
  EXPECT_EQ(test_support::readBytes(opened->folder.saveFile()), opened->bytes);
}

TEST(PasswordFlow, ReachedFromTheScenarioEnd) {
  TempFolder folder;
  Record record = test_support::exampleRecord();
  record[Scene] = kSceneEnding;
  test_support::writeRecord(folder.path(), record);
  Driver driver(folder.path(), 1);
  driver.run("click ボタンcontinue");
  driver.run("click Image2");
  EXPECT_EQ(driver.screen(), "パスワード");
  // Passing through the ending leaves the record's Scene at kSceneTown.
  EXPECT_EQ(driver.record()[Scene], kSceneTown);
}

}  // namespace
}  // namespace kaldren
