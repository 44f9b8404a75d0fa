#include "character/weapon.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/numbers.h"
#include "core/text.h"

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
       {QT_TRANSLATE_NOOP("Weapon", "くすんで"), QT_TRANSLATE_NOOP("Weapon", "錆びにうもれた"),
        QT_TRANSLATE_NOOP("Weapon", "見えない"), QT_TRANSLATE_NOOP("Weapon", "暗闇の"),
        QT_TRANSLATE_NOOP("Weapon", "暗黒の"), QT_TRANSLATE_NOOP("Weapon", "漆黒の"),
        QT_TRANSLATE_NOOP("Weapon", "大いなる闇に棲む"), QT_TRANSLATE_NOOP("Weapon", "大空の"),
        QT_TRANSLATE_NOOP("Weapon", "天空の"), QT_TRANSLATE_NOOP("Weapon", "天使の"),
        QT_TRANSLATE_NOOP("Weapon", "美しき"), QT_TRANSLATE_NOOP("Weapon", "神の宿りし"),
        QT_TRANSLATE_NOOP("Weapon", "大天使の"), QT_TRANSLATE_NOOP("Weapon", "意思をもつ")}},
      {WeaponFinish,
       Charm,
       {0, 20, 25, 30, 35, 40, 50, 60, 80, 100, 120, 140, 160},
       {QT_TRANSLATE_NOOP("Weapon", "ありふれた"), QT_TRANSLATE_NOOP("Weapon", "白刃の"),
        QT_TRANSLATE_NOOP("Weapon", "青白い"), QT_TRANSLATE_NOOP("Weapon", "輝く"),
        QT_TRANSLATE_NOOP("Weapon", "血吸いの"),
        QT_TRANSLATE_NOOP("Weapon", "宝石のちりばめられた"),
        QT_TRANSLATE_NOOP("Weapon", "飾り立てられた"), QT_TRANSLATE_NOOP("Weapon", "宝石細工の"),
        QT_TRANSLATE_NOOP("Weapon", "光輝く"), QT_TRANSLATE_NOOP("Weapon", "神秘の"),
        QT_TRANSLATE_NOOP("Weapon", "神々しき"), QT_TRANSLATE_NOOP("Weapon", "邪悪なる"),
        QT_TRANSLATE_NOOP("Weapon", "大魔道の")}},
      {WeaponPedigree,
       Strength,
       {0, 20, 25, 30, 35, 40, 45, 80, 100, 110, 120, 125, 130, 135, 140, 150, 160},
       {QT_TRANSLATE_NOOP("Weapon", "刃こぼれの"), QT_TRANSLATE_NOOP("Weapon", "護身用の"),
        QT_TRANSLATE_NOOP("Weapon", "愛用の"), QT_TRANSLATE_NOOP("Weapon", "豪華な"),
        QT_TRANSLATE_NOOP("Weapon", "剣士の"), QT_TRANSLATE_NOOP("Weapon", "騎士の"),
        QT_TRANSLATE_NOOP("Weapon", "魔法剣士の"), QT_TRANSLATE_NOOP("Weapon", "魔道の"),
        QT_TRANSLATE_NOOP("Weapon", "殺戮者の"), QT_TRANSLATE_NOOP("Weapon", "暗殺者の"),
        QT_TRANSLATE_NOOP("Weapon", "狂戦士の"), QT_TRANSLATE_NOOP("Weapon", "邪悪なる"),
        QT_TRANSLATE_NOOP("Weapon", "勇者の"), QT_TRANSLATE_NOOP("Weapon", "悪魔殺しの"),
        QT_TRANSLATE_NOOP("Weapon", "竜殺しの"), QT_TRANSLATE_NOOP("Weapon", "邪神殺しの"),
        QT_TRANSLATE_NOOP("Weapon", "神殺しの")}},
      {WeaponType,
       Agility,
       {0, 20, 25, 30, 35, 40, 60, 90, 120, 150},
       {QT_TRANSLATE_NOOP("Weapon", "短剣"), QT_TRANSLATE_NOOP("Weapon", "小剣"),
        QT_TRANSLATE_NOOP("Weapon", "長剣"), QT_TRANSLATE_NOOP("Weapon", "刀"),
        QT_TRANSLATE_NOOP("Weapon", "両刃の剣"), QT_TRANSLATE_NOOP("Weapon", "大剣"),
        QT_TRANSLATE_NOOP("Weapon", "殺人剣"), QT_TRANSLATE_NOOP("Weapon", "魔法剣"),
        QT_TRANSLATE_NOOP("Weapon", "神剣"), QT_TRANSLATE_NOOP("Weapon", "大精霊の剣")}},
      {WeaponQuality,
       Spirit,
       {0, 20, 30, 40, 50, 80, 120, 160},
       {QT_TRANSLATE_NOOP("Weapon", "粗末"), QT_TRANSLATE_NOOP("Weapon", "普通"),
        QT_TRANSLATE_NOOP("Weapon", "補強"), QT_TRANSLATE_NOOP("Weapon", "頑丈"),
        QT_TRANSLATE_NOOP("Weapon", "完全"), QT_TRANSLATE_NOOP("Weapon", "魔法"),
        QT_TRANSLATE_NOOP("Weapon", "精霊"), QT_TRANSLATE_NOOP("Weapon", "神器")}},
  }};
  return table;
}

std::string word(const Ladder& ladder, int tier) {
  // A tier outside the list (only a save file can bring one) names nothing.
  if (tier < 0 || tier >= static_cast<int>(ladder.words.size()))
    return {};
  return translate("Weapon", ladder.words[static_cast<size_t>(tier)]);
}

}  // namespace

std::string refreshWeapon(Record& record) {
  for (const Ladder& ladder : ladders()) {
    // Deliberate: a stat of 20 or less leaves the stored tier as it is, whatever it holds.
    for (size_t k = 1; k < ladder.thresholds.size(); ++k) {
      if (record[ladder.stat] > ladder.thresholds[k])
        record[ladder.tier] = static_cast<int>(k);
    }
  }
  const auto& table = ladders();
  std::array<std::string, 5> words;
  for (size_t i = 0; i < words.size(); ++i)
    words[i] = word(table[i], record[table[i].tier]);
  // The pattern lets a translation space the words and order them its own way.
  return formatText(translate("Weapon", "%1%2%3%4(%5)"),
                    {words[0], words[1], words[2], words[3], words[4]});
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
