/*
 * Turns rolls, record slots and battle state into damage for the character's single and all-target
 * hits and for the monsters' turn, and draws the escape roll. The damage functions take plain
 * numbers only; hitOne, hitAll, monsterTurn and escapeRoll draw from Random, write each draw into
 * state.Roll, and apply the result to monster HP, the character's HP slot and the gained EXP and
 * gold.
 */
#include "battle/attack_rules.h"

#include <cmath>

#include "core/numbers.h"
#include "core/random.h"

namespace kaldren::battle {

bool isWeakness(std::string_view monsterElement, std::string_view attackElement) {
  return (monsterElement == "火" && attackElement == "水") ||
         (monsterElement == "水" && attackElement == "火") ||
         (monsterElement == "土" && attackElement == "風") ||
         (monsterElement == "風" && attackElement == "土");
}

int singleHitDamage(int roll, long long swordPower, long long bonusAttack, int skillPower,
                    int monsterDefense, std::string_view monsterElement,
                    std::string_view skillElement, int overbreak) {
  // The plain case. Worked: roll 4, sword 10, bonus 2, skill 0 and defense 20 give -4, so the
  // floor below applies and yields 4/3 = 1 before the overbreak.
  long long damage = roll + swordPower + bonusAttack + skillPower - monsterDefense;
  // A weakness ignores the sword and the defense: the skill alone, doubled.
  if (isWeakness(monsterElement, skillElement))
    damage = 2LL * skillPower + roll;
  // The isWeakness pairs never name this monster element, so this rule and the weakness rule never
  // both match.
  if (monsterElement == "硬" && skillElement == "体") {
    damage = 2LL * skillPower + roll + bonusAttack;
  }
  // Integer division: rolls 1 and 2 give 0 damage, 3 to 5 give 1, and 6 gives 2. The overbreak is
  // added after this floor.
  if (damage < 1)
    damage = roll / 3;
  return clamp16(damage + overbreak);
}

int allHitDamage(int roll, long long magic, int skillPower, std::string_view monsterElement,
                 std::string_view skillElement) {
  const long long sum = magic + roll + skillPower;
  if (isWeakness(monsterElement, skillElement)) {
    // Worked: magic 3, roll 2 and skill 2 sum to 7; times 2.5 that is 17.5, floored to 17.
    return clamp16(static_cast<long long>(std::floor(static_cast<double>(sum) * 2.5)));
  }
  return clamp16(sum);
}

SingleHit hitOne(BattleState& state, const Record& record, int p, Random& random) {
  SingleHit hit;
  state.Roll = static_cast<std::int16_t>(rollInt(random, 6));
  // The damage is computed before SkillPower is zeroed, so the pending skill counts in this hit
  // only.
  hit.damage = singleHitDamage(state.Roll, record[SwordPower], record[BonusAttack],
                               state.SkillPower, state.MonsterDefense[p], state.MonsterElement[p],
                               state.SkillElement, state.Overbreak);
  state.MonsterHP[p] = clamp16(static_cast<long long>(state.MonsterHP[p]) - hit.damage);
  state.SkillPower = 0;
  state.SkillMatched = 0;
  if (state.MonsterHP[p] < 1) {
    hit.killed = true;
    state.MonsterPresent[p] = 0;
    state.ExpGained = clamp16(static_cast<long long>(state.ExpGained) + state.MonsterExp[p]);
    state.GoldGained = clamp16(static_cast<long long>(state.GoldGained) + state.MonsterGold[p]);
  }
  state.SkillElement.clear();
  // Deliberate: the charge is spent only when the fight goes on; a finishing blow leaves it.
  if (state.anyPresent())
    state.Overbreak = 0;
  return hit;
}

AllHit hitAll(BattleState& state, const Record& record, Random& random) {
  // Deliberate: the pending skill and the overbreak are not spent here; they still apply to
  // the next single-target hit.
  AllHit result;
  for (int p = 0; p < kPositions; ++p) {
    if (state.MonsterPresent[p] != 1)
      continue;
    // Each living monster gets its own roll; state.Roll ends up holding the last one drawn.
    state.Roll = static_cast<std::int16_t>(rollInt(random, 6));
    const int damage = allHitDamage(state.Roll, record[Magic], state.SkillPower,
                                    state.MonsterElement[p], state.SkillElement);
    result.hit[p] = true;
    result.damage[p] = damage;
    result.line[p] = state.lineOf(p);
    state.MonsterHP[p] = clamp16(static_cast<long long>(state.MonsterHP[p]) - damage);
    if (state.MonsterHP[p] < 1) {
      state.MonsterKilled[p] = 1;
      state.ExpGained = clamp16(static_cast<long long>(state.ExpGained) + state.MonsterExp[p]);
      state.GoldGained = clamp16(static_cast<long long>(state.GoldGained) + state.MonsterGold[p]);
    }
  }
  // The dead leave only after every blow has landed, so the message lines stay in order.
  for (int p = 0; p < kPositions; ++p) {
    if (state.MonsterKilled[p] == 1)
      state.MonsterPresent[p] = 0;
  }
  return result;
}

int monsterDamage(int monsterAttack, int roll, long long bonusDefense, long long shieldPower) {
  long long damage = (static_cast<long long>(monsterAttack) + roll) - (bonusDefense + shieldPower);
  // A well-armoured character still takes the roll.
  if (damage < 1)
    damage = roll;
  return clamp16(damage);
}

std::array<MonsterAttack, kPositions> monsterTurn(BattleState& state, Record& record,
                                                  Random& random) {
  std::array<MonsterAttack, kPositions> attacks{};
  state.SkillMatched = 0;
  for (int p = 0; p < kPositions; ++p) {
    if (state.MonsterPresent[p] != 1)
      continue;
    MonsterAttack& attack = attacks[p];
    // The generator is reseeded before each monster's two draws: the first (0..5) sets the damage,
    // and the second (1..6) decides the dodge, which happens on 1 only.
    random.reseedFromClock();
    state.Roll = static_cast<std::int16_t>(rollFromZero(random, 6));
    attack.attacked = true;
    attack.damage = monsterDamage(state.MonsterAttack[p], state.Roll, record[BonusDefense],
                                  record[ShieldPower]);
    state.Roll = static_cast<std::int16_t>(rollInt(random, 6));
    attack.line = state.lineOf(p);
    attack.dodged = state.Roll == 1;
    if (!attack.dodged)
      addToSlot(record, HP, -static_cast<long long>(attack.damage));
  }
  // HP is floored once, after all blows, so it may pass below zero in between but is stored as 0
  // or more.
  if (record[HP] < 1)
    record[HP] = 0;
  return attacks;
}

// Worked: s = 35 falls in the 30..39 band, which gives a six-sided die and a 1-in-6 escape; 50 or
// more gives two sides.
int escapeDieSides(long long s) {
  if (s < 20)
    return 10;
  if (s < 30)
    return 8;
  if (s < 40)
    return 6;
  if (s < 50)
    return 4;
  return 2;
}

int escapeRoll(BattleState& state, const Record& record, Random& random) {
  const long long s = static_cast<long long>(record[BonusAgility]) + record[Agility];
  // The die is drawn even when the override below replaces it, so the generator advances the same
  // way in either case.
  state.Roll = static_cast<std::int16_t>(rollInt(random, escapeDieSides(s)));
  // Weak encounters can always be left. Deliberate: the dead still count in the sum.
  const int expSum = state.MonsterExp[0] + state.MonsterExp[1] + state.MonsterExp[2];
  if (expSum < 101)
    state.Roll = 1;
  return state.Roll;
}

}  // namespace kaldren::battle
