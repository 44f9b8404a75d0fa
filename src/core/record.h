#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kaldren {

// Index of every slot of the character record. The record is shared with the earlier
// episodes of the series, so the numbers never change.
enum Slot : int {
  Portrait = 0,
  Gender = 1,
  Strength = 2,
  Intellect = 3,
  Agility = 4,
  Vitality = 5,
  Magic = 6,
  Insight = 7,
  Spirit = 8,
  Focus = 9,
  Charm = 10,
  Level = 11,
  Exp = 12,
  ExpNext = 13,
  SwordPower = 14,
  ShieldPower = 15,
  PunchPower = 16,
  KickPower = 17,
  Fire = 18,
  Water = 19,
  Wind = 20,
  Earth = 21,
  WeaponAttack = 22,
  Gold = 23,
  HP = 24,
  MaxHP = 25,
  MP = 26,
  MaxMP = 27,
  WeaponAura = 28,
  WeaponFinish = 29,
  WeaponPedigree = 30,
  WeaponType = 31,
  WeaponQuality = 32,
  Floor = 33,
  Scene = 34,
  PosX = 35,
  PosY = 36,
  HealPotionA = 37,
  HealPotionB = 38,
  HealPotionC = 39,
  MagicPotionA = 40,
  MagicPotionB = 41,
  MagicPotionC = 42,
  SpiritBody = 43,
  BonusAttack = 44,
  BonusDefense = 45,
  BonusAgility = 46,
  BonusSpirit = 47,
  BonusCharm = 48,
  SpiritPlace = 49,
  QuestWater = 50,
  QuestFire = 51,
  QuestWind = 52,
  QuestEarth = 53,
  BossBattle = 54,
  LearnedFlurrySlash = 55,
  LearnedFlurryPunch = 56,
  LearnedFlurryKick = 57,
  LearnedSakuya = 58,
  LearnedSatsuki = 59,
  LearnedFireBall = 60,
  LearnedIceJavelin = 61,
  LearnedWindCutter = 62,
  LearnedStoneCrush = 63,
  LearnedSpiritHammer = 64,
  LearnedImperialBlade = 65,
  LearnedMirrorValkyrie = 66,
  LearnedDragonFang = 67,
  LearnedFlameBurst = 68,
  LearnedIceRain = 69,
  LearnedDragonWing = 70,
  LearnedEarthShake = 71,
  GravityUnlock = 72,
  SerpentScale = 73,
  SwordsmanMedal = 74,
  ExchangeKey = 75,
  FlameMagatama = 76,
  FortressKey = 77,
  MealTicket = 78,
  MaidenCharm = 79,
  ThiefRing = 80,
  SeerCrystal = 81,
  GoldBar = 82,
  DemonMetal = 83,
  DemonFeather = 84,
  HeroBracelet = 85,
  SigilScroll = 86,
  WellingVial = 87,
  DevilWing = 88,
  DevilArm = 89,
  DevilLeg = 90,
  DevilEye = 91,
  DevilSkin = 92,
  DevilHorn = 93,
  SupremeArtifact = 94,
  CapitalRubble = 95,
  DivineSword = 96,
  // Carried through every load and save untouched; no screen uses them.
  Unused97 = 97,
  Unused98 = 98,
  Unused99 = 99,
  Unused100 = 100,
};

inline constexpr int kSlotCount = 101;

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
