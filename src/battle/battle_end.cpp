#include "battle/battle_end.h"

#include <array>

#include "character/combat_abilities.h"
#include "core/markers.h"
#include "core/numbers.h"
#include "core/random.h"

namespace kaldren::battle {

int expNextForLevel(int newLevel) {
  static constexpr std::array<int, 52> table = {
      20,     40,     100,    160,    250,    400,    620,    850,    1200,   1700,   2500,
      3500,   5000,   7000,   10000,  13500,  18000,  23000,  28000,  33000,  38000,  43000,
      50000,  57000,  64000,  71000,  80000,  90000,  100000, 110000, 120000, 130000, 140000,
      150000, 160000, 170000, 180000, 190000, 200000, 250000, 300000, 350000, 400000, 450000,
      500000, 550000, 600000, 650000, 700000, 750000, 800000, 850000,
  };
  if (newLevel < 2 || newLevel > kTopLevel)
    return 0;
  return table[newLevel - 2];
}

void levelUp(Record& record, Random& random) {
  for (Slot slot : {Strength, Intellect, Agility, Vitality, Magic, Insight, Spirit, Focus, Charm}) {
    addToSlot(record, slot, rollInt(random, 9));
  }
  for (Slot slot : {Fire, Water, Wind, Earth}) {
    addToSlot(record, slot, rollInt(random, 3) - 1);
  }
  addToSlot(record, Level, 1);
  const character::CombatAbilities<int> abilities = character::nearestCombatAbilities(record);
  record[SwordPower] = abilities.sword;
  record[ShieldPower] = abilities.shield;
  record[PunchPower] = abilities.punch;
  record[KickPower] = abilities.kick;
  record[MaxHP] = clamp32(2LL * record[Vitality] + record[Spirit]);
  record[MaxMP] = clamp32(2LL * record[Magic] + record[Focus]);
  record[HP] = record[MaxHP];
  record[MP] = record[MaxMP];
  // A level the table does not list (only reachable from an edited file) keeps its target.
  if (const int next = expNextForLevel(record[Level]))
    record[ExpNext] = next;
}

Victory claimVictory(const BattleState& state, Record& record, Random& random) {
  Victory victory;
  addToSlot(record, Gold, state.GoldGained);
  // The table ends at 53; a file holding a higher level is treated as capped as well.
  if (record[Level] >= kTopLevel) {
    victory.atTopLevel = true;
  } else {
    addToSlot(record, Exp, state.ExpGained);
    // Deliberate: one level at most, however far the EXP goes; the next victory checks again.
    if (record[Exp] >= record[ExpNext]) {
      levelUp(record, random);
      victory.leveledUp = true;
    }
  }
  switch (record[BossBattle]) {
    case kBossCanteenGuard:
      record[MealTicket] = markers::kMealTicket;
      record[BossBattle] = kBossNone;
      victory.item = BossItem::MealTicket;
      break;
    case kBossLich:
      record[SupremeArtifact] = markers::kSupremeArtifact;
      record[BossBattle] = kBossNone;
      // Deliberate: the maxima follow these gains only at the next level-up.
      addToSlot(record, Vitality, 5);
      addToSlot(record, Magic, 10);
      addToSlot(record, Spirit, 10);
      victory.item = BossItem::SupremeArtifact;
      break;
    case kBossZoma:
      record[DivineSword] = markers::kDivineSword;
      record[BossBattle] = kBossNone;
      victory.item = BossItem::DivineSword;
      break;
    default:
      break;
  }
  return victory;
}

}  // namespace kaldren::battle
