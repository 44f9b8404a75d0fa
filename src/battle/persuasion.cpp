#include "battle/persuasion.h"

#include "core/numbers.h"

namespace kaldren::battle {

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
  const std::int64_t score = static_cast<std::int64_t>(record[Charm]) + record[BonusCharm] +
                             result.roll - target.persuadeValue;
  // The score is kept in 16 bits; bounding it keeps its side of the threshold.
  result.score = clamp16(score);

  const std::string monster(target.name);
  if (target.persuadeValue == 0) {
    result.outcome = PersuasionOutcome::Refused;
    result.message1 = monster + "は説得できません！";
    return result;
  }
  if (target.persuadeValue < 0 || result.score <= 10) {
    result.outcome = PersuasionOutcome::Failed;
    result.message1 = monster + "は説得されなかった・・・";
    return result;
  }

  result.outcome = PersuasionOutcome::Absorbed;
  result.message1 = std::string(characterName) + "は今までの精神体を解放し、";
  result.message2 = monster + "の精神体をとりこんだ";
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
