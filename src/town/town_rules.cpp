#include "town/town_rules.h"

#include <limits>

#include "core/numbers.h"

namespace kaldren::town {

using character::Potion;

int potionPrice(Potion potion) {
  // In potion order: 回復薬 A B C, then 魔法薬 A B C.
  static constexpr int kPrices[] = {10, 100, 300, 20, 150, 450};
  return kPrices[static_cast<int>(potion)];
}

bool buyPotion(Record& record, Potion potion) {
  const Slot count = character::potionCountSlot(potion);
  const int price = potionPrice(potion);
  if (record[Gold] < price)
    return false;
  // A count at the top of its range cannot hold one more; keep the gold rather than wrap.
  if (record[count] == std::numeric_limits<std::int32_t>::max())
    return false;
  record[count] += 1;
  record[Gold] -= price;
  return true;
}

bool stayAtInn(Record& record) {
  if (record[Gold] < kInnPrice)
    return false;
  record[Gold] -= kInnPrice;
  record[HP] = record[MaxHP];
  record[MP] = record[MaxMP];
  return true;
}

std::optional<Slot> donateToTemple(Record& record, Random& random) {
  if (record[Gold] < kDonation)
    return std::nullopt;
  record[Gold] -= kDonation;
  static constexpr Slot kBonuses[] = {BonusAttack, BonusDefense, BonusAgility, BonusSpirit,
                                      BonusCharm};
  const Slot raised = kBonuses[rollInt(random, 5) - 1];
  // The bonus stops at the top of its range instead of wrapping to a negative value.
  addToSlot(record, raised, 1);
  return raised;
}

}  // namespace kaldren::town
