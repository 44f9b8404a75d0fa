/*
 * Turns the dungeon's special cells into the four message lines of the screen and any change to
 * the record. A table pairs each treasure's floor and cell code with its found text, the slot that
 * remembers the find, the marker stored there and the stat gains. treasureEvent scans that table,
 * while signEvent and storyEvent choose fixed texts by floor; storyEvent also reads the record to
 * decide whether a boss is still to be fought. Texts are marked with QT_TRANSLATE_NOOP and
 * translated under the "Dungeon" context only when a message is built. encounterCheck draws the
 * roll for a random battle.
 */
#include "dungeon/dungeon_events.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/markers.h"
#include "core/numbers.h"
#include "core/text.h"

namespace kaldren::dungeon {
namespace {

// One find: the slot itemSlot holds marker once the item is taken, and each pair in gains is added
// to its stat the first time only.
struct Treasure {
  int floor;
  int code;
  const char* foundText;
  Slot itemSlot;
  int marker;
  std::initializer_list<std::pair<Slot, int>> gains;
};

// Floors 1 to 5 each have codes 3, 4 and 5; floor 6 has only code 3, which gives no gains, so
// codes 4 and 5 there find nothing. No floor and code pair appears twice.
const Treasure kTreasures[] = {
    {1,
     3,
     QT_TRANSLATE_NOOP("Dungeon", "「巫女のお守り」を手に入れた！"),
     MaidenCharm,
     markers::kMaidenCharm,
     {{Spirit, 5}, {Charm, 8}}},
    {1,
     4,
     QT_TRANSLATE_NOOP("Dungeon", "「盗賊の指輪」を手に入れた！"),
     ThiefRing,
     markers::kThiefRing,
     {{Agility, 7}, {Insight, 9}}},
    {1,
     5,
     QT_TRANSLATE_NOOP("Dungeon", "「占い師の水晶」を手に入れた！"),
     SeerCrystal,
     markers::kSeerCrystal,
     {{Focus, 9}, {Charm, 3}}},
    {2,
     3,
     QT_TRANSLATE_NOOP("Dungeon", "「金塊」を手に入れた！"),
     GoldBar,
     markers::kGoldBar,
     {{Charm, 7}}},
    {2,
     4,
     QT_TRANSLATE_NOOP("Dungeon", "「魔界の金属」を手に入れた！"),
     DemonMetal,
     markers::kDemonMetal,
     {{Magic, 9}, {Vitality, 10}}},
    {2,
     5,
     QT_TRANSLATE_NOOP("Dungeon", "「魔族の羽」を手に入れた！"),
     DemonFeather,
     markers::kDemonFeather,
     {{Magic, 4}, {Spirit, 2}, {Focus, 2}, {Vitality, 5}}},
    {3,
     3,
     QT_TRANSLATE_NOOP("Dungeon", "「豪傑の腕輪」を手に入れた！"),
     HeroBracelet,
     markers::kHeroBracelet,
     {{Strength, 18}, {Vitality, 12}}},
    {3,
     4,
     QT_TRANSLATE_NOOP("Dungeon", "「呪紋師の巻物」を手に入れた！"),
     SigilScroll,
     markers::kSigilScroll,
     {{Spirit, 2}, {Magic, 2}, {Vitality, 5}, {Fire, 10}, {Water, 10}, {Wind, 10}, {Earth, 10}}},
    {3,
     5,
     QT_TRANSLATE_NOOP("Dungeon", "「湧き出る小瓶」を手に入れた！"),
     WellingVial,
     markers::kWellingVial,
     {{Magic, 13}, {Vitality, 5}}},
    {4,
     3,
     QT_TRANSLATE_NOOP("Dungeon", "「悪魔の翼」を手に入れた！"),
     DevilWing,
     markers::kDevilWing,
     {{Agility, 4}}},
    {4,
     4,
     QT_TRANSLATE_NOOP("Dungeon", "「悪魔の腕」を手に入れた！"),
     DevilArm,
     markers::kDevilArm,
     {{Strength, 8}}},
    {4,
     5,
     QT_TRANSLATE_NOOP("Dungeon", "「悪魔の足」を手に入れた！"),
     DevilLeg,
     markers::kDevilLeg,
     {{Agility, 8}}},
    {5,
     3,
     QT_TRANSLATE_NOOP("Dungeon", "「悪魔の目玉」を手に入れた！"),
     DevilEye,
     markers::kDevilEye,
     {{Strength, 2}}},
    {5,
     4,
     QT_TRANSLATE_NOOP("Dungeon", "「悪魔の皮膚」を手に入れた！"),
     DevilSkin,
     markers::kDevilSkin,
     {{Strength, 5}}},
    {5,
     5,
     QT_TRANSLATE_NOOP("Dungeon", "「悪魔の角」を手に入れた！"),
     DevilHorn,
     markers::kDevilHorn,
     {{Strength, 10}}},
    {6,
     3,
     QT_TRANSLATE_NOOP("Dungeon", "「魔都の瓦礫」を手に入れた！"),
     CapitalRubble,
     markers::kCapitalRubble,
     {}},
};

// Stats are 32-bit; a damaged save file near the top of the range must not wrap.
void raise(Record& record, Slot slot, int amount) {
  addToSlot(record, slot, amount);
}

}  // namespace

// The first entry matching both floor and code decides the result; with no match all four lines
// stay empty and the record is unchanged.
Messages treasureEvent(int floor, int code, Record& record) {
  Messages lines;
  for (const Treasure& treasure : kTreasures) {
    if (treasure.floor != floor || treasure.code != code)
      continue;
    // On the last floor the find lies on the ground rather than in a chest.
    const bool lastFloor = floor == 6;
    // The first line is set for every match, found or already taken.
    lines[0] =
        lastFloor ? translate("Dungeon", "床になにかある！") : translate("Dungeon", "宝箱を発見！");
    // A slot already holding the marker means the find was taken before: only the two lines are
    // returned and no gains are added, so each item pays once per save.
    if (record[treasure.itemSlot] == treasure.marker) {
      lines[1] = lastFloor ? translate("Dungeon", "気のせいだった・・・")
                           : translate("Dungeon", "だが、すでにアイテムはなかった・・・");
      return lines;
    }
    lines[1] = translate("Dungeon", treasure.foundText);
    // The marker is stored before the gains are added. For floor 3 code 4 this adds Spirit 2,
    // Magic 2, Vitality 5 and 10 to each of Fire, Water, Wind and Earth.
    record[treasure.itemSlot] = treasure.marker;
    for (const auto& [slot, amount] : treasure.gains)
      raise(record, slot, amount);
    return lines;
  }
  return lines;
}

// Only floors 1, 4, 5 and 6 have a sign; any other floor returns four empty lines. The fourth line
// is always empty.
Messages signEvent(int floor) {
  switch (floor) {
    case 1:
      return {translate("Dungeon", "看板・・・・・"), translate("Dungeon", "「レストラン」"),
              translate("Dungeon", "「食べすぎないこと。」"), ""};
    case 4:
      return {translate("Dungeon", "看板・・・・・"),
              translate("Dungeon", "「下級悪魔立ち入り禁止」"), "", ""};
    case 5:
      return {translate("Dungeon", "看板・・・・・"),
              translate("Dungeon", "「高位悪魔のみ立ち入りを許可」"),
              translate("Dungeon", "「注意！即刻処分致します。」"), ""};
    case 6:
      return {translate("Dungeon", "看板・・・・・"),
              translate("Dungeon", "「許可のない者、立ち入り禁止！」"),
              translate("Dungeon", "「破ったものは魔界へ強制返還！」"), ""};
    default:
      return {};
  }
}

// Floors 1 and 5 arm their boss until the record holds that boss's marker, then show the body
// instead; floor 6 arms its boss with no record check. Every other floor returns empty lines and
// kBossNone.
StoryEvent storyEvent(int floor, const Record& record) {
  switch (floor) {
    case 1:
      if (record[MealTicket] == markers::kMealTicket) {
        return {{translate("Dungeon", "食堂の番人の死体が転がっている・・・。"), "", "", ""},
                kBossNone};
      }
      return {{translate("Dungeon", "受付カウンターらしき所に、何者かが立っている。"),
               translate("Dungeon", "一瞬不思議そうにこちらを見たが、"),
               translate("Dungeon", "やはり、襲い掛かってきた！"), ""},
              kBossCanteenGuard};
    case 5:
      if (record[SupremeArtifact] == markers::kSupremeArtifact) {
        return {{translate("Dungeon", "リッチの死体が転がっている・・・。"), "", "", ""},
                kBossNone};
      }
      return {{translate("Dungeon", "即刻処分されそうだ。"), "", "", ""}, kBossLich};
    case 6:
      return {{translate("Dungeon", "魔方陣の描いある床の上で、何者かが儀式のような"),
               translate("Dungeon", "何かをしている・・・。呪紋師の一族の汚名である、"),
               translate("Dungeon", "「ゾーマ・クライン」である。"), ""},
              kBossZoma};
    default:
      return {};
  }
}

// The roll is written to the caller's variable whether or not the check fires. With the header's
// odds this fires one time in 50 after a step on floor or against a wall, and one in 3 after a
// door.
bool encounterCheck(Random& random, int odds, int& roll) {
  roll = rollInt(random, odds);
  return roll == 1;
}

}  // namespace kaldren::dungeon
