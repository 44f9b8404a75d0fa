/*
 * Holds the twenty skills and the lookups over them. Each row is keyed by an ordered triple of
 * technique-icon codes and carries the skill's learning rule, the slot and marker that record it,
 * and a function that computes its raw power from the record. techniqueCode turns an icon name
 * into its code, and findSkill turns three codes into a row. skillKnown and
 * allLearnableSkillsLearned read the record; unlockLastSkillIfEarned is the only function here
 * that writes to it.
 */
#include "character/skill_table.h"

#include <algorithm>
#include <cmath>

#include "core/markers.h"
#include "core/numbers.h"
#include "core/text.h"

namespace kaldren::character {

namespace {

// Icon codes are one plus the icon's index in kTechniqueNames, which is the numbering
// techniqueCode returns. Code 0 means no icon or an unknown one, and no row uses it.
constexpr int kSword = 1, kShield = 2, kPunch = 3, kKick = 4, kFeint = 5;
constexpr int kFireIcon = 6, kWaterIcon = 7, kWindIcon = 8, kEarthIcon = 9;

// Stats are read as double, so the thirds keep their fractions and the sums cannot overflow int.
double value(const Record& r, Slot slot) {
  return static_cast<double>(r[slot]);
}

// Terms shared by several powers, evaluated left to right as the formulas are written.
double punchTechnique(const Record& r) {
  // For example, Focus 9, Strength 10 and Insight 3 give 3 + 10 + 1 = 14. みだれ打ち divides that by 3
  // to get 4.67, which rounds to 5.
  return value(r, Focus) / 3 + value(r, Strength) + value(r, Insight) / 3;
}
double kickTechnique(const Record& r) {
  return value(r, Focus) / 3 + value(r, Agility) + value(r, Insight) / 3;
}
double bladeTechnique(const Record& r) {
  // WeaponAttack and Strength are summed before the thirds, matching the order combatAbilitySums
  // uses for the sword. Both are whole, so only the thirds can leave a fraction.
  return (value(r, WeaponAttack) + value(r, Strength)) + value(r, Focus) / 3 +
         value(r, Insight) / 3;
}
// Round half to even, as the rest of the battle rounds.
double nearest(double x) {
  // In the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
  return std::nearbyint(x);
}

// Short aliases that keep the rows of the table compact.
constexpr SkillFollowUp kSingle = SkillFollowUp::SingleTarget;
constexpr SkillFollowUp kAll = SkillFollowUp::AllMonsters;
constexpr SkillLearning kKnown = SkillLearning::AlwaysKnown;
constexpr SkillLearning kByUse = SkillLearning::ByUse;

// Always-known rows have no slot; Portrait stands in and is never read for them.
const std::array<SkillRow, kSkillCount> kSkills = {{
    {1,
     {kFeint, kShield, kSword},
     3,
     QT_TRANSLATE_NOOP("Skill", "剣技・霞"),
     "無",
     kSingle,
     kKnown,
     Portrait,
     0,
     false,
     [](const Record&) { return 5.0; }},
    {2,
     {kSword, kSword, kSword},
     10,
     QT_TRANSLATE_NOOP("Skill", "みだれ斬り"),
     "無",
     kSingle,
     kByUse,
     LearnedFlurrySlash,
     markers::kFlurrySlash,
     false,
     [](const Record&) { return 10.0; }},
    {3,
     {kPunch, kPunch, kPunch},
     7,
     QT_TRANSLATE_NOOP("Skill", "みだれ打ち"),
     "体",
     kSingle,
     kByUse,
     LearnedFlurryPunch,
     markers::kFlurryPunch,
     false,
     [](const Record& r) { return nearest(punchTechnique(r) / 3); }},
    {4,
     {kKick, kKick, kKick},
     7,
     QT_TRANSLATE_NOOP("Skill", "みだれ蹴り"),
     "体",
     kSingle,
     kByUse,
     LearnedFlurryKick,
     markers::kFlurryKick,
     false,
     [](const Record& r) { return nearest(kickTechnique(r) / 3); }},
    {5,
     {kFeint, kFeint, kPunch},
     15,
     QT_TRANSLATE_NOOP("Skill", "掌技・朔夜"),
     "体",
     kSingle,
     kByUse,
     LearnedSakuya,
     markers::kSakuya,
     false,
     [](const Record& r) { return nearest(punchTechnique(r) / 2); }},
    {6,
     {kFeint, kFeint, kKick},
     15,
     QT_TRANSLATE_NOOP("Skill", "蹴技・皐月"),
     "体",
     kSingle,
     kByUse,
     LearnedSatsuki,
     markers::kSatsuki,
     false,
     [](const Record& r) { return nearest(kickTechnique(r) / 2); }},
    {7,
     {kFireIcon, kFireIcon, kPunch},
     20,
     QT_TRANSLATE_NOOP("Skill", "ファイアーボール"),
     "火",
     kSingle,
     kByUse,
     LearnedFireBall,
     markers::kFireBall,
     false,
     [](const Record& r) { return value(r, Fire) * 2 + value(r, Magic); }},
    {8,
     {kWaterIcon, kWaterIcon, kPunch},
     20,
     QT_TRANSLATE_NOOP("Skill", "アイスジャベリン"),
     "水",
     kSingle,
     kByUse,
     LearnedIceJavelin,
     markers::kIceJavelin,
     false,
     [](const Record& r) { return value(r, Water) * 2 + value(r, Magic); }},
    {9,
     {kWindIcon, kWindIcon, kPunch},
     20,
     QT_TRANSLATE_NOOP("Skill", "ウィンドカッター"),
     "風",
     kSingle,
     kByUse,
     LearnedWindCutter,
     markers::kWindCutter,
     false,
     [](const Record& r) { return value(r, Wind) * 2 + value(r, Magic); }},
    {10,
     {kEarthIcon, kEarthIcon, kPunch},
     20,
     QT_TRANSLATE_NOOP("Skill", "ストーンクラッシュ"),
     "土",
     kSingle,
     kByUse,
     LearnedStoneCrush,
     markers::kStoneCrush,
     false,
     [](const Record& r) { return value(r, Earth) * 2 + value(r, Magic); }},
    {11,
     {kFireIcon, kWindIcon, kPunch},
     28,
     QT_TRANSLATE_NOOP("Skill", "精霊の鉄槌"),
     "無",
     kSingle,
     kByUse,
     LearnedSpiritHammer,
     markers::kSpiritHammer,
     false,
     [](const Record& r) { return nearest(bladeTechnique(r)); }},
    {12,
     {kWaterIcon, kFireIcon, kSword},
     50,
     QT_TRANSLATE_NOOP("Skill", "インペリアルブレード"),
     "無",
     kSingle,
     kByUse,
     LearnedImperialBlade,
     markers::kImperialBlade,
     false,
     [](const Record& r) { return std::floor(bladeTechnique(r) * 1.5); }},
    {13,
     {kWindIcon, kEarthIcon, kSword},
     65,
     QT_TRANSLATE_NOOP("Skill", "ミラーヴァルキリー"),
     "無",
     kSingle,
     kByUse,
     LearnedMirrorValkyrie,
     markers::kMirrorValkyrie,
     false,
     [](const Record& r) { return std::floor(bladeTechnique(r) * 1.8); }},
    {14,
     {kShield, kFeint, kSword},
     77,
     QT_TRANSLATE_NOOP("Skill", "ドラゴンファング"),
     "無",
     kSingle,
     kByUse,
     LearnedDragonFang,
     markers::kDragonFang,
     false,
     [](const Record& r) { return std::floor(bladeTechnique(r) * 2); }},
    {15,
     {kFireIcon, kFireIcon, kFireIcon},
     60,
     QT_TRANSLATE_NOOP("Skill", "フレイムバースト"),
     "火",
     kAll,
     kByUse,
     LearnedFlameBurst,
     markers::kFlameBurst,
     false,
     [](const Record& r) { return value(r, Fire) * 2; }},
    {16,
     {kWaterIcon, kWaterIcon, kWaterIcon},
     60,
     QT_TRANSLATE_NOOP("Skill", "アイスレイン"),
     "水",
     kAll,
     kByUse,
     LearnedIceRain,
     markers::kIceRain,
     false,
     [](const Record& r) { return value(r, Water) * 2; }},
    {17,
     {kWindIcon, kWindIcon, kWindIcon},
     60,
     QT_TRANSLATE_NOOP("Skill", "ドラゴンウィング"),
     "風",
     kAll,
     kByUse,
     LearnedDragonWing,
     markers::kDragonWing,
     false,
     [](const Record& r) { return value(r, Wind) * 2; }},
    {18,
     {kEarthIcon, kEarthIcon, kEarthIcon},
     60,
     QT_TRANSLATE_NOOP("Skill", "アースシェイク"),
     "土",
     kAll,
     kByUse,
     LearnedEarthShake,
     markers::kEarthShake,
     false,
     [](const Record& r) { return value(r, Earth) * 2; }},
    {19,
     {kEarthIcon, kWaterIcon, kShield},
     15,
     QT_TRANSLATE_NOOP("Skill", "精霊の歌"),
     "無",
     SkillFollowUp::MonsterTurn,
     kKnown,
     Portrait,
     0,
     true,
     [](const Record& r) { return std::floor((value(r, Earth) + value(r, Water)) * 1.2); }},
    {20,
     {kShield, kShield, kShield},
     88,
     QT_TRANSLATE_NOOP("Skill", "ディメンショングラビティ"),
     "無",
     kAll,
     SkillLearning::NeedsUnlock,
     GravityUnlock,
     markers::kGravityUnlock,
     false,
     [](const Record& r) {
       // Twice the sum of the four elements, with no rounding. For example, Fire 10, Water 5, Wind
       // 5 and Earth 0 give 40.
       return (value(r, Fire) + value(r, Water) + value(r, Wind) + value(r, Earth)) * 2;
     }},
}};

}  // namespace

// Linear search by exact name. An unknown name gives 0, so findSkill then finds no row.
int techniqueCode(std::string_view iconName) {
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (kTechniqueNames[i] == iconName)
      return i + 1;
  }
  return 0;
}

