/*
 * Resolves persuading a monster in battle. persuasionTargetAt gathers the monster's number, name
 * and persuasion value from the battle state, and the monster's five bonuses from its roster row.
 * persuade then rolls, scores the attempt against that value and, on success, replaces the
 * record's spirit body, place and bonus slots with the monster's.
 */
#include "battle/persuasion.h"

#include "core/numbers.h"
#include "core/text.h"

namespace kaldren::battle {

PersuasionTarget persuasionTargetAt(const BattleState& state, int position) {
  PersuasionTarget target;
  const int number = state.MonsterId[position];
  target.monsterNumber = number;
  target.name = state.MonsterName[position];
  target.persuadeValue = state.MonsterPersuade[position];
  // Roster rows are indexed by number - 1, so monster 15 reads row 14. Any number outside
  // 1..kMonsterCount, such as 0, keeps every bonus at zero.
  if (number >= 1 && number <= kMonsterCount) {
    const RosterEntry& entry = state.RosterTable[number - 1];
    target.bonuses = {entry.RosterBonusAttack, entry.RosterBonusDefense, entry.RosterBonusAgility,
                      entry.RosterBonusSpirit, entry.RosterBonusCharm};
  }
  return target;
}

void ReleaseSpirit(Record& record) {
  for (Slot slot : {SpiritBody, BonusAttack, BonusDefense, BonusAgility, BonusSpirit, BonusCharm}) {
    record[slot] = 0;
  }
}

PersuasionResult persuade(Record& record, const PersuasionTarget& target, Random& random,
                          std::string_view characterName) {
  PersuasionResult result;
  // The roll is drawn even for a monster that cannot be persuaded, as for any other.
  result.roll = rollInt(random, 19);
  // The sum is formed in 64 bits before the clamp. For example, Charm 20 + BonusCharm 5 + roll 10
  // - value 20 gives 15.
  const std::int64_t score = static_cast<std::int64_t>(record[Charm]) + record[BonusCharm] +
                             result.roll - target.persuadeValue;
  // The score is kept in 16 bits; bounding it keeps its side of the threshold.
  result.score = clamp16(score);

  const std::string monster = translate("Monster", std::string(target.name));
  // This is checked before the score, so a value of 0 refuses whatever the roll was.
  if (target.persuadeValue == 0) {
    result.outcome = PersuasionOutcome::Refused;
    result.message1 = formatText(translate("Battle", "%1は説得できません！"), {monster});
    return result;
  }
  // A negative value fails whatever the score. Otherwise a score of 10 fails and 11 succeeds.
  if (target.persuadeValue < 0 || result.score <= 10) {
    result.outcome = PersuasionOutcome::Failed;
    result.message1 = formatText(translate("Battle", "%1は説得されなかった・・・"), {monster});
    return result;
  }

  result.outcome = PersuasionOutcome::Absorbed;
  result.message1 =
      formatText(translate("Battle", "%1は今までの精神体を解放し、"), {characterName});
  result.message2 = formatText(translate("Battle", "%1の精神体をとりこんだ"), {monster});
  ReleaseSpirit(record);
  record[SpiritBody] = target.monsterNumber;
  record[SpiritPlace] = kSpiritPlaceCapital;
  record[BonusAttack] = target.bonuses.attack;
  record[BonusDefense] = target.bonuses.defense;
  record[BonusAgility] = target.bonuses.agility;
  record[BonusSpirit] = target.bonuses.spirit;
  record[BonusCharm] = target.bonuses.charm;
  return result;
}

}  // namespace kaldren::battle
