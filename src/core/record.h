#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string>

namespace kaldren {

// Every slot of the character record with its number: the one list from which the enum,
// the names (the driver prints them, the window tests read them) and the count are made. The
// record is shared with the earlier episodes of the series, so the numbers never change.
// Unused97 to Unused100 are carried through every load and save untouched; no screen uses them.
#define KALDREN_RECORD_SLOTS(SLOT) \
  SLOT(Portrait, 0)                \
  SLOT(Gender, 1)                  \
  SLOT(Strength, 2)                \
  SLOT(Intellect, 3)               \
  SLOT(Agility, 4)                 \
  SLOT(Vitality, 5)                \
  SLOT(Magic, 6)                   \
  SLOT(Insight, 7)                 \
  SLOT(Spirit, 8)                  \
  SLOT(Focus, 9)                   \
  SLOT(Charm, 10)                  \
  SLOT(Level, 11)                  \
  SLOT(Exp, 12)                    \
  SLOT(ExpNext, 13)                \
  SLOT(SwordPower, 14)             \
  SLOT(ShieldPower, 15)            \
  SLOT(PunchPower, 16)             \
  SLOT(KickPower, 17)              \
  SLOT(Fire, 18)                   \
  SLOT(Water, 19)                  \
  SLOT(Wind, 20)                   \
  SLOT(Earth, 21)                  \
  SLOT(WeaponAttack, 22)           \
  SLOT(Gold, 23)                   \
  SLOT(HP, 24)                     \
  SLOT(MaxHP, 25)                  \
  SLOT(MP, 26)                     \
  SLOT(MaxMP, 27)                  \
  SLOT(WeaponAura, 28)             \
  SLOT(WeaponFinish, 29)           \
  SLOT(WeaponPedigree, 30)         \
  SLOT(WeaponType, 31)             \
  SLOT(WeaponQuality, 32)          \
  SLOT(Floor, 33)                  \
  SLOT(Scene, 34)                  \
  SLOT(PosX, 35)                   \
  SLOT(PosY, 36)                   \
  SLOT(HealPotionA, 37)            \
  SLOT(HealPotionB, 38)            \
  SLOT(HealPotionC, 39)            \
  SLOT(MagicPotionA, 40)           \
  SLOT(MagicPotionB, 41)           \
  SLOT(MagicPotionC, 42)           \
  SLOT(SpiritBody, 43)             \
  SLOT(BonusAttack, 44)            \
  SLOT(BonusDefense, 45)           \
  SLOT(BonusAgility, 46)           \
  SLOT(BonusSpirit, 47)            \
  SLOT(BonusCharm, 48)             \
  SLOT(SpiritPlace, 49)            \
  SLOT(QuestWater, 50)             \
  SLOT(QuestFire, 51)              \
  SLOT(QuestWind, 52)              \
  SLOT(QuestEarth, 53)             \
  SLOT(BossBattle, 54)             \
  SLOT(LearnedFlurrySlash, 55)     \
  SLOT(LearnedFlurryPunch, 56)     \
  SLOT(LearnedFlurryKick, 57)      \
  SLOT(LearnedSakuya, 58)          \
  SLOT(LearnedSatsuki, 59)         \
  SLOT(LearnedFireBall, 60)        \
  SLOT(LearnedIceJavelin, 61)      \
  SLOT(LearnedWindCutter, 62)      \
  SLOT(LearnedStoneCrush, 63)      \
  SLOT(LearnedSpiritHammer, 64)    \
  SLOT(LearnedImperialBlade, 65)   \
  SLOT(LearnedMirrorValkyrie, 66)  \
  SLOT(LearnedDragonFang, 67)      \
  SLOT(LearnedFlameBurst, 68)      \
  SLOT(LearnedIceRain, 69)         \
  SLOT(LearnedDragonWing, 70)      \
  SLOT(LearnedEarthShake, 71)      \
  SLOT(GravityUnlock, 72)          \
  SLOT(SerpentScale, 73)           \
  SLOT(SwordsmanMedal, 74)         \
  SLOT(ExchangeKey, 75)            \
  SLOT(FlameMagatama, 76)          \
  SLOT(FortressKey, 77)            \
  SLOT(MealTicket, 78)             \
  SLOT(MaidenCharm, 79)            \
  SLOT(ThiefRing, 80)              \
  SLOT(SeerCrystal, 81)            \
  SLOT(GoldBar, 82)                \
  SLOT(DemonMetal, 83)             \
  SLOT(DemonFeather, 84)           \
  SLOT(HeroBracelet, 85)           \
  SLOT(SigilScroll, 86)            \
  SLOT(WellingVial, 87)            \
  SLOT(DevilWing, 88)              \
  SLOT(DevilArm, 89)               \
  SLOT(DevilLeg, 90)               \
  SLOT(DevilEye, 91)               \
  SLOT(DevilSkin, 92)              \
  SLOT(DevilHorn, 93)              \
  SLOT(SupremeArtifact, 94)        \
  SLOT(CapitalRubble, 95)          \
  SLOT(DivineSword, 96)            \
  SLOT(Unused97, 97)               \
  SLOT(Unused98, 98)               \
  SLOT(Unused99, 99)               \
  SLOT(Unused100, 100)

enum Slot : int {
#define KALDREN_SLOT_ENUM(name, number) name = number,
  KALDREN_RECORD_SLOTS(KALDREN_SLOT_ENUM)
#undef KALDREN_SLOT_ENUM
};

// The slots' names by number, as the save file orders them.
inline constexpr const char* kSlotNames[] = {
#define KALDREN_SLOT_NAME(name, number) #name,
    KALDREN_RECORD_SLOTS(KALDREN_SLOT_NAME)
#undef KALDREN_SLOT_NAME
};

inline constexpr int kSlotCount = static_cast<int>(std::size(kSlotNames));

// The list runs 0, 1, 2, ... without a gap, so a slot's number is also its place in the names.
inline constexpr bool slotsNumberedInOrder() {
  int expected = 0;
  bool inOrder = true;
#define KALDREN_SLOT_CHECK(name, number) inOrder = inOrder && (number) == expected++;
  KALDREN_RECORD_SLOTS(KALDREN_SLOT_CHECK)
#undef KALDREN_SLOT_CHECK
  return inOrder;
}
static_assert(slotsNumberedInOrder());
static_assert(kSlotCount == 101);

// Scene codes kept in the Scene slot: where the title's continue button resumes.
inline constexpr int kSceneOpening = 9;
inline constexpr int kSceneTown = 10;
inline constexpr int kSceneDungeon = 11;
inline constexpr int kSceneEnding = 12;

// Boss fights armed in the BossBattle slot by the dungeon's story spots.
inline constexpr int kBossNone = 0;
inline constexpr int kBossCanteenGuard = 12;
inline constexpr int kBossLich = 13;
inline constexpr int kBossZoma = 14;

// Place codes in the SpiritPlace slot: where the absorbed spirit was met. 3 and 4 come from
// the save files of earlier episodes; persuasion in 魔都 writes 5.
inline constexpr int kSpiritPlaceHideout = 3;
inline constexpr int kSpiritPlaceFortress = 4;
inline constexpr int kSpiritPlaceCapital = 5;

// The whole game state: what one screen loads from the save file, changes and writes back.
struct Record {
  std::array<std::int32_t, kSlotCount> CharacterData{};
  // Filler for the save file's outer columns; redrawn on every write, never used.
  std::array<std::int16_t, kSlotCount> NoiseA{};
  std::array<std::int16_t, kSlotCount> NoiseB{};
  // The name as the file holds it (code page 932 bytes, without the quotes). It is
  // written back byte for byte; decode it with characterNameText() for display.
  std::string CharacterName;

  std::int32_t& operator[](Slot slot) { return CharacterData[slot]; }
  std::int32_t operator[](Slot slot) const { return CharacterData[slot]; }
};

}  // namespace kaldren
