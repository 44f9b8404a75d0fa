/*
 * Implements drinking a potion against the record. The count slot is found by offset from
 * HealPotionA. A large potion (C) sets HP or MP straight to its maximum. Small and medium potions
 * draw a random amount and add it, capped at the maximum.
 */
#include "character/potions.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"

namespace kaldren::character {
namespace {

// Small potions give 6 + 1..7, medium ones 46 + 1..7.
constexpr int kSmallBase = 6;
constexpr int kMediumBase = 46;
constexpr int kAmountSpread = 7;

}  // namespace

// The enum value is added to HealPotionA, so MagicC maps to HealPotionA + 5. This relies on the
// six count slots being consecutive in enum order.
Slot potionCountSlot(Potion potion) {
  return static_cast<Slot>(HealPotionA + static_cast<int>(potion));
}

bool potionRestoresHP(Potion potion) {
  return potion == Potion::HealA || potion == Potion::HealB || potion == Potion::HealC;
}

PotionUse drinkPotion(Record& record, Potion potion, Random& random, PotionDraw draw) {
  PotionUse use;
  const Slot countSlot = potionCountSlot(potion);
  // A zero or negative count returns the default PotionUse with `used` false, and the record is
  // untouched.
  if (record[countSlot] <= 0)
    return use;
  record[countSlot] -= 1;
  use.used = true;

  const Slot value = potionRestoresHP(potion) ? HP : MP;
  const Slot maximum = potionRestoresHP(potion) ? MaxHP : MaxMP;
  // Large potions return before the draw, so the generator is neither reseeded nor advanced.
  if (potion == Potion::HealC || potion == Potion::MagicC) {
    use.full = true;
    record[value] = record[maximum];
    return use;
  }
  if (draw == PotionDraw::ReseedFirst)
    random.reseedFromClock();
  const bool small = potion == Potion::HealA || potion == Potion::MagicA;
  // A medium potion with a draw of 3 gives 46 + 3 = 49.
  use.amount = (small ? kSmallBase : kMediumBase) + rollInt(random, kAmountSpread);
  // Widened so a huge saved value cannot wrap before the cap applies.
  record[value] = addUpTo(record[value], use.amount, record[maximum]);
  return use;
}

}  // namespace kaldren::character
