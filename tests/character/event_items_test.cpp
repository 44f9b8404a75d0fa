/*
 * Builds an EventItemList from a Record with eventItemList and checks its 28 lines, its counted
 * total and the text that eventItemText joins with CRLF. It then checks the rank thresholds and
 * the skill slot count. A line shows an item only when its slot holds one of that line's markers.
 * Quest lines show whatever stage they hold, but not every stage adds to counted. itemRank and
 * skillRank turn counts into letters, and skillSlotCount counts a slot only when it holds that
 * slot's own marker.
 */
#include "character/event_items.h"

#include <gtest/gtest.h>

#include "character/ranks.h"
#include "character/skill_table.h"
#include "core/markers.h"

namespace kaldren::character {
namespace {

// Returns n CRLF pairs, and an empty string for n of 0. Every list has 28 lines, so a full join
// always contains 27 of them.
std::string crlfTimes(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += "\r\n";
  return text;
}

// A default Record matches no marker, so all 28 lines are empty and only the 27 separators remain.
TEST(EventItems, EmptyListKeepsEveryLine) {
  const EventItemList list = eventItemList(Record{});
  EXPECT_EQ(eventItemText(list), crlfTimes(27));
  EXPECT_EQ(list.counted, 0);
}

TEST(EventItems, OnlyTheSwordShowsOnTheLastLine) {
  Record record;
  record[DivineSword] = markers::kDivineSword;
  const EventItemList list = eventItemList(record);
  // The sword is the last of the 28 lines, so all 27 separators come before its text and none
  // after.
  EXPECT_EQ(eventItemText(list), crlfTimes(27) + "神剣[闇の殺戮者]");
  EXPECT_EQ(list.counted, 1);
}

TEST(EventItems, QuestLinesShowTheirStageAndCountOnlyTheLast) {
  Record record;
  record[QuestWater] = markers::kSpiritKey;
  record[QuestFire] = markers::kManhunterBlade;
  record[QuestWind] = markers::kWindTablet;
  record[QuestEarth] = 99;  // no marker of its line
  const EventItemList list = eventItemList(record);
  EXPECT_EQ(list.lines[0], "精霊の鍵");
  EXPECT_EQ(list.lines[1], "人狩りの刀");
  EXPECT_EQ(list.lines[2], "精霊の石版（風の紋）");
  // Earth's value 99 matches none of its markers, so its line is left empty rather than failing.
  EXPECT_EQ(list.lines[3], "");
  // Only the Fire stage counts here. The Water key and the Wind tablet show but add nothing, and
  // moving Water to the covenant below raises the count to 2.
  EXPECT_EQ(list.counted, 1);

  record[QuestWater] = markers::kSpiritCovenant;
  EXPECT_EQ(eventItemList(record).lines[0], "精霊の血判状");
  EXPECT_EQ(eventItemList(record).counted, 2);
}

TEST(EventItems, TabletsAloneCountNothing) {
  Record record;
  record[QuestWater] = markers::kWaterTablet;
  record[QuestFire] = markers::kFireTablet;
  record[QuestWind] = markers::kWindTablet;
  record[QuestEarth] = markers::kEarthTablet;
  const EventItemList list = eventItemList(record);
  EXPECT_EQ(list.counted, 0);
  // Zero counted items is below 23, the first step up tested, so the rank is C.
  EXPECT_EQ(itemRank(list.counted), "C");
  // Four filled lines take three separators, and the 24 after them bring the total to the 27 of a
  // full list.
  EXPECT_EQ(eventItemText(list),
            "精霊の石版（水の紋）\r\n精霊の石版（火の紋）\r\n精霊の石版（風の紋）\r\n"
            "精霊の石版（土の紋）" +
                crlfTimes(24));
}

TEST(EventItems, FullCollectionCountsTwentyEight) {
  Record record;
  record[QuestWater] = markers::kSpiritCovenant;
  record[QuestFire] = markers::kManhunterBlade;
  record[QuestWind] = markers::kHeadhunterScythe;
  record[QuestEarth] = markers::kBanditPendant;
  // SerpentScale through DivineSword are the 24 single-item slots. With the four counted quest
  // stages they make 28, and every line is filled.
  for (int slot = SerpentScale; slot <= DivineSword; ++slot) {
    // Every single-item slot uses the same marker value in these save files.
    record.CharacterData[slot] = markers::kSerpentScale;
  }
  const EventItemList list = eventItemList(record);
  EXPECT_EQ(list.counted, 28);
  for (const std::string& line : list.lines)
    EXPECT_FALSE(line.empty());
  EXPECT_EQ(list.lines[13], "金塊");
}

TEST(Ranks, ItemRankThresholds) {
  // The item rank steps up at 23, 27 and 28 counted items. The cases 22 and 26 check the last
  // count before each step.
  const std::pair<int, const char*> cases[] = {{0, "C"},  {22, "C"}, {23, "B"},
                                               {26, "B"}, {27, "A"}, {28, "S"}};
  for (const auto& [count, rank] : cases)
    EXPECT_EQ(itemRank(count), rank) << count;
}

TEST(Ranks, SkillRankExactCounts) {
  // Skill rank is chosen by exact count, not by threshold: 12 gives B, 16 gives A and 18 gives S,
  // while 13, 15 and 17 fall back to C.
  const std::pair<int, const char*> cases[] = {{0, "C"},  {11, "C"}, {12, "B"}, {13, "C"},
                                               {15, "C"}, {16, "A"}, {17, "C"}, {18, "S"}};
  for (const auto& [count, rank] : cases)
    EXPECT_EQ(skillRank(count), rank) << count;
}

TEST(Ranks, SkillSlotsCountOnlyTheirOwnMarker) {
  Record record;
  EXPECT_EQ(skillSlotCount(record), 0);
  record[LearnedFlurrySlash] = markers::kFlurrySlash;
  record[LearnedFlurryPunch] = markers::kFlurrySlash;  // someone else's marker
  record[GravityUnlock] = markers::kGravityUnlock;
  // Only the slash slot and the gravity unlock hold their own markers, so the count is 2.
  EXPECT_EQ(skillSlotCount(record), 2);
}

TEST(Ranks, EverySkillSlotSetCountsEighteen) {
  Record record;
  for (const SkillRow& row : skillTable()) {
    // Rows marked AlwaysKnown are skipped. Every other row's slot gets its own marker, 18 in all,
    // the only count that ranks S.
    if (row.learning != SkillLearning::AlwaysKnown)
      record[row.slot] = row.marker;
  }
  EXPECT_EQ(skillSlotCount(record), 18);
  EXPECT_EQ(skillRank(skillSlotCount(record)), "S");
}

}  // namespace
}  // namespace kaldren::character
