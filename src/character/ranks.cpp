#include "character/ranks.h"

#include <utility>

#include "state/markers.h"

namespace kaldren {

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
  static constexpr std::pair<Slot, int> kSkillSlots[] = {
      {LearnedFlurrySlash, markers::kFlurrySlash},
      {LearnedFlurryPunch, markers::kFlurryPunch},
      {LearnedFlurryKick, markers::kFlurryKick},
      {LearnedSakuya, markers::kSakuya},
      {LearnedSatsuki, markers::kSatsuki},
      {LearnedFireBall, markers::kFireBall},
      {LearnedIceJavelin, markers::kIceJavelin},
      {LearnedWindCutter, markers::kWindCutter},
      {LearnedStoneCrush, markers::kStoneCrush},
      {LearnedSpiritHammer, markers::kSpiritHammer},
      {LearnedImperialBlade, markers::kImperialBlade},
      {LearnedMirrorValkyrie, markers::kMirrorValkyrie},
      {LearnedDragonFang, markers::kDragonFang},
      {LearnedFlameBurst, markers::kFlameBurst},
      {LearnedIceRain, markers::kIceRain},
      {LearnedDragonWing, markers::kDragonWing},
      {LearnedEarthShake, markers::kEarthShake},
      {GravityUnlock, markers::kGravityUnlock},
  };
  int count = 0;
  for (const auto& [slot, marker] : kSkillSlots) {
    if (record[slot] == marker)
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

}  // namespace kaldren
