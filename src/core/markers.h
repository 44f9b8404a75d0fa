#pragma once

// The values a marker slot holds when its item is held, its quest line has reached a
// stage, or its skill is learned. Any other value in the slot means "not set". The
// values must match the save files of the earlier episodes and never change.
namespace kaldren::markers {

// Event items, slots SerpentScale..DivineSword.
inline constexpr int kSerpentScale = 1;
inline constexpr int kSwordsmanMedal = 1;
inline constexpr int kExchangeKey = 1;
inline constexpr int kFlameMagatama = 1;
inline constexpr int kFortressKey = 1;
inline constexpr int kMealTicket = 1;
inline constexpr int kMaidenCharm = 1;
inline constexpr int kThiefRing = 1;
inline constexpr int kSeerCrystal = 1;
inline constexpr int kGoldBar = 1;
inline constexpr int kDemonMetal = 1;
inline constexpr int kDemonFeather = 1;
inline constexpr int kHeroBracelet = 1;
inline constexpr int kSigilScroll = 1;
inline constexpr int kWellingVial = 1;
inline constexpr int kDevilWing = 1;
inline constexpr int kDevilArm = 1;
inline constexpr int kDevilLeg = 1;
inline constexpr int kDevilEye = 1;
inline constexpr int kDevilSkin = 1;
inline constexpr int kDevilHorn = 1;
inline constexpr int kSupremeArtifact = 1;
inline constexpr int kCapitalRubble = 1;
inline constexpr int kDivineSword = 1;

// Stages of the four quest lines (slots QuestWater..QuestEarth), one marker per item.
inline constexpr int kWaterTablet = 1;       // 精霊の石版（水の紋）
inline constexpr int kSpiritKey = 2;         // 精霊の鍵
inline constexpr int kSpiritCovenant = 3;    // 精霊の血判状
inline constexpr int kFireTablet = 1;        // 精霊の石版（火の紋）
inline constexpr int kManhunterBlade = 2;    // 人狩りの刀
inline constexpr int kWindTablet = 1;        // 精霊の石版（風の紋）
inline constexpr int kHeadhunterScythe = 2;  // 首狩りの鎌
inline constexpr int kEarthTablet = 1;       // 精霊の石版（土の紋）
inline constexpr int kBanditPendant = 2;     // 盗賊頭のペンダント

// Learned skills (slots LearnedFlurrySlash..LearnedEarthShake): all different.
inline constexpr int kFlurrySlash = 11;
inline constexpr int kFlurryPunch = 12;
inline constexpr int kFlurryKick = 13;
inline constexpr int kSakuya = 14;
inline constexpr int kSatsuki = 15;
inline constexpr int kFireBall = 16;
inline constexpr int kIceJavelin = 17;
inline constexpr int kWindCutter = 18;
inline constexpr int kStoneCrush = 19;
inline constexpr int kSpiritHammer = 20;
inline constexpr int kImperialBlade = 21;
inline constexpr int kMirrorValkyrie = 22;
inline constexpr int kDragonFang = 23;
inline constexpr int kFlameBurst = 24;
inline constexpr int kIceRain = 25;
inline constexpr int kDragonWing = 26;
inline constexpr int kEarthShake = 27;

// Unlock of ディメンショングラビティ (slot GravityUnlock).
inline constexpr int kGravityUnlock = 77;

}  // namespace kaldren::markers
