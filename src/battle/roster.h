#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kaldren::battle {

inline constexpr int kMonsterCount = 49;
inline constexpr int kGroupCount = 35;
inline constexpr int kPositions = 3;

// One kind of monster. Elements are "火" "水" "土" "風" "硬" "無".
struct RosterEntry {
  std::string RosterName;
  std::int16_t RosterAttack = 0;
  std::int16_t RosterDefense = 0;
  std::int16_t RosterHP = 0;
  std::string RosterAttackName;
  std::string RosterElement;
  std::int16_t RosterExp = 0;
  std::int16_t RosterGold = 0;
  std::int16_t RosterPersuade = 0;
  // The spirit-body bonuses that absorbing this monster gives.
  std::int16_t RosterBonusAttack = 0;
  std::int16_t RosterBonusDefense = 0;
  std::int16_t RosterBonusAgility = 0;
  std::int16_t RosterBonusSpirit = 0;
  std::int16_t RosterBonusCharm = 0;
};

// The 49 monsters; monster number n is entry n - 1, entry 49 stays empty.
using Roster = std::array<RosterEntry, kMonsterCount + 1>;
const Roster& monsterRoster();

// The monster numbers standing at positions 1..3 of an encounter group; 0 = nobody.
using GroupLayout = std::array<int, kPositions>;
const std::array<GroupLayout, kGroupCount>& encounterGroups();

// The group of a random encounter from the floor, the position on it and the roll 1..10.
// Floors outside 1..6 give group 0.
int chooseEncounterGroup(int floor, int posX, int posY, int roll);

// An armed boss fight replaces whatever the floor gave.
int applyBossOverride(int group, int bossBattle);

// The boss groups cannot be fled from.
bool isEscapeBarred(int group);

}  // namespace kaldren::battle
