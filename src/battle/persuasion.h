#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/battle_state.h"
#include "core/random.h"
#include "core/record.h"

namespace kaldren::battle {

// The five battle bonuses a monster's spirit body brings.
struct SpiritBonuses {
  int attack = 0;
  int defense = 0;
  int agility = 0;
  int spirit = 0;
  int charm = 0;
};

// The monster at one position, as persuasion needs it.
struct PersuasionTarget {
  int monsterNumber = 0;
  std::string_view name;
  int persuadeValue = 0;  // 0: cannot be persuaded at all
  SpiritBonuses bonuses;
};

enum class PersuasionOutcome {
  Refused,   // persuasion value 0: "は説得できません！"
  Failed,    // the monster stays; the monsters act
  Absorbed,  // the monster leaves and its spirit body replaces the old one
};

struct PersuasionResult {
  PersuasionOutcome outcome = PersuasionOutcome::Failed;
  int roll = 0;
  std::int16_t score = 0;
  std::string message1;
  std::string message2;
};

// The monster at a position of the fight as persuasion sees it: its number, name and
// persuasion value, and the bonuses its roster row gives (none for a number off the roster).
PersuasionTarget persuasionTargetAt(const BattleState& state, int position);

// Clears the carried spirit body and its bonuses; the place code is left as it is.
void ReleaseSpirit(Record& record);

// Rolls 1..19; the score Charm + BonusCharm + roll - persuasion value must reach 11.
// On success the old spirit body is released and the monster's is written with place 5.
PersuasionResult persuade(Record& record, const PersuasionTarget& target, Random& random,
                          std::string_view characterName);

}  // namespace kaldren::battle
