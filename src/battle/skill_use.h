#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "character/skill_table.h"
#include "core/record.h"

namespace kaldren::battle {

// Using a composed skill in a fight: which row fires, what it costs and what it says.
struct SkillActivation {
  const character::SkillRow* row = nullptr;  // the skill that fired; nullptr when nothing fired
  std::int16_t power = 0;
  std::string element;
  bool learnedNow = false;
  // Lines for メッセージ1 and メッセージ2 when a skill fired (the second may be empty).
  std::string message1;
  std::string message2;
};

// Looks the three slots up and, when a row matches and the character can pay for it (and,
// for the last skill, has unlocked it), pays the MP, learns the skill on first use and heals
// for 精霊の歌. Nothing in the record changes when nothing fires.
SkillActivation activateSkill(Record& record, const std::array<int, 3>& codes,
                              std::string_view characterName);

// The line shown when the slots give no skill the character can use.
std::string nothingHappenedMessage(std::string_view characterName);

}  // namespace kaldren::battle
