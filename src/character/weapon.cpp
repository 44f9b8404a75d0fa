#include "character/weapon.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/numbers.h"

namespace kaldren::character {
namespace {

struct Ladder {
  Slot tier;
  Slot stat;
  // thresholds[k] is what the stat must exceed for tier k; thresholds[0] is unused.
  std::vector<int> thresholds;
  std::vector<const char*> words;
};

// In naming order: aura, finish, pedigree, base noun, quality.
const std::array<Ladder, 5>& ladders() {
  static const std::array<Ladder, 5> table = {{
      {WeaponAura,
       Intellect,
       {0, 20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 130, 140, 150},
       {"くすんで", "錆びにうもれた", "見えない", "暗闇の", "暗黒の", "漆黒の", "大いなる闇に棲む",
        "大空の", "天空の", "天使の", "美しき", "神の宿りし", "大天使の", "意思をもつ"}},
      {WeaponFinish,
       Charm,
       {0, 20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 140, 160},
       {"ありふれた", "白刃の", "青白い", "輝く", "血吸いの", "宝石のちりばめられた",
        "飾り立てられた", "宝石細工の", "光輝く", "神秘の", "神々しき", "邪悪なる", "大魔道の"}},
      {WeaponPedigree,
       Strength,
       {0, 20, 25, 30, 35, 40, 45, 80, 100, 110, 120, 125, 130, 135, 140, 150, 160},
       {"刃こぼれの", "護身用の", "愛用の", "豪華な", "剣士の", "騎士の", "魔法剣士の", "魔道の",
        "殺戮者の", "暗殺者の", "狂戦士の", "邪悪なる", "勇者の", "悪魔殺しの", "竜殺しの",
        "邪神殺しの", "神殺しの"}},
      {WeaponType,
       Agility,
       {0, 20, 25, 30, 35, 40, 60, 90, 120, 150},
       {"短剣", "小剣", "長剣", "刀", "両刃の剣", "大剣", "殺人剣", "魔法剣", "神剣",
        "大精霊の剣"}},
      {WeaponQuality,
       Spirit,
       {0, 20, 30, 40, 50, 80, 120, 160},
       {"粗末", "普通", "補強", "頑丈", "完全", "魔法", "精霊", "神器"}},
  }};
  return table;
}

std::string word(const Ladder& ladder, int tier) {
  // A tier outside the list (only a save file can bring one) names nothing.
  if (tier < 0 || tier >= static_cast<int>(ladder.words.size()))
    return {};
  return ladder.words[static_cast<size_t>(tier)];
}

}  // namespace

std::string refreshWeapon(Record& record) {
  std::string name;
  for (const Ladder& ladder : ladders()) {
    // Deliberate: a stat of 20 or less leaves the stored tier as it is, whatever it holds.
    for (size_t k = 1; k < ladder.thresholds.size(); ++k) {
      if (record[ladder.stat] > ladder.thresholds[k])
        record[ladder.tier] = static_cast<int>(k);
    }
  }
  const auto& table = ladders();
  for (size_t i = 0; i < 4; ++i)
    name += word(table[i], record[table[i].tier]);
  // Appended piece by piece: GCC 12 warns wrongly about "(" + std::string at -O2.
  name += '(';
  name += word(table[4], record[table[4].tier]);
  name += ')';
  return name;
}

int weaponAttack(const Record& record) {
  // Exact form of Int(aura + finish + 1.2 * pedigree + 1.5 * type + quality). Every term is
  // widened on its own: a damaged file can hold tiers whose sum leaves the slot's range.
  const long long tenths = 10LL * record[WeaponAura] + 10LL * record[WeaponFinish] +
                           10LL * record[WeaponQuality] + 12LL * record[WeaponPedigree] +
                           15LL * record[WeaponType];
  long long value = tenths / 10;
  if (tenths % 10 < 0)
    --value;  // floor for negative values from a damaged file
  return clamp32(value);
}

}  // namespace kaldren::character
