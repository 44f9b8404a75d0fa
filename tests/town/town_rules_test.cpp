/*
 * Checks the town's paid services on a Record: buying a potion at its listed price, a night at the
 * inn, and a temple donation. Each service takes its full price and changes the record, or refuses
 * and leaves gold and stats as they were. A potion count already at the int32 maximum also refuses
 * the purchase. The donation's bonus is picked by a scripted roll.
 */
#include "town/town_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/rolls.h"

namespace kaldren::town {

using character::Potion;
namespace {

// The largest count a slot can hold; the tests use it to show that nothing rises past it.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

TEST(TownRules, BuyingPaysThePriceForOnePotion) {
  struct Case {
    Potion potion;
    int price;
  };
  for (const Case& c :
       {Case{Potion::HealA, 10}, Case{Potion::HealB, 100}, Case{Potion::HealC, 300},
        Case{Potion::MagicA, 20}, Case{Potion::MagicB, 150}, Case{Potion::MagicC, 450}}) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(potionPrice(c.potion), c.price);
    Record r;
    r[Gold] = c.price;  // exactly enough
    ASSERT_TRUE(buyPotion(r, c.potion));
    EXPECT_EQ(r[Gold], 0);
    EXPECT_EQ(r[potionCountSlot(c.potion)], 1);

    r[Gold] = c.price - 1;  // one short: nothing changes
    const Record before = r;
    EXPECT_FALSE(buyPotion(r, c.potion));
    // Comparing the whole character data shows that no slot changed on a refusal, not just gold.
    EXPECT_EQ(r.CharacterData, before.CharacterData);
  }
}

TEST(TownRules, AFullPotionCountKeepsTheGold) {
  Record r;
  r[Gold] = 1000;
  r[HealPotionA] = kTop;
  EXPECT_FALSE(buyPotion(r, Potion::HealA));
  EXPECT_EQ(r[Gold], 1000);
  EXPECT_EQ(r[HealPotionA], kTop);
}

TEST(TownRules, InnRestoresBothForFiftyGoldOrNothing) {
  for (const int gold : {49, 50, 51}) {
    SCOPED_TRACE(gold);
    Record r;
    r[HP] = 3;
    r[MaxHP] = 90;
    r[MaxMP] = 40;
    r[Gold] = gold;
    const bool paid = gold >= kInnPrice;
    EXPECT_EQ(stayAtInn(r), paid);
    EXPECT_EQ(r[Gold], paid ? gold - 50 : gold);
    EXPECT_EQ(r[HP], paid ? 90 : 3);
    EXPECT_EQ(r[MP], paid ? 40 : 0);
  }
}

TEST(TownRules, DonationRaisesTheDrawnBonusAndStopsAtTheTop) {
  const Slot bonuses[] = {BonusAttack, BonusDefense, BonusAgility, BonusSpirit, BonusCharm};
  // A draw of n among 5 picks bonuses[n - 1]; for example, a draw of 3 raises BonusAgility.
  for (int draw = 1; draw <= 5; ++draw) {
    SCOPED_TRACE(draw);
    Record r;
    r[Gold] = 100;
    r[bonuses[draw - 1]] = kTop;  // already at the top: stays there, the gold still goes
    test_support::Rolls rolls;
    rolls.one(draw, 5);
    EXPECT_EQ(donateToTemple(r, rolls.random()), bonuses[draw - 1]);
    EXPECT_EQ(r[Gold], 0);
    EXPECT_EQ(r[bonuses[draw - 1]], kTop);

    r[Gold] = 100;
    r[bonuses[draw - 1]] = 7;
    rolls.one(draw, 5);
    donateToTemple(r, rolls.random());
    // One donation adds exactly one point, so 7 becomes 8.
    EXPECT_EQ(r[bonuses[draw - 1]], 8);
  }
  // With 99 gold, one short of the 100 the donation takes, no bonus is chosen.
  Record poor;
  poor[Gold] = 99;
  test_support::Rolls rolls;
  rolls.one(1, 5);
  EXPECT_EQ(donateToTemple(poor, rolls.random()), std::nullopt);
  EXPECT_EQ(poor[Gold], 99);
  EXPECT_EQ(rolls.left(), 1u);  // no draw without a payment
}

}  // namespace
}  // namespace kaldren::town
