#pragma once

#include <array>

#include "core/random.h"
#include "core/record.h"

namespace kaldren::character {

// The six potions, in the order of their count slots HealPotionA..MagicPotionC.
enum class Potion { HealA, HealB, HealC, MagicA, MagicB, MagicC };

inline constexpr std::array<Potion, 6> kAllPotions = {
    Potion::HealA, Potion::HealB, Potion::HealC, Potion::MagicA, Potion::MagicB, Potion::MagicC,
};

// The slot that counts how many of the potion the character carries.
Slot potionCountSlot(Potion potion);
// True for the three healing potions (they restore HP), false for the magic ones (MP).
bool potionRestoresHP(Potion potion);

// Whether the clock reseeds the generator before the amount is drawn: the item screen does,
// the battle draws on from its running sequence.
enum class PotionDraw { ReseedFirst, Continue };

struct PotionUse {
  bool used = false;  // false: none left; nothing changed
  bool full = false;  // a large potion: restored to the maximum
  int amount = 0;     // small and medium: the amount drawn (7..13 or 47..53), before the cap
};

// Drinks one potion: the count goes down by one (never below zero: with none left nothing
// happens), then HP or MP rises by the potion's amount, at most to its maximum; a large
// potion sets it to the maximum. The potion is used up even when HP or MP is already full.
PotionUse drinkPotion(Record& record, Potion potion, Random& random, PotionDraw draw);

}  // namespace kaldren::character
