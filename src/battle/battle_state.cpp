/*
 * Builds and queries one battle's monster state. clearBattle resets it, loadMonsterRoster fills
 * the table, and placeGroup marks positions and monster numbers; copyMonsterStats then reads both,
 * so it must come last.
 */
#include "battle/battle_state.h"

namespace kaldren::battle {

// Counts only living positions before p, not p itself: with monsters at 0 and 2, lineOf(2) is 1.
int BattleState::lineOf(int p) const {
  int line = 0;
  for (int before = 0; before < p; ++before) {
    if (MonsterPresent[before] == 1)
      ++line;
  }
  return line;
}

void clearBattle(BattleState& state) {
  state = BattleState{};
}

void loadMonsterRoster(BattleState& state) {
  state.RosterTable = monsterRoster();
}

void placeGroup(BattleState& state, int group) {
  if (group < 0 || group >= kGroupCount)
    return;
  const GroupLayout& layout = encounterGroups()[group];
  for (int p = 0; p < kPositions; ++p) {
    // An empty layout entry leaves that position as it was rather than clearing it.
    if (layout[p] == 0)
      continue;
    state.MonsterPresent[p] = 1;
    state.MonsterId[p] = static_cast<std::int16_t>(layout[p]);
  }
}

void copyMonsterStats(BattleState& state) {
  for (int p = 0; p < kPositions; ++p) {
    if (state.MonsterPresent[p] != 1)
      continue;
    const int number = state.MonsterId[p];
    // A number outside 1..kMonsterCount keeps the position's earlier figures; number n reads entry
    // n - 1.
    if (number < 1 || number > kMonsterCount)
      continue;
    const RosterEntry& entry = state.RosterTable[number - 1];
    state.MonsterName[p] = entry.RosterName;
    state.MonsterAttack[p] = entry.RosterAttack;
    state.MonsterDefense[p] = entry.RosterDefense;
    state.MonsterAttackName[p] = entry.RosterAttackName;
    state.MonsterElement[p] = entry.RosterElement;
    state.MonsterHP[p] = entry.RosterHP;
    state.MonsterPersuade[p] = entry.RosterPersuade;
    state.MonsterExp[p] = entry.RosterExp;
    state.MonsterGold[p] = entry.RosterGold;
  }
}

}  // namespace kaldren::battle
