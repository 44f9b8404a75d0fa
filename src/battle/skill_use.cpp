/*
 * Fires a composed skill in battle. findSkill turns the three codes into a row, and the MP and
 * unlock checks decide whether it fires. Only then is MP paid, power computed, a by-use skill
 * learned, HP healed up to MaxHP for a healing row and the battle lines built.
 * nothingHappenedMessage supplies the caller's line when row stays null.
 */
#include "battle/skill_use.h"

#include "core/numbers.h"
#include "core/text.h"

namespace kaldren::battle {

using character::SkillLearning;
using character::SkillRow;

SkillActivation activateSkill(Record& record, const std::array<int, 3>& codes,
                              std::string_view characterName) {
  SkillActivation result;
  const SkillRow* row = character::findSkill(codes);
  // Both checks run before anything is paid, so an early return leaves the record as it was and
  // row null.
  if (row == nullptr || record[MP] < row->cost)
    return result;
  if (row->learning == SkillLearning::NeedsUnlock && !character::skillKnown(*row, record))
    return result;

  result.row = row;
  record[MP] -= row->cost;
  result.power = character::skillPower(*row, record);
  result.element = std::string(row->element);

  const std::string name(characterName);
  const std::string skill = translate("Skill", std::string(row->name));
  if (row->learning == SkillLearning::ByUse && !character::skillKnown(*row, record)) {
    record[row->slot] = row->marker;
    result.learnedNow = true;
    result.message1 = formatText(translate("Battle", "%1は、%2を会得した。"), {name, skill});
    result.message2 = formatText(translate("Battle", "%1は、%2を試してみた！"), {name, skill});
  } else {
    result.message1 = formatText(translate("Battle", "%1は、%2を放った！"), {name, skill});
  }

  // For a healing row this line replaces message2, including the line set on first use.
  if (row->heals) {
    result.message2 = formatText(translate("Battle", "%1は、ＨＰが%2回復した。"),
                                 {name, std::to_string(result.power)});
    record[HP] = addUpTo(record[HP], result.power, record[MaxHP]);
  }
  return result;
}

std::string nothingHappenedMessage(std::string_view characterName) {
  return formatText(translate("Battle", "%1は何もできなかった。"), {characterName});
}

}  // namespace kaldren::battle
