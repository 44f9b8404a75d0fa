/*
 * Checks the skill table's lookups. techniqueCode and techniqueName map the nine icon names to
 * codes 1 to 9 and back. findSkill matches a triple of codes in slot order to one of the 20
 * SkillRow entries, or returns nullptr. skillPower applies each row's formula with its rounding
 * and 16-bit bounds. The slots and markers of the 18 rows that are not AlwaysKnown back the checks
 * of allLearnableSkillsLearned and unlockLastSkillIfEarned.
 */
#include "character/skill_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/markers.h"

namespace kaldren::character {
namespace {

// Names outside the icon list become code 0.
std::array<int, 3> icons(std::string_view a, std::string_view b, std::string_view c) {
  return {techniqueCode(a), techniqueCode(b), techniqueCode(c)};
}

TEST(SkillTable, TechniqueCodesFollowTheIconOrder) {
  EXPECT_EQ(techniqueCode("剣"), 1);
  EXPECT_EQ(techniqueCode("フェイント"), 5);
  EXPECT_EQ(techniqueCode("土"), 9);
  // A name outside the icon list maps to 0, the same as the empty string. techniqueName gives an
  // empty name for both 0 and 10.
  EXPECT_EQ(techniqueCode("普通攻撃"), 0);
  EXPECT_EQ(techniqueCode(""), 0);
  EXPECT_EQ(techniqueName(6), "火");
  EXPECT_EQ(techniqueName(0), "");
  EXPECT_EQ(techniqueName(10), "");
}

struct TripleCase {
  std::array<std::string_view, 3> slots;
  std::string_view name;
  int cost;
  std::string_view element;
  SkillFollowUp followUp;
};

TEST(SkillTable, EveryTripleFindsItsSkillInSlotOrder) {
  using F = SkillFollowUp;
  // There is one case per table row, in table order, so the i-th case must come back as row number
  // i + 1. The size assertion below makes sure every row is covered.
  const std::vector<TripleCase> cases = {
      {{"フェイント", "盾", "剣"}, "剣技・霞", 3, "無", F::SingleTarget},
      {{"剣", "剣", "剣"}, "みだれ斬り", 10, "無", F::SingleTarget},
      {{"パンチ", "パンチ", "パンチ"}, "みだれ打ち", 7, "体", F::SingleTarget},
      {{"キック", "キック", "キック"}, "みだれ蹴り", 7, "体", F::SingleTarget},
      {{"フェイント", "フェイント", "パンチ"}, "掌技・朔夜", 15, "体", F::SingleTarget},
      {{"フェイント", "フェイント", "キック"}, "蹴技・皐月", 15, "体", F::SingleTarget},
      {{"火", "火", "パンチ"}, "ファイアーボール", 20, "火", F::SingleTarget},
      {{"水", "水", "パンチ"}, "アイスジャベリン", 20, "水", F::SingleTarget},
      {{"風", "風", "パンチ"}, "ウィンドカッター", 20, "風", F::SingleTarget},
      {{"土", "土", "パンチ"}, "ストーンクラッシュ", 20, "土", F::SingleTarget},
      {{"火", "風", "パンチ"}, "精霊の鉄槌", 28, "無", F::SingleTarget},
      {{"水", "火", "剣"}, "インペリアルブレード", 50, "無", F::SingleTarget},
      {{"風", "土", "剣"}, "ミラーヴァルキリー", 65, "無", F::SingleTarget},
      {{"盾", "フェイント", "剣"}, "ドラゴンファング", 77, "無", F::SingleTarget},
      {{"火", "火", "火"}, "フレイムバースト", 60, "火", F::AllMonsters},
      {{"水", "水", "水"}, "アイスレイン", 60, "水", F::AllMonsters},
      {{"風", "風", "風"}, "ドラゴンウィング", 60, "風", F::AllMonsters},
      {{"土", "土", "土"}, "アースシェイク", 60, "土", F::AllMonsters},
      {{"土", "水", "盾"}, "精霊の歌", 15, "無", F::MonsterTurn},
      {{"盾", "盾", "盾"}, "ディメンショングラビティ", 88, "無", F::AllMonsters},
  };
  ASSERT_EQ(cases.size(), skillTable().size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const TripleCase& c = cases[i];
    SCOPED_TRACE(std::string(c.name));
    const SkillRow* row = findSkill(icons(c.slots[0], c.slots[1], c.slots[2]));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->number, static_cast<int>(i) + 1);
    EXPECT_EQ(row->name, c.name);
    EXPECT_EQ(row->cost, c.cost);
    EXPECT_EQ(row->element, c.element);
    EXPECT_EQ(row->followUp, c.followUp);
  }
}

TEST(SkillTable, OrderMattersAndUnknownTriplesMatchNothing) {
  EXPECT_EQ(findSkill(icons("剣", "盾", "フェイント")), nullptr);  // 剣技・霞 reversed
  // Codes that are all valid but form no row still find nothing.
  EXPECT_EQ(findSkill(icons("パンチ", "火", "火")), nullptr);
  EXPECT_EQ(findSkill({0, 0, 0}), nullptr);
}

TEST(SkillTable, LearnedSlotsAndMarkersAreDistinct) {
  std::vector<int> slots, marks;
  for (const SkillRow& row : skillTable()) {
    if (row.learning == SkillLearning::AlwaysKnown)
      continue;
    slots.push_back(row.slot);
    marks.push_back(row.marker);
  }
  // 18 of the 20 rows are learned, so two are AlwaysKnown and take no slot.
  ASSERT_EQ(slots.size(), 18u);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i], LearnedFlurrySlash + static_cast<int>(i));  // 55..72 in table order
    // Markers are compared pairwise, so no two learned skills share one, and each must lie between
    // 1 and 99.
    for (std::size_t j = i + 1; j < slots.size(); ++j)
      EXPECT_NE(marks[i], marks[j]);
    EXPECT_GE(marks[i], 1);
    EXPECT_LE(marks[i], 99);
  }
}

