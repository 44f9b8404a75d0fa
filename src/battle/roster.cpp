/*
 * Holds the static monster roster and encounter-group layouts, and picks the group for a random
 * encounter. chooseEncounterGroup maps floor, position and a 1..10 roll to a group index, and
 * applyBossOverride then replaces that index when a boss fight is armed. isEscapeBarred tells
 * which groups cannot be fled. Group layouts hold monster numbers that index the roster as number
 * - 1. Both tables are function-local statics, built on first call and returned by const
 * reference.
 */
#include "battle/roster.h"

#include "core/record.h"
#include "core/text.h"

namespace kaldren::battle {

// The roster is built once on first call as a function-local static, so the returned reference
// stays valid for the whole run. Rows are in monster-number order, with the trailing comments
// counting 1..49. Inserting or moving a row renumbers every later monster, which breaks the
// encounter groups and any SpiritBody number already written to a record. QT_TRANSLATE_NOOP only
// marks the names for the translation tools, so the Japanese text is what is stored and translate
// looks it up when shown. Rows whose persuasion value is 0, such as 1, 14 and 49, cannot be
// persuaded.
const Roster& monsterRoster() {
  // Name, attack, defense, HP, attack name, element, EXP, gold, persuasion value, then the
  // spirit-body bonuses attack / defense / agility / spirit / charm.
  // clang-format off
  static const Roster roster = {{
      {QT_TRANSLATE_NOOP("Monster", "食堂の番人"), 130, 90, 200, QT_TRANSLATE_NOOP("MonsterAttack", "大きな鎖鎌"), "土", 500, 100, 0, 0, 0, 0, 0, 0},  // 1
      {QT_TRANSLATE_NOOP("Monster", "混乱した村人"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "体当たり"), "火", 1, 0, 1, 1, 0, 0, 0, 0},  // 2
      {QT_TRANSLATE_NOOP("Monster", "混乱した村娘"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "体当たり"), "水", 1, 0, 1, 1, 0, 0, 0, 0},  // 3
      {QT_TRANSLATE_NOOP("Monster", "混乱した巫女"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "お祈り"), "水", 1, 0, 1, 1, 0, 0, 1, 1},  // 4
      {QT_TRANSLATE_NOOP("Monster", "混乱したメイド"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "体当たり"), "水", 1, 0, 1, 1, 1, 0, 0, 0},  // 5
      {QT_TRANSLATE_NOOP("Monster", "混乱した女"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "体当たり"), "水", 1, 0, 1, 1, 0, 0, 0, 0},  // 6
      {QT_TRANSLATE_NOOP("Monster", "混乱した町娘"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "体当たり"), "水", 1, 0, 1, 1, 0, 0, 0, 0},  // 7
      {QT_TRANSLATE_NOOP("Monster", "混乱した格闘家"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "パンチ"), "土", 1, 0, 1, 5, 0, 0, 0, 0},  // 8
      {QT_TRANSLATE_NOOP("Monster", "混乱した格闘女"), 1, 1, 10, QT_TRANSLATE_NOOP("MonsterAttack", "キック"), "土", 1, 0, 1, 5, 0, 0, 0, 0},  // 9
      {QT_TRANSLATE_NOOP("Monster", "混乱した戦士"), 1, 1, 20, QT_TRANSLATE_NOOP("MonsterAttack", "安物の刀"), "火", 1, 0, 1, 8, 2, 0, 0, 0},  // 10
      {QT_TRANSLATE_NOOP("Monster", "切れたメイド"), 20, 20, 50, QT_TRANSLATE_NOOP("MonsterAttack", "ひっかき"), "水", 1, 0, 1, 10, 0, 0, 0, 10},  // 11
      {QT_TRANSLATE_NOOP("Monster", "死の鳥"), 70, 50, 90, QT_TRANSLATE_NOOP("MonsterAttack", "くちばし"), "風", 50, 18, 0, 0, 0, 0, 0, 0},  // 12
      {QT_TRANSLATE_NOOP("Monster", "魔狼"), 90, 70, 120, QT_TRANSLATE_NOOP("MonsterAttack", "噛みつき"), "土", 90, 12, 0, 0, 0, 0, 0, 0},  // 13
      {QT_TRANSLATE_NOOP("Monster", "リッチ"), 260, 180, 1000, QT_TRANSLATE_NOOP("MonsterAttack", "暗黒の波動"), "無", 3000, 2000, 0, 0, 0, 0, 0, 0},  // 14
      {QT_TRANSLATE_NOOP("Monster", "サッキュバス"), 100, 100, 200, QT_TRANSLATE_NOOP("MonsterAttack", "するどい爪"), "風", 190, 160, 100, 5, 5, 15, 10, 20},  // 15
      {QT_TRANSLATE_NOOP("Monster", "ソードダンサー"), 130, 100, 180, QT_TRANSLATE_NOOP("MonsterAttack", "剣の舞"), "水", 200, 80, 60, 20, 0, 10, 0, 0},  // 16
      {QT_TRANSLATE_NOOP("Monster", "下級悪魔"), 90, 100, 80, QT_TRANSLATE_NOOP("MonsterAttack", "魔法の弾丸"), "水", 120, 20, 40, 5, 2, 12, 18, 9},  // 17
      {QT_TRANSLATE_NOOP("Monster", "火の悪魔"), 135, 100, 150, QT_TRANSLATE_NOOP("MonsterAttack", "火炎魔法"), "火", 190, 60, 80, 5, 0, 12, 20, 10},  // 18
      {QT_TRANSLATE_NOOP("Monster", "岩に潜む悪魔"), 80, 300, 150, QT_TRANSLATE_NOOP("MonsterAttack", "岩のつぶて"), "硬", 200, 80, 1, 0, 35, 0, 0, 0},  // 19
      {QT_TRANSLATE_NOOP("Monster", "堕落した下級天使"), 128, 120, 200, QT_TRANSLATE_NOOP("MonsterAttack", "風魔法"), "風", 210, 200, 50, 20, 15, 15, 10, 5},  // 20
      {QT_TRANSLATE_NOOP("Monster", "魔界の植物"), 80, 80, 200, QT_TRANSLATE_NOOP("MonsterAttack", "触手"), "土", 100, 0, 0, 0, 0, 0, 0, 0},  // 21
      {QT_TRANSLATE_NOOP("Monster", "魔女"), 130, 100, 250, QT_TRANSLATE_NOOP("MonsterAttack", "火炎魔法"), "火", 230, 160, 0, 5, 5, 0, 30, 20},  // 22
      {QT_TRANSLATE_NOOP("Monster", "魔槍"), 170, 180, 30, QT_TRANSLATE_NOOP("MonsterAttack", "疾走の突き"), "風", 100, 0, 0, 0, 0, 0, 0, 0},  // 23
      {QT_TRANSLATE_NOOP("Monster", "魔都の亡霊"), 100, 90, 200, QT_TRANSLATE_NOOP("MonsterAttack", "不思議な力"), "土", 90, 60, 0, 0, 0, 0, 0, 0},  // 24
      {QT_TRANSLATE_NOOP("Monster", "冥界の扉"), 100, 300, 200, QT_TRANSLATE_NOOP("MonsterAttack", "不思議な力"), "硬", 250, 50, 0, 0, 0, 0, 0, 0},  // 25
      {QT_TRANSLATE_NOOP("Monster", "キメラ"), 170, 150, 300, QT_TRANSLATE_NOOP("MonsterAttack", "するどい爪"), "風", 450, 100, 0, 0, 0, 0, 0, 0},  // 26
      {QT_TRANSLATE_NOOP("Monster", "悪魔の植物"), 100, 100, 200, QT_TRANSLATE_NOOP("MonsterAttack", "触手"), "土", 120, 0, 60, 10, 10, 10, 5, 5},  // 27
      {QT_TRANSLATE_NOOP("Monster", "闇の忍"), 150, 150, 220, QT_TRANSLATE_NOOP("MonsterAttack", "刀"), "水", 200, 60, 50, 20, 10, 20, 12, 9},  // 28
      {QT_TRANSLATE_NOOP("Monster", "死神"), 140, 130, 400, QT_TRANSLATE_NOOP("MonsterAttack", "大鎌"), "土", 290, 160, 0, 0, 0, 0, 0, 0},  // 29
      {QT_TRANSLATE_NOOP("Monster", "大鬼"), 100, 150, 200, QT_TRANSLATE_NOOP("MonsterAttack", "大剣"), "土", 200, 80, 0, 0, 0, 0, 0, 0},  // 30
      {QT_TRANSLATE_NOOP("Monster", "魔界の兵士"), 130, 100, 150, QT_TRANSLATE_NOOP("MonsterAttack", "剣"), "土", 190, 0, 10, 10, 5, 5, 5, 0},  // 31
      {QT_TRANSLATE_NOOP("Monster", "デビルキメラ"), 150, 150, 200, QT_TRANSLATE_NOOP("MonsterAttack", "するどい蹴り"), "風", 250, 100, 70, 22, 15, 25, 15, 0},  // 32
      {QT_TRANSLATE_NOOP("Monster", "デュラハン"), 170, 150, 400, QT_TRANSLATE_NOOP("MonsterAttack", "大剣"), "火", 500, 70, 0, 0, 0, 0, 0, 0},  // 33
      {QT_TRANSLATE_NOOP("Monster", "死神の長"), 200, 200, 450, QT_TRANSLATE_NOOP("MonsterAttack", "大鎌"), "土", 650, 260, 0, 0, 0, 0, 0, 0},  // 34
      {QT_TRANSLATE_NOOP("Monster", "堕落した天使"), 180, 180, 400, QT_TRANSLATE_NOOP("MonsterAttack", "漆黒の槍"), "風", 530, 160, 90, 30, 15, 15, 15, 10},  // 35
      {QT_TRANSLATE_NOOP("Monster", "土の悪魔"), 150, 150, 200, QT_TRANSLATE_NOOP("MonsterAttack", "スウィング"), "土", 250, 80, 0, 0, 0, 0, 0, 0},  // 36
      {QT_TRANSLATE_NOOP("Monster", "魔界の竜"), 170, 150, 450, QT_TRANSLATE_NOOP("MonsterAttack", "闇のブレス"), "風", 550, 200, 0, 0, 0, 0, 0, 0},  // 37
      {QT_TRANSLATE_NOOP("Monster", "冥府の大猿"), 150, 120, 300, QT_TRANSLATE_NOOP("MonsterAttack", "するどい爪"), "土", 450, 0, 0, 0, 0, 0, 0, 0},  // 38
      {QT_TRANSLATE_NOOP("Monster", "ソウルイーター"), 240, 180, 400, QT_TRANSLATE_NOOP("MonsterAttack", "漆黒の鎌"), "土", 700, 70, 0, 0, 0, 0, 0, 0},  // 39
      {QT_TRANSLATE_NOOP("Monster", "暗黒魔道師"), 230, 150, 350, QT_TRANSLATE_NOOP("MonsterAttack", "闇の波動"), "火", 600, 180, 0, 0, 0, 0, 0, 0},  // 40
      {QT_TRANSLATE_NOOP("Monster", "魂の輪廻"), 220, 150, 700, QT_TRANSLATE_NOOP("MonsterAttack", "闇の波動"), "土", 580, 10, 0, 0, 0, 0, 0, 0},  // 41
      {QT_TRANSLATE_NOOP("Monster", "魔界の使者"), 210, 150, 300, QT_TRANSLATE_NOOP("MonsterAttack", "大斧"), "土", 450, 80, 0, 0, 0, 0, 0, 0},  // 42
      {QT_TRANSLATE_NOOP("Monster", "魔獣王"), 250, 190, 450, QT_TRANSLATE_NOOP("MonsterAttack", "闇のブレス"), "風", 780, 200, 0, 0, 0, 0, 0, 0},  // 43
      {QT_TRANSLATE_NOOP("Monster", "冥府の魚"), 210, 120, 300, QT_TRANSLATE_NOOP("MonsterAttack", "噛みつき"), "水", 400, 5, 0, 0, 0, 0, 0, 0},  // 44
      {QT_TRANSLATE_NOOP("Monster", "ぬえ"), 290, 200, 700, QT_TRANSLATE_NOOP("MonsterAttack", "闇の波動"), "土", 800, 170, 0, 0, 0, 0, 0, 0},  // 45
      {QT_TRANSLATE_NOOP("Monster", "魔界の騎士"), 280, 170, 600, QT_TRANSLATE_NOOP("MonsterAttack", "闇の大剣"), "火", 750, 180, 0, 0, 0, 0, 0, 0},  // 46
      {QT_TRANSLATE_NOOP("Monster", "魔界の赤龍"), 290, 210, 900, QT_TRANSLATE_NOOP("MonsterAttack", "ダークブレス"), "火", 1000, 200, 0, 0, 0, 0, 0, 0},  // 47
      {QT_TRANSLATE_NOOP("Monster", "魔界の風"), 280, 200, 1000, QT_TRANSLATE_NOOP("MonsterAttack", "神速の爪"), "風", 1200, 280, 0, 0, 0, 0, 0, 0},  // 48
      {QT_TRANSLATE_NOOP("Monster", "ゾーマ・クライン"), 330, 200, 2000, QT_TRANSLATE_NOOP("MonsterAttack", "神剣[闇の殺戮者]"), "無", 0, 0, 0, 0, 0, 0, 0, 0},  // 49
      {},  // unused
  }};
  // clang-format on
  return roster;
}

// Layouts are indexed by group number. Groups 0, 7 and 34 put monsters 1, 14 and 49 alone in the
// middle position, and applyBossOverride and isEscapeBarred depend on exactly those indices. Every
// nonzero entry lies within the roster's range of 1..49.
const std::array<GroupLayout, kGroupCount>& encounterGroups() {
  // Monster numbers at positions 1, 2, 3. 土の悪魔 (36) belongs to no group.
  static const std::array<GroupLayout, kGroupCount> groups = {{
      {{0, 1, 0}},     // 0
      {{2, 3, 4}},     // 1
      {{5, 6, 7}},     // 2
      {{8, 10, 9}},    // 3
      {{0, 11, 0}},    // 4
      {{0, 13, 0}},    // 5
      {{12, 0, 12}},   // 6
      {{0, 14, 0}},    // 7
      {{24, 25, 24}},  // 8
      {{17, 0, 22}},   // 9
      {{0, 19, 0}},    // 10
      {{18, 0, 23}},   // 11
      {{15, 16, 20}},  // 12
      {{21, 0, 21}},   // 13
      {{0, 26, 0}},    // 14
      {{0, 29, 0}},    // 15
      {{31, 28, 31}},  // 16
      {{27, 30, 31}},  // 17
      {{0, 30, 0}},    // 18
      {{33, 0, 35}},   // 19
      {{38, 0, 38}},   // 20
      {{32, 0, 38}},   // 21
      {{0, 34, 0}},    // 22
      {{0, 37, 0}},    // 23
      {{0, 39, 0}},    // 24
      {{0, 40, 0}},    // 25
      {{0, 41, 0}},    // 26
      {{0, 42, 0}},    // 27
      {{0, 43, 0}},    // 28
      {{0, 44, 0}},    // 29
      {{0, 45, 0}},    // 30
      {{0, 46, 0}},    // 31
      {{0, 47, 0}},    // 32
      {{0, 48, 0}},    // 33
      {{0, 49, 0}},    // 34
  }};
  return groups;
}

// A roll outside 1..10 returns group 0 before the floor is looked at. r turns the roll into a
// table index 0..9, so roll 1 reads the first entry.
int chooseEncounterGroup(int floor, int posX, int posY, int roll) {
  if (roll < 1 || roll > 10)
    return 0;
  const int r = roll - 1;
  switch (floor) {
    case 1:
      // Floor 1 alone depends on position: x at most 20 with y at least 5 picks the inner table,
      // and anything else picks the outer one. For example, x 20, y 5, roll 7 gives r 6 and group
      // 3, while x 21 with the same roll gives group 6.
      if (posX <= 20 && posY >= 5) {
        // Groups 1 and 2 each come up on three rolls, and groups 3 and 4 on two.
        static constexpr int inner[10] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4};
        return inner[r];
      } else {
        // Roll 6 used to fall through to group 0, a fight with the canteen's guard that
        // could not be fled and gave no meal ticket. It now meets the birds, so each of the
        // two outer groups has five rolls.
        static constexpr int outer[10] = {5, 5, 5, 5, 5, 6, 6, 6, 6, 6};
        return outer[r];
      }
    case 2: {
      // Deliberate: group 12 comes up on three rolls (2, 3 and 8), group 11 on one.
      static constexpr int table[10] = {8, 12, 12, 10, 10, 9, 11, 12, 13, 13};
      // Roll 4 gives r 3 and group 10, the lone monster 19. Group 8 comes up only on roll 1, and
      // group 9 only on roll 6.
      return table[r];
    }
    case 3: {
      // Each of groups 14..18 takes two neighbouring rolls, so rolls 5 and 6 both give group 16.
      static constexpr int table[10] = {14, 14, 15, 15, 16, 16, 17, 17, 18, 18};
      return table[r];
    }
    case 4: {
      // Groups 20..23 take rolls 1..8 in pairs, and group 19 comes last on rolls 9 and 10.
      static constexpr int table[10] = {20, 20, 21, 21, 22, 22, 23, 23, 19, 19};
      return table[r];
    }
    case 5: {
      // Deliberate: group 28 comes up on rolls 2, 3 and 8.
      static constexpr int table[10] = {24, 28, 28, 26, 26, 25, 27, 28, 29, 29};
      // Besides group 28, groups 26 and 29 take two rolls each and groups 24, 25 and 27 one each:
      // 3 + 2 + 2 + 1 + 1 + 1 = 10.
      return table[r];
    }
    case 6: {
      // Deliberate: group 32 comes up on rolls 3, 7 and 8.
      static constexpr int table[10] = {30, 30, 32, 31, 31, 31, 32, 32, 33, 33};
      // Besides group 32, group 31 takes rolls 4 to 6, and groups 30 and 33 take two rolls each.
      return table[r];
    }
    default:
      return 0;
  }
}

// Each armed boss maps to its own fixed group: kBossCanteenGuard to group 0 (monster 1 alone),
// kBossLich to group 7 (monster 14) and kBossZoma to group 34 (monster 49). Any other bossBattle
// value passes the floor's group through unchanged, so this must run after chooseEncounterGroup.
int applyBossOverride(int group, int bossBattle) {
  switch (bossBattle) {
    case kBossCanteenGuard:
      return 0;
    case kBossLich:
      return 7;
    case kBossZoma:
      return 34;
    default:
      return group;
  }
}

// These three indices match the groups applyBossOverride returns, so every fight it forces is
// barred from escape. Moving a boss to another group means changing both functions together.
bool isEscapeBarred(int group) {
  return group == 0 || group == 7 || group == 34;
}

}  // namespace kaldren::battle
