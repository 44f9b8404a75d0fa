/*
 * Drives drinkPotion over a Record with a scripted Random and checks each potion's drawn amount,
 * the cap at MaxHP or MaxMP, the one potion taken from its count slot, and when the Random is
 * reseeded. PotionUse reports whether a potion was used, the amount drawn, and whether the potion
 * filled the stat without a draw.
 */
#include "character/potions.h"

#include <gtest/gtest.h>

namespace kaldren::character {
namespace {

// Hands out queued numbers and counts reseeds; reseeding does not disturb the queue.
class QueueRandom : public Random {
 public:
  explicit QueueRandom(std::initializer_list<double> values) : values_(values) {}
  // at() throws once the queue runs out, so any draw beyond the queued numbers fails the test. The
  // empty queue in NoneLeftChangesNothing relies on this to prove that no draw happens.
  double next() override { return values_.at(taken_++); }
  // Records how many numbers had been drawn at each reseed, so a value of {0} means the reseed
  // came before the first draw.
  void reseedFromClock() override { reseedsBefore_.push_back(taken_); }
  std::vector<std::size_t> reseedsBefore_;

 private:
  std::vector<double> values_;
  std::size_t taken_ = 0;
};

Record character(int hp, int maxHp, int mp, int maxMp) {
  Record record;
  record[HP] = hp;
  record[MaxHP] = maxHp;
  record[MP] = mp;
  record[MaxMP] = maxMp;
  // Two of each potion, so one use must leave exactly 1 in its slot.
  for (Potion potion : kAllPotions)
    record[potionCountSlot(potion)] = 2;
  return record;
}

struct Case {
  Potion potion;
  int hp, mp;  // before
  double draw;
  int amount;  // drawn amount reported (0 for a large potion)
  int hpAfter, mpAfter;
};

// Draws of 0.0 and 0.999 give HealA's two ends, 7 and 13, and HealB's, 47 and 53. The C potions
// ignore the draw and fill to the maximum, reporting an amount of 0.
TEST(Potions, AmountsAndCaps) {
  // MaxHP 100, MaxMP 80 throughout.
  const Case cases[] = {
      {Potion::HealA, 10, 5, 0.0, 7, 17, 5},     // smallest draw
      {Potion::HealA, 10, 5, 0.999, 13, 23, 5},  // largest draw
      {Potion::HealA, 95, 5, 0.0, 7, 100, 5},    // capped at MaxHP
      {Potion::HealB, 10, 5, 0.0, 47, 57, 5},    {Potion::HealB, 10, 5, 0.999, 53, 63, 5},
      {Potion::HealC, 3, 5, 0.5, 0, 100, 5},      // full, no draw
      {Potion::MagicA, 10, 70, 0.5, 10, 10, 80},  // 70 + 10 capped at 80
      {Potion::MagicB, 10, 0, 0.0, 47, 10, 47},  {Potion::MagicC, 10, 1, 0.5, 0, 10, 80},
      {Potion::HealA, 100, 5, 0.0, 7, 100, 5},  // used up even at full HP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.potion));
    Record record = character(c.hp, 100, c.mp, 80);
    QueueRandom random{c.draw};
    const PotionUse use = drinkPotion(record, c.potion, random, PotionDraw::Continue);
    EXPECT_TRUE(use.used);
    EXPECT_EQ(use.amount, c.amount);
    // A zero amount is how a filling potion reports itself, so full must match it.
    EXPECT_EQ(use.full, c.amount == 0);
    EXPECT_EQ(record[HP], c.hpAfter);
    EXPECT_EQ(record[MP], c.mpAfter);
    EXPECT_EQ(record[potionCountSlot(c.potion)], 1);
  }
}

TEST(Potions, NoneLeftChangesNothing) {
  // A negative count is treated like zero: the potion is refused, nothing in the record changes,
  // and no reseed is made even under ReseedFirst.
  for (int count : {0, -3}) {
    Record record = character(10, 100, 10, 80);
    record[HealPotionB] = count;
    const Record before = record;
    QueueRandom random{};
    EXPECT_FALSE(drinkPotion(record, Potion::HealB, random, PotionDraw::ReseedFirst).used);
    EXPECT_EQ(record.CharacterData, before.CharacterData);
    EXPECT_TRUE(random.reseedsBefore_.empty());
  }
}

TEST(Potions, ReseedsBeforeTheDrawOnlyWhenAsked) {
  Record record = character(10, 100, 10, 80);
  QueueRandom random{0.0, 0.0};
  drinkPotion(record, Potion::MagicA, random, PotionDraw::ReseedFirst);
  EXPECT_EQ(random.reseedsBefore_, std::vector<std::size_t>{0});
  // With Continue the second draw takes the next queued number without a reseed, so the log still
  // holds only the first one.
  drinkPotion(record, Potion::MagicA, random, PotionDraw::Continue);
  drinkPotion(record, Potion::MagicC, random, PotionDraw::ReseedFirst);  // nothing to draw
  EXPECT_EQ(random.reseedsBefore_, std::vector<std::size_t>{0});
}

TEST(Potions, HugeHpDoesNotWrap) {
  // HP 2147483640 plus HealA's largest amount of 13 would pass the int maximum. The result must
  // stop at MaxHP, which is that maximum.
  Record record = character(2147483640, 2147483647, 0, 0);
  QueueRandom random{0.999};
  drinkPotion(record, Potion::HealA, random, PotionDraw::Continue);
  EXPECT_EQ(record[HP], 2147483647);
}

}  // namespace
}  // namespace kaldren::character
