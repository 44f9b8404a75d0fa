/*
 * Tests the battle rules as pure functions over a BattleState and a character Record: encounter
 * choice and boss overrides, the monster roster, single and all-target hits, the monster turn,
 * escape, and victory with level growth and boss items. Dice come from a Rolls queue that the test
 * fills in the order the rule draws them. Several tests end by checking that the queue is empty,
 * so an added or dropped draw in a rule fails them. encounter() sets a fight up in a fixed order:
 * roster first, then the group's positions, then the per-position stats copied from the roster.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/attack_rules.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/roster.h"
#include "core/markers.h"
#include "support/rolls.h"

namespace kaldren::battle {
namespace {

using kaldren::test_support::Rolls;

// Builds a fight for one encounter group. copyMonsterStats reads the ids that placeGroup wrote,
// and placeGroup reads the roster, so the three calls must run in this order.
BattleState encounter(int group) {
  BattleState state;
  loadMonsterRoster(state);
  placeGroup(state, group);
  copyMonsterStats(state);
  return state;
}

// chooseEncounterGroup takes floor, column, row and a roll from 1 to 10. Rows 0 and 1 of the table
// are floor 1's outer and inner areas, so floors 2 to 6 sit at index equal to the floor. For
// example, floor 4 with roll 9 reads expected[4][8] = 19.
TEST(EncounterChoice, EveryFloorAndRoll) {
  // Groups for rolls 1..10.
  const std::array<std::array<int, 10>, 7> expected = {{
      {5, 5, 5, 5, 5, 6, 6, 6, 6, 6},            // floor 1, outer area
      {1, 1, 1, 2, 2, 2, 3, 3, 4, 4},            // floor 1, inner area
      {8, 12, 12, 10, 10, 9, 11, 12, 13, 13},    // floor 2
      {14, 14, 15, 15, 16, 16, 17, 17, 18, 18},  // floor 3
      {20, 20, 21, 21, 22, 22, 23, 23, 19, 19},  // floor 4
      {24, 28, 28, 26, 26, 25, 27, 28, 29, 29},  // floor 5
      {30, 30, 32, 31, 31, 31, 32, 32, 33, 33},  // floor 6
  }};
  for (int roll = 1; roll <= 10; ++roll) {
    SCOPED_TRACE(roll);
    EXPECT_EQ(chooseEncounterGroup(1, 30, 2, roll), expected[0][roll - 1]);
    // Column 5, row 10 lies in floor 1's inner area and column 30, row 2 in its outer area; the
    // next test pins the border.
    EXPECT_EQ(chooseEncounterGroup(1, 5, 10, roll), expected[1][roll - 1]);
    for (int floor = 2; floor <= 6; ++floor) {
      EXPECT_EQ(chooseEncounterGroup(floor, 5, 10, roll), expected[floor][roll - 1]);
    }
    // Floors outside 1..6 give group 0 for every roll.
    EXPECT_EQ(chooseEncounterGroup(0, 5, 10, roll), 0);
    EXPECT_EQ(chooseEncounterGroup(7, 5, 10, roll), 0);
  }
}

// (20, 5) is the last inner square: one column more, or one row less, falls in the outer area.
TEST(EncounterChoice, FloorOneAreasMeetAtColumn20Row5) {
  EXPECT_EQ(chooseEncounterGroup(1, 20, 5, 1), 1);  // inner
  EXPECT_EQ(chooseEncounterGroup(1, 21, 5, 1), 5);  // outer
  EXPECT_EQ(chooseEncounterGroup(1, 20, 4, 1), 5);  // outer
  // The outer roll 6 meets the birds rather than the canteen's guard.
  EXPECT_EQ(chooseEncounterGroup(1, 21, 5, 6), 6);
  EXPECT_FALSE(isEscapeBarred(chooseEncounterGroup(1, 21, 5, 6)));
}

// Floor 3 with roll 4 gives group 15. Each armed boss value replaces it with that boss's group,
// and each of those groups bars escape. Boss 12 maps to group 0, which bars escape as well.
TEST(EncounterChoice, ArmedBossWinsOverTheFloor) {
  for (auto [boss, group] : {std::pair{12, 0}, {13, 7}, {14, 34}}) {
    EXPECT_EQ(applyBossOverride(chooseEncounterGroup(3, 5, 10, 4), boss), group);
    EXPECT_TRUE(isEscapeBarred(group));
  }
  // Boss values 0 and 11 leave the floor's group as it is.
  EXPECT_EQ(applyBossOverride(15, 0), 15);
  EXPECT_EQ(applyBossOverride(15, 11), 15);
}

// Collects every monster id that any group layout places, counting the empty position too.
TEST(Roster, GroupsPlaceTheirMonstersWithOwnFigures) {
  std::set<int> placed;
  for (const GroupLayout& layout : encounterGroups())
    placed.insert(layout.begin(), layout.end());
  EXPECT_EQ(placed.count(36), 0u);  // 土の悪魔 is never met
  EXPECT_EQ(placed.size(), 49u);    // the other 48 and "nobody"

  // Group 6 fills positions 0 and 2. The empty middle position has no name, 0 HP and is not
  // present.
  BattleState birds = encounter(6);
  EXPECT_EQ(birds.MonsterPresent, (PerPosition16{1, 0, 1}));
  EXPECT_EQ(birds.MonsterName[0], "死の鳥");
  EXPECT_EQ(birds.MonsterName[1], "");
  EXPECT_EQ(birds.MonsterHP, (PerPosition16{90, 0, 90}));

  // The middle position holds a different monster, so per-position stats must follow each id
  // rather than the first one.
  BattleState gate = encounter(8);
  EXPECT_EQ(gate.MonsterId, (PerPosition16{24, 25, 24}));
  EXPECT_EQ(gate.MonsterElement[1], "硬");
  EXPECT_EQ(gate.MonsterDefense[1], 300);

  BattleState last = encounter(34);
  EXPECT_EQ(last.MonsterName[1], "ゾーマ・クライン");
  EXPECT_EQ(last.MonsterAttackName[1], "神剣[闇の殺戮者]");
  EXPECT_EQ(last.MonsterHP[1], 2000);
  EXPECT_EQ(last.RosterTable[49].RosterName, "");
}

// One singleHitDamage call: the die roll, the sword power, a bonus, pending skill power, monster
// defense, monster element, attack element, the overbreak added last, and the expected damage.
struct SingleCase {
  const char* what;
  int roll, sword, bonus, skill, defense;
  const char* monster;
  const char* element;
  int overbreak, damage;
};

// With no weakness, damage is roll + sword + bonus + skill - defense; "plain" gives 4 + 100 + 5 +
// 0 - 90 = 19. On a weakness, sword, bonus and defense drop out and the skill counts double: 20 *
// 2 + 3 = 43. The two 体 rows differ only in monster element and defense (300 against 90), and both
// come to 30. The last row falls below one, takes floor(6 / 3) = 2, and then adds overbreak 7 to
// make 9.
TEST(SingleHit, DamageRules) {
  const SingleCase cases[] = {
      {"plain", 4, 100, 5, 0, 90, "土", "", 0, 19},
      {"pending skill adds its power", 4, 100, 5, 20, 90, "土", "無", 0, 39},
      {"水 on 火 ignores sword and defense", 3, 500, 5, 20, 300, "火", "水", 0, 43},
      {"火 on 水", 3, 500, 5, 20, 300, "水", "火", 0, 43},
      {"風 on 土", 3, 500, 5, 20, 300, "土", "風", 0, 43},
      {"土 on 風", 3, 500, 5, 20, 300, "風", "土", 0, 43},
      {"same element is no weakness", 3, 100, 5, 20, 90, "火", "火", 0, 38},
      {"体 on 硬 adds the spirit bonus", 3, 100, 7, 10, 300, "硬", "体", 0, 30},
      {"体 on others is plain", 3, 100, 7, 10, 90, "土", "体", 0, 30},
      {"overbreak after the rules", 3, 500, 5, 20, 300, "火", "水", 12, 55},
      {"overbreak after the minimum", 6, 1, 0, 0, 300, "硬", "", 7, 9},
  };
  for (const SingleCase& c : cases) {
    EXPECT_EQ(singleHitDamage(c.roll, c.sword, c.bonus, c.skill, c.defense, c.monster, c.element,
                              c.overbreak),
              c.damage)
        << c.what;
  }
}

TEST(SingleHit, BelowOneGivesAThirdOfTheRoll) {
  // floor(roll / 3) for rolls 1 to 6.
  const int third[] = {0, 0, 1, 1, 1, 2};
  for (int roll = 1; roll <= 6; ++roll) {
    // 岩に潜む悪魔 (defense 300) against sword + bonus 294.
    EXPECT_EQ(singleHitDamage(roll, 290, 4, 0, 300, "硬", "", 0), third[roll - 1]) << roll;
  }
}

TEST(SingleHit, ClampsAt16Bits) {
  // Sums past the 16-bit range stop at 32767. This holds for a huge sword and also when overbreak
  // pushes the total over.
  EXPECT_EQ(singleHitDamage(6, 2000000000, 0, 0, 0, "土", "", 0), 32767);
  EXPECT_EQ(singleHitDamage(6, 30000, 0, 0, 0, "土", "", 30000), 32767);
  // hitOne writes the monster's new HP through the same 16-bit clamp, so -32000 minus a
  // 30000-point blow stops at -32768.
  BattleState state = encounter(5);
  state.MonsterHP[1] = -32000;
  Record record;
  record[SwordPower] = 30000;
  Rolls rolls;
  rolls.one(6, 6);
  hitOne(state, record, 1, rolls.random());
  EXPECT_EQ(state.MonsterHP[1], -32768);
}

// A matched skill of element 土 hits the 風 bird's weakness: 40 * 2 + roll 5 + overbreak 10 = 95
// against 90 HP.
TEST(SingleHit, KillBooksRewardsAndSpendsTheSkill) {
  BattleState state = encounter(6);  // two 死の鳥, 90 HP, 50 EXP, 18 gold each
  state.SkillPower = 40;
  state.SkillMatched = 1;
  state.SkillElement = "土";  // weakness of 風
  state.Overbreak = 10;
  Record record;
  Rolls rolls;
  rolls.one(5, 6);
  SingleHit hit = hitOne(state, record, 0, rolls.random());
  EXPECT_EQ(hit.damage, 95);  // 40 * 2 + 5 + 10
  EXPECT_TRUE(hit.killed);
  EXPECT_EQ(state.MonsterHP[0], -5);
  // The killed position leaves at once, and its EXP and gold are booked. The pending skill is
  // spent whether or not the blow kills.
  EXPECT_EQ(state.MonsterPresent, (PerPosition16{0, 0, 1}));
  EXPECT_EQ(state.ExpGained, 50);
  EXPECT_EQ(state.GoldGained, 18);
  EXPECT_EQ(state.SkillPower, 0);
  EXPECT_EQ(state.SkillMatched, 0);
  EXPECT_EQ(state.SkillElement, "");
  EXPECT_EQ(state.Overbreak, 0);  // a monster is left

  // A high overbreak makes the roll-1 hit on the second bird lethal. Because it ends the fight,
  // overbreak is not reset, and the EXP total doubles to 100.
  state.Overbreak = 100;
  rolls.one(1, 6);
  hitOne(state, record, 2, rolls.random());
  EXPECT_FALSE(state.anyPresent());
  EXPECT_EQ(state.Overbreak, 100);  // the finishing blow leaves it
  EXPECT_EQ(state.ExpGained, 100);
}

// hitAll draws one die per living monster in position order and uses Magic in place of the sword.
// Defense is not subtracted, and a weakness multiplies the sum by 2.5 and floors it.
TEST(AllHit, HitsEveryLivingMonsterAndKeepsThePendingSkill) {
  BattleState state = encounter(9);  // 下級悪魔 (水, 80 HP) . 魔女 (火, 250 HP)
  state.SkillPower = 30;
  state.SkillElement = "火";
  state.Overbreak = 9;
  Record record;
  record[Magic] = 25;
  Rolls rolls;
  // Group 9 leaves position 1 empty, so only two dice are queued, for positions 0 and 2.
  rolls.one(2, 6).one(6, 6);
  AllHit hits = hitAll(state, record, rolls.random());
  EXPECT_EQ(hits.damage[0], 142);  // floor((25 + 2 + 30) * 2.5): 火 finds 水's weakness
  EXPECT_EQ(hits.damage[2], 61);   // 25 + 6 + 30, no defense
  EXPECT_FALSE(hits.hit[1]);
  EXPECT_EQ(hits.line[0], 0);
  EXPECT_EQ(hits.line[2], 1);  // the second living monster writes the second line
  EXPECT_EQ(state.MonsterKilled, (PerPosition16{1, 0, 0}));
  EXPECT_EQ(state.MonsterPresent, (PerPosition16{0, 0, 1}));
  // 250 - 61 = 189. Only the demon died, so the 120 EXP is its own.
  EXPECT_EQ(state.MonsterHP[2], 189);
  EXPECT_EQ(state.ExpGained, 120);
  EXPECT_EQ(state.SkillPower, 30);
  EXPECT_EQ(state.SkillElement, "火");
  EXPECT_EQ(state.Overbreak, 9);
}

// Each villager takes 9 + 1 = 10 and dies; the middle one, raised to 100 HP, keeps 90.
TEST(AllHit, KilledMonstersLeaveOnlyAfterEveryBlow) {
  BattleState state = encounter(1);  // three villagers of 10 HP
  state.MonsterHP[1] = 100;
  Record record;
  record[Magic] = 9;
  Rolls rolls;
  rolls.one(1, 6).one(1, 6).one(1, 6);
  AllHit hits = hitAll(state, record, rolls.random());
  EXPECT_EQ(hits.line, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(state.MonsterPresent, (PerPosition16{0, 1, 0}));
}

// monsterDamage is the attack plus the roll minus the last two arguments: 100 + 3 - 10 - 40 = 53.
TEST(MonsterTurn, DamageTakesTheDefenseAndNeverFallsBelowTheRoll) {
  EXPECT_EQ(monsterDamage(100, 3, 10, 40), 53);
  // 10 + roll - 100 is negative for each roll, so the roll itself is the damage.
  for (int roll = 0; roll <= 5; ++roll)
    EXPECT_EQ(monsterDamage(10, roll, 20, 80), roll);
  // Subtracting two large negatives overflows int; the result stops at the 16-bit top.
  EXPECT_EQ(monsterDamage(10, 0, -2000000000, -2000000000), 32767);
}

// For each present monster the turn draws a damage roll (0..5) and then a second d6; here 1 dodges
// and 3 does not. Damage uses the monster's attack against ShieldPower and BonusDefense: 135 + 5 -
// 135 = 5 and 170 + 2 - 135 = 37.
TEST(MonsterTurn, DodgeLethalAndLines) {
  BattleState state = encounter(11);  // 火の悪魔 (135) . 魔槍 (170)
  state.SkillMatched = 1;
  Record record;
  record[HP] = 12;
  record[ShieldPower] = 100;
  record[BonusDefense] = 35;
  Rolls rolls;
  // Position 1 is empty in group 11, so two draws per attacker cover positions 0 and 2.
  rolls.zero(5, 6).one(1, 6).zero(2, 6).one(3, 6);
  auto attacks = monsterTurn(state, record, rolls.random());
  EXPECT_TRUE(attacks[0].dodged);  // 5 damage dodged
  EXPECT_EQ(attacks[0].damage, 5);
  EXPECT_FALSE(attacks[1].attacked);
  EXPECT_FALSE(attacks[2].dodged);
  EXPECT_EQ(attacks[2].damage, 37);
  EXPECT_EQ(attacks[2].line, 1);
  EXPECT_EQ(record[HP], 0);  // 12 - 37, floored
  // The monster turn clears a matched skill.
  EXPECT_EQ(state.SkillMatched, 0);

  // A dodge keeps HP even against a lethal blow.
  record[HP] = 1;
  // 170 + 0 - 135 = 35 would kill at 1 HP, but the second die is 1 both times, so both blows are
  // dodged.
  rolls.zero(0, 6).one(1, 6).zero(0, 6).one(1, 6);
  monsterTurn(state, record, rolls.random());
  EXPECT_EQ(record[HP], 1);
  EXPECT_EQ(rolls.left(), 0u);
}

// The escape die shrinks by two sides for every ten points of agility, from 10 sides below 20 down
// to 2 from 50 up. Negative agility stays at 10.
TEST(Escape, BandsByAgility) {
  const std::pair<int, int> bands[] = {{-5, 10}, {19, 10}, {20, 8}, {29, 8}, {30, 6},
                                       {39, 6},  {40, 4},  {49, 4}, {50, 2}, {500, 2}};
  for (auto [s, sides] : bands)
    EXPECT_EQ(escapeDieSides(s), sides) << s;
}

// escapeRoll sums the EXP over every position. At 100 or less it returns 1 whatever the die shows;
// above that it returns the die.
TEST(Escape, WeakEncountersAlwaysLetGo) {
  Record record;
  record[Agility] = 10;
  record[BonusAgility] = 15;  // s = 25: one chance in eight
  Rolls rolls;
  BattleState villagers = encounter(1);  // EXP 3
  rolls.one(8, 8);
  EXPECT_EQ(escapeRoll(villagers, record, rolls.random()), 1);

  BattleState wolf = encounter(5);  // EXP 90
  wolf.MonsterExp[0] = 11;          // 101 in all: no longer weak
  rolls.one(8, 8);
  EXPECT_EQ(escapeRoll(wolf, record, rolls.random()), 8);
  rolls.one(1, 8);
  EXPECT_EQ(escapeRoll(wolf, record, rolls.random()), 1);

  // Dead monsters still count.
  BattleState birds = encounter(6);
  birds.MonsterPresent = {0, 0, 0};
  rolls.one(8, 8);
  EXPECT_EQ(escapeRoll(birds, record, rolls.random()), 1);  // 100 EXP
}

// A level-5 record 10 EXP short of the next level, with every stat that growth and the derived
// figures read.
Record levelFive() {
  Record r;
  r[Level] = 5;
  r[Exp] = 150;
  r[ExpNext] = 160;
  r[Gold] = 40;
  r[Strength] = 20;
  r[Intellect] = 10;
  r[Agility] = 12;
  r[Vitality] = 15;
  r[Magic] = 8;
  r[Insight] = 9;
  r[Spirit] = 7;
  r[Focus] = 10;
  r[Charm] = 5;
  r[WeaponAttack] = 6;
  return r;
}

// Queues one level-up's dice: nine 9-sided draws, then four 3-sided draws, all with the same face.
void queueGrowth(Rolls& rolls, int attributeRoll, int elementRoll) {
  for (int i = 0; i < 9; ++i)
    rolls.one(attributeRoll, 9);
  for (int i = 0; i < 4; ++i)
    rolls.one(elementRoll, 3);
}

// 150 + 300 = 450 passes ExpNext 160, but the level rises by one only, and ExpNext becomes
// expNextForLevel(6) = 250. An attribute draw of 1 adds 1 to Strength. Element draws of 3 raise
// Fire from 0 to 2.
TEST(Victory, OneLevelAtMostPerVictory) {
  Record r = levelFive();
  BattleState state;
  state.ExpGained = 300;
  state.GoldGained = 25;
  Rolls rolls;
  queueGrowth(rolls, 1, 3);
  Victory v = claimVictory(state, r, rolls.random());
  EXPECT_TRUE(v.leveledUp);
  EXPECT_EQ(r[Exp], 450);
  EXPECT_EQ(r[Level], 6);
  EXPECT_EQ(r[ExpNext], 250);
  EXPECT_EQ(r[Gold], 65);
  EXPECT_EQ(r[Strength], 21);
  EXPECT_EQ(r[Fire], 2);
  // The new maxima, with HP and MP filled up.
  EXPECT_EQ(r[MaxHP], 16 * 2 + 8);
  EXPECT_EQ(r[MaxMP], 9 * 2 + 11);
  EXPECT_EQ(r[HP], r[MaxHP]);
  EXPECT_EQ(r[MP], r[MaxMP]);
  // Focus 11, Insight 10: thirds 3.67 and 3.33; nearest of 3.67 + 27 + 3.33 = 34.
  EXPECT_EQ(r[SwordPower], 34);
  // Strength 21 and WeaponAttack 6 give the 27 in the sword line. Shield is Vitality 16 / 2 +
  // Strength 21 / 2 plus the same thirds.
  EXPECT_EQ(r[ShieldPower], 26);  // 8 + 10.5 + 3.67 + 3.33 = 25.5, to the even 26
  EXPECT_EQ(r[PunchPower], 28);
  EXPECT_EQ(r[KickPower], 20);

  // The next victory raises the level again even without EXP.
  state.ExpGained = 0;
  queueGrowth(rolls, 9, 1);
  EXPECT_TRUE(claimVictory(state, r, rolls.random()).leveledUp);
  EXPECT_EQ(r[Level], 7);
  EXPECT_EQ(r[ExpNext], 400);
  EXPECT_EQ(r[Strength], 30);
  EXPECT_EQ(r[Fire], 2);
  EXPECT_EQ(rolls.left(), 0u);
}

// At level 53 no growth dice are drawn and EXP stays put, while gold is still added: 40 + 100 =
// 140.
TEST(Victory, TopLevelTakesGoldButNoExp) {
  Record r = levelFive();
  r[Level] = 53;
  r[Exp] = 900000;
  r[ExpNext] = 850000;
  BattleState state;
  state.ExpGained = 500;
  state.GoldGained = 100;
  Rolls rolls;
  Victory v = claimVictory(state, r, rolls.random());
  EXPECT_TRUE(v.atTopLevel);
  EXPECT_FALSE(v.leveledUp);
  EXPECT_EQ(r[Exp], 900000);
  EXPECT_EQ(r[Gold], 140);
  EXPECT_EQ(r[Level], 53);
  // Sample points of the EXP table: level 2 needs 20, level 41 needs 250000 and level 53 needs
  // 850000.
  EXPECT_EQ(expNextForLevel(53), 850000);
  EXPECT_EQ(expNextForLevel(2), 20);
  EXPECT_EQ(expNextForLevel(41), 250000);
}

// Each armed boss pays out its item into its own slot as that item's marker, and BossBattle is
// cleared. ExpNext 1000 keeps the victory from levelling, so no dice are needed.
TEST(Victory, BossItems) {
  struct Case {
    int boss;
    BossItem item;
    Slot slot;
    int marker;
  };
  const Case cases[] = {
      {kBossCanteenGuard, BossItem::MealTicket, MealTicket, markers::kMealTicket},
      {kBossLich, BossItem::SupremeArtifact, SupremeArtifact, markers::kSupremeArtifact},
      {kBossZoma, BossItem::DivineSword, DivineSword, markers::kDivineSword},
  };
  for (const Case& c : cases) {
    Record r = levelFive();
    r[ExpNext] = 1000;
    r[MaxHP] = 37;
    r[BossBattle] = c.boss;
    BattleState state;
    Rolls rolls;
    EXPECT_EQ(claimVictory(state, r, rolls.random()).item, c.item);
    EXPECT_EQ(r[c.slot], c.marker);
    EXPECT_EQ(r[BossBattle], 0);
    // The lich also raises Vitality by 5 and Magic and Spirit by 10 each.
    if (c.boss == kBossLich) {
      EXPECT_EQ(r[Vitality], 20);
      EXPECT_EQ(r[Magic], 18);
      EXPECT_EQ(r[Spirit], 17);
      EXPECT_EQ(r[MaxHP], 37);  // until the next level-up
    }
  }
}

}  // namespace
}  // namespace kaldren::battle
