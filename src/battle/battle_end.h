#pragma once

#include "battle/battle_state.h"
#include "core/random.h"
#include "core/record.h"

namespace kaldren::battle {

inline constexpr int kTopLevel = 53;

// The EXP total at which a character who has just reached newLevel (2..53) reaches the
// next one; 0 for a level the table does not list.
int expNextForLevel(int newLevel);

// One level up: growth rolls for the nine attributes and the four elements, the combat
// abilities and the maxima recomputed, HP and MP refilled, the next EXP target set.
void levelUp(Record& record, Random& random);

enum class BossItem { None, MealTicket, SupremeArtifact, DivineSword };

struct Victory {
  bool atTopLevel = false;  // no EXP was added
  bool leveledUp = false;
  BossItem item = BossItem::None;
};

// Pays the battle's gold and EXP into the record, gains at most one level and hands over
// the item of a beaten boss.
Victory claimVictory(const BattleState& state, Record& record, Random& random);

}  // namespace kaldren::battle
