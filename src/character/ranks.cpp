#include "character/ranks.h"

#include "character/skill_table.h"

namespace kaldren::character {

std::string itemRank(int countedItems) {
  // Each test overrides the one before, so the last that holds wins.
  std::string rank = "C";
  if (countedItems > 22)
    rank = "B";
  if (countedItems > 26)
    rank = "A";
  if (countedItems == kAllCountedItems)
    rank = "S";
  return rank;
}

int skillSlotCount(const Record& record) {
  // The seventeen skills learned by use and the unlock of the last one; the two skills
  // every character knows have no slot and do not count.
  int count = 0;
  for (const SkillRow& row : skillTable()) {
    if (row.learning != SkillLearning::AlwaysKnown && skillKnown(row, record))
      ++count;
  }
  return count;
}

std::string skillRank(int skillCount) {
  // Deliberate: exact counts, not thresholds; 13 to 15 and 17 skills stay at "C".
  std::string rank = "C";
  if (skillCount == 12)
    rank = "B";
  if (skillCount == 16)
    rank = "A";
  if (skillCount == 18)
    rank = "S";
  return rank;
}

}  // namespace kaldren::character
