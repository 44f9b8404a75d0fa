/*
 * Tests charging overbreak and MP, and persuading a monster to give up its spirit body. charge
 * draws a d6 for the overbreak raise and then a d10 for MP recovery. persuade draws one d19 and
 * either replaces the character's whole spirit record or leaves the record untouched.
 * persuasionTargetAt builds the target from the fight's position together with its roster row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/charge.h"
#include "battle/persuasion.h"
#include "support/rolls.h"

namespace kaldren::battle {
namespace {

using kaldren::test_support::Rolls;

// The raise is floor((Focus + Spirit) / 5) + d6 + BonusSpirit: floor(21 / 5) + 4 = 8. The d10 then
// restores 7 MP.
TEST(Charge, RaisesOverbreakByGainRollAndBonus) {
  Record r;
  r[Focus] = 12;
  r[Spirit] = 9;
  r[MP] = 10;
  r[MaxMP] = 40;
  std::int16_t overbreak = 0;
  Rolls rolls;
  rolls.one(4, 6).one(7, 10);
  ChargeResult c = charge(r, overbreak, rolls.random(), "アレン");
  EXPECT_EQ(c.raise, 8);  // floor(21 / 5) + 4
  EXPECT_EQ(overbreak, 8);
  EXPECT_EQ(c.message1, "アレンのオーバーブレイクは、8上昇した");
  EXPECT_EQ(c.mpRoll, 7);
  EXPECT_EQ(r[MP], 17);
  EXPECT_EQ(c.message2, "アレンのＭＰは7回復した");

  // A second charge adds on, with the spirit body's bonus.
  r[BonusSpirit] = 10;
  rolls.one(1, 6).one(1, 10);
  c = charge(r, overbreak, rolls.random(), "アレン");
  EXPECT_EQ(c.raise, 15);
  EXPECT_EQ(overbreak, 23);
  EXPECT_EQ(rolls.left(), 0u);
}

// MP is capped at MaxMP, but message2 reports the full roll rather than the amount gained.
TEST(Charge, MpStopsAtMaxButTheMessageTellsTheRoll) {
  Record r;
  r[MP] = 40;
  r[MaxMP] = 40;
  std::int16_t overbreak = 0;
  Rolls rolls;
  rolls.one(6, 6).one(10, 10);
  ChargeResult c = charge(r, overbreak, rolls.random(), "アレン");
  EXPECT_EQ(r[MP], 40);
  EXPECT_EQ(c.message2, "アレンのＭＰは10回復した");
}

// The raise itself is not clamped (0 + 1 + 30000 = 30001); only the stored overbreak stops at
// 32767.
TEST(Charge, OverbreakStopsAtTheTopOf16Bits) {
  Record r;
  r[BonusSpirit] = 30000;
  std::int16_t overbreak = 30000;
  Rolls rolls;
  rolls.one(1, 6).one(1, 10);
  ChargeResult c = charge(r, overbreak, rolls.random(), "アレン");
  EXPECT_EQ(overbreak, 32767);
  EXPECT_EQ(c.raise, 30001);
}

// The fields are monster number, name, persuade value, then bonuses for attack, defense, agility,
// spirit and charm.
PersuasionTarget villager() {
  return {2, "混乱した村人", 1, {1, 0, 0, 0, 0}};
}
PersuasionTarget succubus() {
  return {15, "サッキュバス", 100, {5, 5, 15, 10, 20}};
}

struct ScoreCase {
  PersuasionTarget target;
  int charm;
  int bonusCharm;
  int roll;
  int score;
  PersuasionOutcome outcome;
};

// The number comes from MonsterId, and name and persuade value come from the fight's own
// per-position fields. Only the bonuses are read from the roster row of that number.
TEST(Persuasion, TheTargetComesFromTheMonsterAtThePositionAndItsRosterRow) {
  BattleState state;
  loadMonsterRoster(state);
  state.MonsterId[1] = 15;  // サッキュバス: bonuses 5 / 5 / 15 / 10 / 20
  state.MonsterName[1] = "見張り";
  state.MonsterPersuade[1] = 7;
  const PersuasionTarget target = persuasionTargetAt(state, 1);
  EXPECT_EQ(target.monsterNumber, 15);
  EXPECT_EQ(target.name, "見張り");    // the fight's own name, not the roster's
  EXPECT_EQ(target.persuadeValue, 7);  // the fight's own value
  EXPECT_EQ(target.bonuses.attack, 5);
  EXPECT_EQ(target.bonuses.defense, 5);
  EXPECT_EQ(target.bonuses.agility, 15);
  EXPECT_EQ(target.bonuses.spirit, 10);
  EXPECT_EQ(target.bonuses.charm, 20);

  // An id past the roster gives zero bonuses instead of reading a row.
  state.MonsterId[2] = kMonsterCount + 1;  // off the roster (a damaged fight): no bonuses
  const PersuasionTarget stray = persuasionTargetAt(state, 2);
  EXPECT_EQ(stray.bonuses.attack + stray.bonuses.defense + stray.bonuses.agility +
                stray.bonuses.spirit + stray.bonuses.charm,
            0);
}

// The score is Charm + BonusCharm + d19 - persuade value, and 11 or more absorbs. For example, 72
// + 20 + 19 - 100 = 11. The last target is refused despite a score of 1018, so refusal does not
// depend on the score.
TEST(Persuasion, ScoreMustReachEleven) {
  using O = PersuasionOutcome;
  const std::vector<ScoreCase> cases = {
      {villager(), 10, 0, 1, 10, O::Failed},
      {villager(), 10, 0, 2, 11, O::Absorbed},
      {villager(), 10, 0, 19, 28, O::Absorbed},
      {succubus(), 91, 0, 19, 10, O::Failed},
      {succubus(), 72, 20, 19, 11, O::Absorbed},  // the spirit's charm counts like Charm
      {succubus(), 92, 0, 19, 11, O::Absorbed},
      {{1, "食堂の番人", 0, {}}, 999, 0, 19, 1018, O::Refused},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.target.name << " charm " << c.charm << " roll " << c.roll);
    Record r;
    r[Charm] = c.charm;
    r[BonusCharm] = c.bonusCharm;
    Rolls rolls;
    rolls.one(c.roll, 19);
    PersuasionResult p = persuade(r, c.target, rolls.random(), "アレン");
    EXPECT_EQ(p.roll, c.roll);
    EXPECT_EQ(p.score, c.score);
    EXPECT_EQ(p.outcome, c.outcome);
  }
}

// The first d19 fails against the villager (10 + 1 - 1 = 10). The lich, number 14, is refused.
TEST(Persuasion, FailureAndRefusalKeepTheOldSpirit) {
  Record r;
  r[Charm] = 10;
  r[SpiritBody] = 10;
  r[SpiritPlace] = 4;
  r[BonusAttack] = 7;
  const Record before = r;
  Rolls rolls;
  rolls.one(1, 19).one(19, 19);
  PersuasionResult failed = persuade(r, villager(), rolls.random(), "アレン");
  EXPECT_EQ(failed.message1, "混乱した村人は説得されなかった・・・");
  EXPECT_EQ(failed.message2, "");
  PersuasionResult refused = persuade(r, {14, "リッチ", 0, {}}, rolls.random(), "アレン");
  EXPECT_EQ(refused.message1, "リッチは説得できません！");
  EXPECT_EQ(r.CharacterData, before.CharacterData);
}

// On success every bonus is overwritten with the target's, temple gains included. SpiritBody takes
// the monster number 15.
TEST(Persuasion, SuccessReplacesTheWholeSpiritRecord) {
  Record r;
  r[Charm] = 200;
  r[SpiritBody] = 10;
  r[SpiritPlace] = 4;
  r[BonusAttack] = 7;
  r[BonusDefense] = 8;  // temple gains go too
  r[BonusAgility] = 9;
  r[BonusSpirit] = 10;
  r[BonusCharm] = 11;
  Rolls rolls;
  rolls.one(5, 19);
  PersuasionResult p = persuade(r, succubus(), rolls.random(), "アレン");
  ASSERT_EQ(p.outcome, PersuasionOutcome::Absorbed);
  EXPECT_EQ(p.message1, "アレンは今までの精神体を解放し、");
  EXPECT_EQ(p.message2, "サッキュバスの精神体をとりこんだ");
  EXPECT_EQ(r[SpiritBody], 15);
  EXPECT_EQ(r[SpiritPlace], 5);
  EXPECT_EQ(r[BonusAttack], 5);
  EXPECT_EQ(r[BonusDefense], 5);
  EXPECT_EQ(r[BonusAgility], 15);
  EXPECT_EQ(r[BonusSpirit], 10);
  EXPECT_EQ(r[BonusCharm], 20);

  // ReleaseSpirit zeroes the body and the five bonuses but keeps SpiritPlace.
  r[SpiritPlace] = 3;
  ReleaseSpirit(r);
  for (Slot s : {SpiritBody, BonusAttack, BonusDefense, BonusAgility, BonusSpirit, BonusCharm}) {
    EXPECT_EQ(r[s], 0);
  }
  EXPECT_EQ(r[SpiritPlace], 3);
}

}  // namespace
}  // namespace kaldren::battle
