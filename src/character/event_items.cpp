#include "character/event_items.h"

#include <initializer_list>

#include "core/markers.h"

namespace kaldren::character {
namespace {

struct ItemStage {
  int marker;
  const char* name;
  bool counted;
};

struct ItemLine {
  Slot slot;
  std::initializer_list<ItemStage> stages;
};

// One row per line of the list, in display order. The quest slots move through stages, each
// with its own marker; only the last stage of a quest line counts towards the rank.
const ItemLine kLines[kEventItemLines] = {
    {QuestWater,
     {{markers::kWaterTablet, "精霊の石版（水の紋）", false},
      {markers::kSpiritKey, "精霊の鍵", false},
      {markers::kSpiritCovenant, "精霊の血判状", true}}},
    {QuestFire,
     {{markers::kFireTablet, "精霊の石版（火の紋）", false},
      {markers::kManhunterBlade, "人狩りの刀", true}}},
    {QuestWind,
     {{markers::kWindTablet, "精霊の石版（風の紋）", false},
      {markers::kHeadhunterScythe, "首狩りの鎌", true}}},
    {QuestEarth,
     {{markers::kEarthTablet, "精霊の石版（土の紋）", false},
      {markers::kBanditPendant, "盗賊頭のペンダント", true}}},
    {SerpentScale, {{markers::kSerpentScale, "大蛇のうろこ", true}}},
    {SwordsmanMedal, {{markers::kSwordsmanMedal, "剣士の勲章", true}}},
    {ExchangeKey, {{markers::kExchangeKey, "換金所の鍵", true}}},
    {FlameMagatama, {{markers::kFlameMagatama, "焔のまがだま", true}}},
    {FortressKey, {{markers::kFortressKey, "要塞の鍵", true}}},
    {MealTicket, {{markers::kMealTicket, "お食事券", true}}},
    {MaidenCharm, {{markers::kMaidenCharm, "巫女のお守り", true}}},
    {ThiefRing, {{markers::kThiefRing, "盗賊の指輪", true}}},
    {SeerCrystal, {{markers::kSeerCrystal, "占い師の水晶", true}}},
    {GoldBar, {{markers::kGoldBar, "金塊", true}}},
    {DemonMetal, {{markers::kDemonMetal, "魔界の金属", true}}},
    {DemonFeather, {{markers::kDemonFeather, "魔族の羽", true}}},
    {HeroBracelet, {{markers::kHeroBracelet, "豪傑の腕輪", true}}},
    {SigilScroll, {{markers::kSigilScroll, "呪紋師の巻物", true}}},
    {WellingVial, {{markers::kWellingVial, "湧き出る小瓶", true}}},
    {DevilWing, {{markers::kDevilWing, "悪魔の翼", true}}},
    {DevilArm, {{markers::kDevilArm, "悪魔の腕", true}}},
    {DevilLeg, {{markers::kDevilLeg, "悪魔の足", true}}},
    {DevilEye, {{markers::kDevilEye, "悪魔の目玉", true}}},
    {DevilSkin, {{markers::kDevilSkin, "悪魔の皮膚", true}}},
    {DevilHorn, {{markers::kDevilHorn, "悪魔の角", true}}},
    {SupremeArtifact, {{markers::kSupremeArtifact, "至高の魔道具", true}}},
    {CapitalRubble, {{markers::kCapitalRubble, "魔都の瓦礫", true}}},
    {DivineSword, {{markers::kDivineSword, "神剣[闇の殺戮者]", true}}},
};

}  // namespace

EventItemList eventItemList(const Record& record) {
  EventItemList list;
  for (int i = 0; i < kEventItemLines; ++i) {
    for (const ItemStage& stage : kLines[i].stages) {
      if (record[kLines[i].slot] != stage.marker)
        continue;
      list.lines[i] = stage.name;
      if (stage.counted)
        ++list.counted;
      break;
    }
  }
  return list;
}

std::string eventItemText(const EventItemList& list) {
  std::string text;
  for (int i = 0; i < kEventItemLines; ++i) {
    if (i > 0)
      text += "\r\n";
    text += list.lines[i];
  }
  return text;
}

}  // namespace kaldren::character
