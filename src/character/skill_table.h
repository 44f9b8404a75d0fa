#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/record.h"

namespace kaldren::character {

// Codes of the nine technique icons, recorded by a drop on a skill slot.
inline constexpr int kTechniqueCount = 9;
// Icon (and picture) names in code order: 剣 is code 1, 土 is code 9.
inline constexpr std::array<std::string_view, kTechniqueCount> kTechniqueNames = {
    "剣", "盾", "パンチ", "キック", "フェイント", "火", "水", "風", "土"};

// The technique code of an icon name, or 0 for anything that is not a technique icon.
int techniqueCode(std::string_view iconName);
// The icon name of a technique code 1..9 (empty for any other code).
std::string_view techniqueName(int code);

// The button a fired skill shows next.
enum class SkillFollowUp {
  SingleTarget,  // スキル攻撃: choose one monster
  AllMonsters,   // 全体攻撃
  MonsterTurn,   // 防御へ (the healing song)
};

enum class SkillLearning {
  AlwaysKnown,  // no slot, never announced as learned
  ByUse,        // learned the first time it fires
  NeedsUnlock,  // fires only when its slot holds the unlock marker
};

struct SkillRow {
  int number;                // 1..20, the row of the table
  std::array<int, 3> codes;  // technique codes of slots 1, 2, 3, in order
  int cost;                  // MP needed and paid
  std::string_view name;     // as the battle messages spell it
  std::string_view element;  // "無", "体", "火", "水", "風" or "土"
  SkillFollowUp followUp;
  SkillLearning learning;
  // The learned slot (ByUse) or the unlock slot (NeedsUnlock) and the marker it must hold.
  Slot slot;
  int marker;
  bool heals;  // 精霊の歌 restores HP by its power
  // The power before it is stored in the 16-bit skill power, computed in double.
  double (*rawPower)(const Record&);
};

inline constexpr int kSkillCount = 20;
const std::array<SkillRow, kSkillCount>& skillTable();

// The row whose three codes equal the slots in order, if any.
const SkillRow* findSkill(const std::array<int, 3>& codes);

// The skill's power for this character, bounded to the 16-bit range the battle keeps it in.
std::int16_t skillPower(const SkillRow& row, const Record& record);

// True when a learnable skill's slot holds its marker (always-known rows: always true;
// the unlock row: true when unlocked).
bool skillKnown(const SkillRow& row, const Record& record);

// All seventeen skills learned by use are learned (what unlocks the last skill).
bool allLearnableSkillsLearned(const Record& record);

// Opens the last skill once all the others are learned: sets its unlock marker. Nothing is
// ever locked again. Returns true when the marker was set now.
bool unlockLastSkillIfEarned(Record& record);

}  // namespace kaldren::character
