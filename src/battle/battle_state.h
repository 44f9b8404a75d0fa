#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/roster.h"

namespace kaldren::battle {

using PerPosition16 = std::array<std::int16_t, kPositions>;
using PerPositionText = std::array<std::string, kPositions>;

// Everything one battle keeps besides the record. Arrays are indexed by position - 1
// (0 left, 1 middle, 2 right).
struct BattleState {
  // The monster table as this battle loaded it (entry n - 1 is monster number n).
  Roster RosterTable{};

  PerPosition16 MonsterPresent{};  // 1 while a living monster stands there
  PerPositionText MonsterName;
  PerPositionText MonsterAttackName;
  PerPositionText MonsterElement;
  PerPosition16 MonsterAttack{};
  PerPosition16 MonsterDefense{};
  PerPosition16 MonsterHP{};
  PerPosition16 MonsterPersuade{};
  PerPosition16 MonsterExp{};
  PerPosition16 MonsterGold{};
  PerPosition16 MonsterKilled{};  // set by the hit on all monsters
  // Monster number at each position; kept after the monster dies.
  PerPosition16 MonsterId{};

  std::int16_t ExpGained = 0;
  std::int16_t GoldGained = 0;
  std::int16_t Overbreak = 0;  // bonus for the next single-target hit
  std::int16_t Roll = 0;       // the last roll drawn
  std::int16_t EncounterGroup = 0;
  std::int16_t PersuadeScore = 0;

  // The pending skill: power 0 and element "" mean a plain attack.
  std::int16_t SkillPower = 0;
  std::int16_t SkillMatched = 0;
  std::string SkillElement;
  // The three drop slots of the skill composition.
  PerPosition16 SlotCode{};
  PerPosition16 SlotFilled{};

  bool anyPresent() const {
    return MonsterPresent[0] == 1 || MonsterPresent[1] == 1 || MonsterPresent[2] == 1;
  }
  // The message line (0-based) of position p when each living monster writes one line in
  // position order: the number of living monsters before it.
  int lineOf(int p) const;
};

// Every battle starts from nothing: no monsters, no gains, no charge, no pending skill and
// empty drop slots.
void clearBattle(BattleState& state);

// Fills the roster table of the battle.
void loadMonsterRoster(BattleState& state);

// Stands the monsters of a group at their positions (presence and monster numbers).
void placeGroup(BattleState& state, int group);

// Copies each present monster's figures from the roster into its position.
void copyMonsterStats(BattleState& state);

}  // namespace kaldren::battle
