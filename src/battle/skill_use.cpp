#include "battle/skill_use.h"

#include "core/numbers.h"

namespace kaldren::battle {

using character::SkillLearning;
using character::SkillRow;

SkillActivation activateSkill(Record& record, const std::array<int, 3>& codes,
                              std::string_view characterName) {
  SkillActivation result;
  const SkillRow* row = character::findSkill(codes);
  if (row == nullptr || record[MP] < row->cost)
    return result;
  if (row->learning == SkillLearning::NeedsUnlock && !character::skillKnown(*row, record))
    return result;

  result.row = row;
  record[MP] -= row->cost;
  result.power = character::skillPower(*row, record);
  result.element = std::string(row->element);

  const std::string name(characterName);
  const std::string skill(row->name);
  if (row->learning == SkillLearning::ByUse && !character::skillKnown(*row, record)) {
    record[row->slot] = row->marker;
    result.learnedNow = true;
    result.message1 = name + "は、" + skill + "を会得した。";
    result.message2 = name + "は、" + skill + "を試してみた！";
  } else {
    result.message1 = name + "は、" + skill + "を放った！";
  }

  if (row->heals) {
    result.message2 = name + "は、ＨＰが" + std::to_string(result.power) + "回復した。";
    record[HP] = addUpTo(record[HP], result.power, record[MaxHP]);
  }
  return result;
}

std::string nothingHappenedMessage(std::string_view characterName) {
  return std::string(characterName) + "は何もできなかった。";
}

}  // namespace kaldren::battle
