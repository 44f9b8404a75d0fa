#pragma once

#include <optional>

#include "character/potions.h"
#include "core/random.h"
#include "core/record.h"

namespace kaldren::town {

inline constexpr int kInnPrice = 50;
inline constexpr int kDonation = 100;

// What the shop asks for each potion.
int potionPrice(character::Potion potion);

// One potion for its price. False, with nothing changed, when the gold does not reach the
// price (or the count could not grow any further).
bool buyPotion(Record& record, character::Potion potion);

// A night at the inn: 50 gold, then HP and MP back to their maximum. False, with nothing
// changed, when the character cannot pay.
bool stayAtInn(Record& record);

// A donation of 100 gold raises one of the five spirit bonuses, chosen 1..5 with equal chance
// (no reseed before the draw). Nothing, and nothing changed, when the character cannot pay.
std::optional<Slot> donateToTemple(Record& record, Random& random);

}  // namespace kaldren::town
