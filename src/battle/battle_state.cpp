#include "battle/battle_state.h"

namespace kaldren::battle {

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
    if (number < 1 || number > kMonsterCount)
      continue;
    const RosterEntry& entry = state.RosterTable[number - 1];
    state.MonsterName[p] = entry.Name;
    state.MonsterAttack[p] = entry.Attack;
    state.MonsterDefense[p] = entry.Defense;
    state.MonsterAttackName[p] = entry.AttackName;
    state.MonsterElement[p] = entry.Element;
    state.MonsterHP[p] = entry.HP;
    state.MonsterPersuade[p] = entry.Persuade;
    state.MonsterExp[p] = entry.Exp;
    state.MonsterGold[p] = entry.Gold;
  }
}

}  // namespace kaldren::battle
