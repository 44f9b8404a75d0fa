/*
 * Builds the event-item list that the item and password screens show from the record. Each of the
 * 28 lines pairs one record slot with the markers that slot can hold. eventItemList matches the
 * slot's value against those markers to choose the line's translated name, and counts the ranked
 * items along the way. eventItemText then joins the lines into one block of text. The table is
 * constant and no state is kept between calls.
 */
#include "character/event_items.h"

#include <initializer_list>

#include "core/markers.h"
#include "core/text.h"

namespace kaldren::character {
namespace {

// One marker a slot can hold. The name is only marked for translation here and is translated when
// the list is built. `counted` says whether holding this marker adds to the collection count.
struct ItemStage {
  int marker;
  const char* name;
  bool counted;
};

// A list line: the slot it reads and every marker that slot may hold for this line. Single-item
// lines have one stage.
struct ItemLine {
  Slot slot;
  std::initializer_list<ItemStage> stages;
};

// One row per line of the list, in display order. The quest slots move through stages, each
// with its own marker; only the last stage of a quest line counts towards the rank.
const ItemLine kLines[kEventItemLines] = {
    {QuestWater,
     {{markers::kWaterTablet, QT_TRANSLATE_NOOP("EventItem", "精霊の石版（水の紋）"), false},
      {markers::kSpiritKey, QT_TRANSLATE_NOOP("EventItem", "精霊の鍵"), false},
      {markers::kSpiritCovenant, QT_TRANSLATE_NOOP("EventItem", "精霊の血判状"), true}}},
    {QuestFire,
     {{markers::kFireTablet, QT_TRANSLATE_NOOP("EventItem", "精霊の石版（火の紋）"), false},
      {markers::kManhunterBlade, QT_TRANSLATE_NOOP("EventItem", "人狩りの刀"), true}}},
    {QuestWind,
     {{markers::kWindTablet, QT_TRANSLATE_NOOP("EventItem", "精霊の石版（風の紋）"), false},
      {markers::kHeadhunterScythe, QT_TRANSLATE_NOOP("EventItem", "首狩りの鎌"), true}}},
    {QuestEarth,
     {{markers::kEarthTablet, QT_TRANSLATE_NOOP("EventItem", "精霊の石版（土の紋）"), false},
      {markers::kBanditPendant, QT_TRANSLATE_NOOP("EventItem", "盗賊頭のペンダント"), true}}},
    {SerpentScale,
     {{markers::kSerpentScale, QT_TRANSLATE_NOOP("EventItem", "大蛇のうろこ"), true}}},
    {SwordsmanMedal,
     {{markers::kSwordsmanMedal, QT_TRANSLATE_NOOP("EventItem", "剣士の勲章"), true}}},
    {ExchangeKey, {{markers::kExchangeKey, QT_TRANSLATE_NOOP("EventItem", "換金所の鍵"), true}}},
    {FlameMagatama,
     {{markers::kFlameMagatama, QT_TRANSLATE_NOOP("EventItem", "焔のまがだま"), true}}},
    {FortressKey, {{markers::kFortressKey, QT_TRANSLATE_NOOP("EventItem", "要塞の鍵"), true}}},
    {MealTicket, {{markers::kMealTicket, QT_TRANSLATE_NOOP("EventItem", "お食事券"), true}}},
    {MaidenCharm, {{markers::kMaidenCharm, QT_TRANSLATE_NOOP("EventItem", "巫女のお守り"), true}}},
    {ThiefRing, {{markers::kThiefRing, QT_TRANSLATE_NOOP("EventItem", "盗賊の指輪"), true}}},
    {SeerCrystal, {{markers::kSeerCrystal, QT_TRANSLATE_NOOP("EventItem", "占い師の水晶"), true}}},
    {GoldBar, {{markers::kGoldBar, QT_TRANSLATE_NOOP("EventItem", "金塊"), true}}},
    {DemonMetal, {{markers::kDemonMetal, QT_TRANSLATE_NOOP("EventItem", "魔界の金属"), true}}},
    {DemonFeather, {{markers::kDemonFeather, QT_TRANSLATE_NOOP("EventItem", "魔族の羽"), true}}},
    {HeroBracelet, {{markers::kHeroBracelet, QT_TRANSLATE_NOOP("EventItem", "豪傑の腕輪"), true}}},
    {SigilScroll, {{markers::kSigilScroll, QT_TRANSLATE_NOOP("EventItem", "呪紋師の巻物"), true}}},
    {WellingVial, {{markers::kWellingVial, QT_TRANSLATE_NOOP("EventItem", "湧き出る小瓶"), true}}},
    {DevilWing, {{markers::kDevilWing, QT_TRANSLATE_NOOP("EventItem", "悪魔の翼"), true}}},
    {DevilArm, {{markers::kDevilArm, QT_TRANSLATE_NOOP("EventItem", "悪魔の腕"), true}}},
    {DevilLeg, {{markers::kDevilLeg, QT_TRANSLATE_NOOP("EventItem", "悪魔の足"), true}}},
    {DevilEye, {{markers::kDevilEye, QT_TRANSLATE_NOOP("EventItem", "悪魔の目玉"), true}}},
    {DevilSkin, {{markers::kDevilSkin, QT_TRANSLATE_NOOP("EventItem", "悪魔の皮膚"), true}}},
    {DevilHorn, {{markers::kDevilHorn, QT_TRANSLATE_NOOP("EventItem", "悪魔の角"), true}}},
    {SupremeArtifact,
     {{markers::kSupremeArtifact, QT_TRANSLATE_NOOP("EventItem", "至高の魔道具"), true}}},
    {CapitalRubble,
     {{markers::kCapitalRubble, QT_TRANSLATE_NOOP("EventItem", "魔都の瓦礫"), true}}},
    {DivineSword,
     {{markers::kDivineSword, QT_TRANSLATE_NOOP("EventItem", "神剣[闇の殺戮者]"), true}}},
};

}  // namespace

// For each line, the first stage whose marker equals the slot's value names the line. A value that
// matches no stage leaves the line empty and adds nothing to the count. For example, QuestWater
// holding kSpiritKey shows "精霊の鍵" and is not counted, while kSpiritCovenant shows "精霊の血判状" and
// adds one.
EventItemList eventItemList(const Record& record) {
  EventItemList list;
  for (int i = 0; i < kEventItemLines; ++i) {
    // The line index doubles as the index into `list.lines`, so display order is the order of
    // kLines.
    for (const ItemStage& stage : kLines[i].stages) {
      if (record[kLines[i].slot] != stage.marker)
        continue;
      list.lines[i] = translate("EventItem", stage.name);
      if (stage.counted)
        ++list.counted;
      // Stopping at the first match means each line gets at most one name and at most one count.
      break;
    }
  }
  return list;
}

// Empty lines still get their separator, so the text always has 27 CR LF pairs and the held items
// stay in their fixed rows.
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
