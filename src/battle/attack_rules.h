#pragma once

#include <array>
#include <string_view>

#include "battle/battle_state.h"
#include "core/random.h"
#include "core/record.h"

namespace kaldren::battle {

// (monster element, attack element) pairs where the attack finds the monster's weakness.
bool isWeakness(std::string_view monsterElement, std::string_view attackElement);

// Damage of a single-target hit with a hit roll of 1..6.
int singleHitDamage(int roll, long long swordPower, long long bonusAttack, int skillPower,
                    int monsterDefense, std::string_view monsterElement,
                    std::string_view skillElement, int overbreak);

// Damage dealt to one monster by the hit on all monsters, with that monster's roll 1..6.
int allHitDamage(int roll, long long magic, int skillPower, std::string_view monsterElement,
                 std::string_view skillElement);

struct SingleHit {
  int damage = 0;
  bool killed = false;
};

// The character hits the monster at position p (0..2): rolls, lowers its HP, spends the
// pending skill, books the kill and, while monsters are left, spends the overbreak.
SingleHit hitOne(BattleState& state, const Record& record, int p, Random& random);

struct AllHit {
  std::array<bool, kPositions> hit{};
  std::array<int, kPositions> damage{};
  std::array<int, kPositions> line{};  // message line 0..2 of each hit
};

// The hit on every living monster. The pending skill and the overbreak stay as they are.
AllHit hitAll(BattleState& state, const Record& record, Random& random);

// Damage of one monster attack with a roll of 0..5.
int monsterDamage(int monsterAttack, int roll, long long bonusDefense, long long shieldPower);

struct MonsterAttack {
  bool attacked = false;
  bool dodged = false;
  int damage = 0;
  int line = 0;  // message line 0..2
};

// Every living monster attacks once, in position order; HP ends at 0 or more.
std::array<MonsterAttack, kPositions> monsterTurn(BattleState& state, Record& record,
                                                  Random& random);

// The number of sides of the escape roll for an agility (plus spirit bonus) of s.
int escapeDieSides(long long s);

// Draws the escape roll; the escape succeeds when it is 1.
int escapeRoll(BattleState& state, const Record& record, Random& random);

}  // namespace kaldren::battle
