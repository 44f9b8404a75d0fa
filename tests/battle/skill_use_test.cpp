/*
 * Tests activateSkill, which matches three technique icons against the skill table. When the MP
 * covers the cost, it spends the MP, fills in power, element and the two messages, and may record
 * a first-use marker or heal. A skipped activation returns a null row and leaves the record
 * unchanged. The tests pin each skill's MP cost by spending the record down to exactly zero.
 */
#include "battle/skill_use.h"

#include <gtest/gtest.h>

#include "core/markers.h"

namespace kaldren::battle {

using character::SkillFollowUp;

using character::techniqueCode;
namespace {

// Turns three icon names into the codes activateSkill matches on.
std::array<int, 3> icons(std::string_view a, std::string_view b, std::string_view c) {
  return {techniqueCode(a), techniqueCode(b), techniqueCode(c)};
}

// MP 500 covers any cost here. HP 50 of 100 leaves room to heal.
Record fighter(int mp = 500) {
  Record r;
  r[MP] = mp;
  r[HP] = 50;
  r[MaxHP] = 100;
  return r;
}

// 霞 costs 3 MP, so 3 fires it and leaves 0, while 2 skips it.
TEST(SkillActivation, MpEqualToTheCostFiresAndOneLessDoesNot) {
  Record r = fighter(3);
  SkillActivation fired = activateSkill(r, icons("フェイント", "盾", "剣"), "アレン");
  ASSERT_NE(fired.row, nullptr);
  EXPECT_EQ(r[MP], 0);
  EXPECT_EQ(fired.power, 5);
  EXPECT_EQ(fired.element, "無");
  EXPECT_EQ(fired.message1, "アレンは、剣技・霞を放った！");
  EXPECT_EQ(fired.message2, "");

  r = fighter(2);
  const Record before = r;
  SkillActivation none = activateSkill(r, icons("フェイント", "盾", "剣"), "アレン");
  EXPECT_EQ(none.row, nullptr);
  EXPECT_EQ(r.CharacterData, before.CharacterData);
  EXPECT_EQ(nothingHappenedMessage("アレン"), "アレンは何もできなかった。");
}

// The same icons in another order match no skill, so order counts.
TEST(SkillActivation, NoMatchLeavesTheRecordAlone) {
  Record r = fighter();
  const Record before = r;
  EXPECT_EQ(activateSkill(r, icons("剣", "盾", "フェイント"), "アレン").row, nullptr);
  EXPECT_EQ(r.CharacterData, before.CharacterData);
}

// Only the exact unlock marker enables the skill. Zero and marker + 1 both skip it, keeping the 88
// MP and the unlock slot.
TEST(SkillActivation, GravityNeedsItsUnlockMarker) {
  for (int unlock : {0, markers::kGravityUnlock + 1, markers::kGravityUnlock}) {
    SCOPED_TRACE(unlock);
    Record r = fighter(88);
    r[GravityUnlock] = unlock;
    r[Fire] = 5;
    SkillActivation a = activateSkill(r, icons("盾", "盾", "盾"), "アレン");
    if (unlock == markers::kGravityUnlock) {
      ASSERT_NE(a.row, nullptr);
      EXPECT_EQ(r[MP], 0);
      EXPECT_EQ(a.power, 10);
      EXPECT_FALSE(a.learnedNow);
      EXPECT_EQ(a.message1, "アレンは、ディメンショングラビティを放った！");
      EXPECT_EQ(r[GravityUnlock], markers::kGravityUnlock);
    } else {
      EXPECT_EQ(a.row, nullptr);
      EXPECT_EQ(r[MP], 88);
      EXPECT_EQ(r[GravityUnlock], unlock);
    }
  }
}

// Any value other than the marker counts as unlearned. The first use writes the marker, fires at
// full power and costs the same 10 MP as later uses.
TEST(SkillActivation, FirstUseLearnsAndLaterUsesOnlyFire) {
  Record r = fighter(30);
  r[LearnedFlurrySlash] = 1;  // not its marker: counts as not learned
  SkillActivation first = activateSkill(r, icons("剣", "剣", "剣"), "アレン");
  ASSERT_NE(first.row, nullptr);
  EXPECT_TRUE(first.learnedNow);
  EXPECT_EQ(first.power, 10);  // full power on the very first use
  EXPECT_EQ(r[LearnedFlurrySlash], markers::kFlurrySlash);
  EXPECT_EQ(first.message1, "アレンは、みだれ斬りを会得した。");
  EXPECT_EQ(first.message2, "アレンは、みだれ斬りを試してみた！");
  EXPECT_EQ(r[MP], 20);

  SkillActivation later = activateSkill(r, icons("剣", "剣", "剣"), "アレン");
  ASSERT_NE(later.row, nullptr);
  EXPECT_FALSE(later.learnedNow);
  EXPECT_EQ(later.message1, "アレンは、みだれ斬りを放った！");
  EXPECT_EQ(later.message2, "");
  EXPECT_EQ(r[MP], 10);
}

// The heal is floor((Earth + Water) * 1.2) = 24, but HP stops at MaxHP, 100. message2 reports the
// full 24, and the cost is 15 MP.
TEST(SkillActivation, SpiritSongHealsUpToMaxHpAndTellsTheFullAmount) {
  Record r = fighter(15);
  r[HP] = 95;
  r[Earth] = 10;
  r[Water] = 10;  // floor(20 * 1.2) = 24
  SkillActivation a = activateSkill(r, icons("土", "水", "盾"), "アレン");
  ASSERT_NE(a.row, nullptr);
  EXPECT_EQ(a.row->followUp, SkillFollowUp::MonsterTurn);
  EXPECT_EQ(a.power, 24);
  EXPECT_EQ(r[HP], 100);
  EXPECT_EQ(a.message1, "アレンは、精霊の歌を放った！");
  EXPECT_EQ(a.message2, "アレンは、ＨＰが24回復した。");
  EXPECT_EQ(r[MP], 0);
}

}  // namespace
}  // namespace kaldren::battle