struct PowerCase {
  std::string_view skill;
  std::vector<std::pair<Slot, int>> stats;
  int power;
};

// Only the listed stats are set and the rest keep the default Record's values. 剣技・霞 gives 5 even
// with Strength 999, so its power does not follow that stat.
TEST(SkillTable, PowerFollowsTheFormulaWithItsRounding) {
  const std::vector<PowerCase> cases = {
      {"ファイアーボール", {{Fire, 12}, {Magic, 30}}, 54},
      {"みだれ打ち", {{Focus, 10}, {Strength, 20}, {Insight, 11}}, 9},
      {"ミラーヴァルキリー", {{WeaponAttack, 30}, {Strength, 40}, {Focus, 10}, {Insight, 11}}, 138},
      // Exact halves go to the even neighbour.
      {"掌技・朔夜", {{Strength, 5}}, 2},
      {"掌技・朔夜", {{Strength, 7}}, 4},
      {"蹴技・皐月", {{Agility, 9}}, 4},
      {"精霊の鉄槌", {{WeaponAttack, 10}, {Strength, 5}, {Focus, 1}, {Insight, 1}}, 16},
      {"インペリアルブレード", {{WeaponAttack, 10}, {Strength, 5}, {Focus, 1}}, 23},
      {"ドラゴンファング", {{WeaponAttack, 10}, {Focus, 1}}, 20},
      {"精霊の歌", {{Earth, 7}, {Water, 7}}, 16},  // 16.8 floored
      {"ディメンショングラビティ", {{Fire, 1}, {Water, 2}, {Wind, 3}, {Earth, 4}}, 20},
      {"剣技・霞", {{Strength, 999}}, 5},
      // Bounded to the 16-bit range instead of wrapping.
      {"フレイムバースト", {{Fire, 20000}}, 32767},
      {"アイスレイン", {{Water, -20000}}, -32768},
  };
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(std::string(c.skill));
    Record r;
    for (auto [slot, v] : c.stats)
      r[slot] = v;
    const SkillRow* row = nullptr;
    // Rows are looked up by name rather than through findSkill, so each case names its skill
    // directly.
    for (const SkillRow& candidate : skillTable()) {
      if (candidate.name == c.skill)
        row = &candidate;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(skillPower(*row, r), c.power);
  }
}

TEST(SkillTable, AllLearnableSkillsLearnedUnlocksTheLastOnce) {
  Record r;
  for (const SkillRow& row : skillTable()) {
    if (row.learning == SkillLearning::ByUse)
      r[row.slot] = row.marker;
  }
  // Clearing a single ByUse slot is enough to keep the last skill locked and its unlock slot at 0.
  r[LearnedEarthShake] = 0;
  EXPECT_FALSE(allLearnableSkillsLearned(r));
  EXPECT_FALSE(unlockLastSkillIfEarned(r));
  EXPECT_EQ(r[GravityUnlock], 0);

  r[LearnedEarthShake] = markers::kEarthShake;
  EXPECT_TRUE(allLearnableSkillsLearned(r));
  // The unlock writes GravityUnlock's marker and returns true only on the call that sets it.
  EXPECT_TRUE(unlockLastSkillIfEarned(r));
  EXPECT_EQ(r[GravityUnlock], markers::kGravityUnlock);
  EXPECT_FALSE(unlockLastSkillIfEarned(r));  // already open: nothing changes
}

}  // namespace
}  // namespace kaldren::character