// Codes outside 1..kTechniqueCount give an empty view.
std::string_view techniqueName(int code) {
  if (code < 1 || code > kTechniqueCount)
    return {};
  return kTechniqueNames[code - 1];
}

const std::array<SkillRow, kSkillCount>& skillTable() {
  return kSkills;
}

// The comparison is order-sensitive: {kFeint, kShield, kSword} matches 剣技・霞, but the same icons in
// another order do not. Every row's triple is distinct, so at most one row matches.
const SkillRow* findSkill(const std::array<int, 3>& codes) {
  for (const SkillRow& row : kSkills) {
    if (row.codes == codes)
      return &row;
  }
  return nullptr;
}

// The double from the row's power function is narrowed with truncate16 into the 16-bit result.
std::int16_t skillPower(const SkillRow& row, const Record& record) {
  return truncate16(row.rawPower(record));
}

// Always-known rows return true without reading their slot. Every other row needs its slot to hold
// exactly its marker.
bool skillKnown(const SkillRow& row, const Record& record) {
  if (row.learning == SkillLearning::AlwaysKnown)
    return true;
  return record[row.slot] == row.marker;
}

// Only ByUse rows are tested. AlwaysKnown rows and the NeedsUnlock row pass automatically, so the
// unlock check never depends on the unlock itself.
bool allLearnableSkillsLearned(const Record& record) {
  return std::all_of(kSkills.begin(), kSkills.end(), [&](const SkillRow& row) {
    return row.learning != SkillLearning::ByUse || skillKnown(row, record);
  });
}

// Returns true only when a slot was actually written. The change lives in the record until the
// caller saves it. A second call after the unlock returns false.
bool unlockLastSkillIfEarned(Record& record) {
  if (!allLearnableSkillsLearned(record))
    return false;
  bool changed = false;
  for (const SkillRow& row : kSkills) {
    // The write happens only when the slot differs from the marker, so `changed` reflects a real
    // change.
    if (row.learning == SkillLearning::NeedsUnlock && record[row.slot] != row.marker) {
      record[row.slot] = row.marker;
      changed = true;
    }
  }
  return changed;
}

}  // namespace kaldren::character
