/*
 * Unit tests for the dungeon's rules, called directly with no screen. They cover repairs to saved
 * positions and step targets, cursor steps and take-back, stairs, label texts, treasure, sign and
 * story events, and the encounter roll. The last test covers the check that refuses a saved
 * position no repair can bring onto the map. Two helpers build a Record at a place and a Walk
 * whose target equals its current cell, the state before the first key press.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "core/markers.h"
#include "core/saved_position.h"
#include "dungeon/dungeon_events.h"
#include "dungeon/dungeon_walk.h"
#include "support/rolls.h"

namespace kaldren::dungeon {
namespace {

// Sets only Floor, PosX and PosY, so every other slot keeps the value a fresh Record has.
Record at(int floor, int posX, int posY) {
  Record record;
  record[Floor] = floor;
  record[PosX] = posX;
  record[PosY] = posY;
  return record;
}

// placeFromRecord sets the current cell, and the target is copied from it so no step is pending;
// tests then read any difference between target and current as the work of a repair.
Walk beginKey(const Record& record) {
  Walk walk;
  placeFromRecord(walk, record);
  walk.targetColumn = walk.currentColumn;
  walk.targetRow = walk.currentRow;
  return walk;
}

TEST(DungeonWalk, SavedPositionAboveOrLeftOfTheMapBecomesTheEntrance) {
  // A negative X or Y alone is enough: both coordinates go to the entrance (0, 0), while a
  // position inside the map is left untouched.
  for (auto [x, y] : {std::pair{-2, -2}, std::pair{5, -1}, std::pair{-1, 7}}) {
    Record record = at(1, x, y);
    repairSavedPosition(record);
    EXPECT_EQ(record[PosX], 0);
    EXPECT_EQ(record[PosY], 0);
  }
  Record inside = at(2, 20, 44);
  repairSavedPosition(inside);
  EXPECT_EQ(inside[PosX], 20);
  EXPECT_EQ(inside[PosY], 44);
}

TEST(DungeonWalk, FloorRepairPullsTheTargetOntoTheCurrentFloor) {
  // Floor 3 with the entrance position of floor 1: the target goes to floor 3's up stairs.
  Record record = at(3, 0, 0);
  Walk walk = beginKey(record);
  repairTarget(walk, record);
  // The map cell is two more than the record's coordinate. Current row 2 holds PosY 0, and the
  // repaired target row 50 gives PosY 50 - 2 = 48.
  EXPECT_EQ(walk.targetColumn, 2);
  EXPECT_EQ(walk.targetRow, 50);
  EXPECT_EQ(record[PosY], 48);
  EXPECT_EQ(walk.currentRow, 2) << "only the target moves";

  // Below or right of the floor nothing is checked, and other floors are left alone.
  for (Record other : {at(1, 20, 60), at(7, 0, 0), at(0, 0, 0)}) {
    Walk unchanged = beginKey(other);
    repairTarget(unchanged, other);
    EXPECT_EQ(unchanged.targetColumn, unchanged.currentColumn);
    EXPECT_EQ(unchanged.targetRow, unchanged.currentRow);
  }
}

TEST(DungeonWalk, CursorKeysMoveTheTargetAndWallsTakeItBack) {
  struct Case {
    Direction direction;
    int column;
    int row;
    const char* facing;
  };
  // Each direction moves the target one cell from (5, 5) and sets the facing text; takeBack
  // returns the target to where it was, as a wall bump does.
  for (const Case& step : {Case{Direction::West, 4, 5, "西"}, Case{Direction::North, 5, 4, "北"},
                           Case{Direction::East, 6, 5, "東"}, Case{Direction::South, 5, 6, "南"}}) {
    Walk walk;
    walk.targetColumn = 5;
    walk.targetRow = 5;
    moveTarget(walk, step.direction);
    EXPECT_EQ(walk.targetColumn, step.column);
    EXPECT_EQ(walk.targetRow, step.row);
    EXPECT_EQ(walk.facing, step.facing);
    takeBack(walk);
    EXPECT_EQ(walk.targetColumn, 5);
    EXPECT_EQ(walk.targetRow, 5);
  }
}

TEST(DungeonWalk, AHugeSavedPositionEndsUpOffTheMapInsteadOfOverflowing) {
  // PosX at the int32 maximum places the target without overflowing, so targetOffMap can report
  // it. resetToEntrance then puts the walk on cell (2, 2), which is the entrance's (0, 0) plus
  // two.
  Record record = at(1, std::numeric_limits<std::int32_t>::max(), 3);
  Walk walk = beginKey(record);
  EXPECT_TRUE(targetOffMap(walk));
  resetToEntrance(walk);
  EXPECT_FALSE(targetOffMap(walk));
  EXPECT_EQ(walk.currentColumn, 2);
  EXPECT_EQ(walk.currentRow, 2);
}

TEST(DungeonWalk, StairsMoveTwentyFourRowsAndLeavingStoresTheStepTarget) {
  Walk walk;
  walk.targetColumn = walk.currentColumn = 22;
  walk.targetRow = walk.currentRow = 22;
  walk.floor = 1;
  // descend adds 24 rows and one floor (row 22 to 46, floor 1 to 2), and climb undoes both.
  descend(walk);
  EXPECT_EQ(walk.currentRow, 46);
  EXPECT_EQ(walk.floor, 2);
  climb(walk);
  EXPECT_EQ(walk.currentRow, 22);
  EXPECT_EQ(walk.floor, 1);

  walk.targetColumn = 7;  // a blocked step after a floor repair leaves the two apart
  Record record;
  // Only the target is stored, not the current cell. Column 7 becomes PosX 5 and row 22 becomes
  // PosY 20, and Scene is set to the dungeon.
  storeStepTarget(walk, record);
  EXPECT_EQ(record[Scene], kSceneDungeon);
  EXPECT_EQ(record[Floor], 1);
  EXPECT_EQ(record[PosX], 5);
  EXPECT_EQ(record[PosY], 20);
}

TEST(DungeonWalk, LabelTexts) {
  EXPECT_EQ(xLabelText(0), "X = 0");
  EXPECT_EQ(yLabelText(-48), "Y = -48");
  EXPECT_EQ(floorLabelText(3), "地下 3 階");
  // floorY counts from the floor's first map row. Floor 3 starts at row 50, so row 50 gives 0 and
  // row 2 gives 2 - 50 = -48. Floor 7 has no rows, so the result is empty.
  EXPECT_EQ(floorY(50, 3), 0);
  EXPECT_EQ(floorY(2, 3), -48);
  EXPECT_EQ(floorY(2, 7), std::nullopt);
}

TEST(DungeonEvents, ATreasureGivesItsItemAndStatsOnce) {
  Record record;
  record[Spirit] = 10;
  record[Charm] = 20;
  // The first find writes the item's marker and adds the gains: Spirit 10 + 5 = 15 and Charm 20 +
  // 8 = 28. The second call sees the marker, says the chest is empty and adds nothing.
  Messages first = treasureEvent(1, kTreasureFirst, record);
  EXPECT_EQ(first[0], "宝箱を発見！");
  EXPECT_EQ(first[1], "「巫女のお守り」を手に入れた！");
  EXPECT_EQ(record[MaidenCharm], markers::kMaidenCharm);
  EXPECT_EQ(record[Spirit], 15);
  EXPECT_EQ(record[Charm], 28);

  Messages again = treasureEvent(1, kTreasureFirst, record);
  EXPECT_EQ(again[0], "宝箱を発見！");
  EXPECT_EQ(again[1], "だが、すでにアイテムはなかった・・・");
  EXPECT_EQ(record[Spirit], 15);
  EXPECT_EQ(record[Charm], 28);
}

TEST(DungeonEvents, TreasureTableEntries) {
  struct Case {
    int floor;
    int code;
    const char* found;
    Slot slot;
    int marker;
    std::vector<std::pair<Slot, int>> gains;
  };
  const Case cases[] = {
      {1,
       4,
       "「盗賊の指輪」を手に入れた！",
       ThiefRing,
       markers::kThiefRing,
       {{Agility, 7}, {Insight, 9}}},
      {2,
       5,
       "「魔族の羽」を手に入れた！",
       DemonFeather,
       markers::kDemonFeather,
       {{Magic, 4}, {Spirit, 2}, {Focus, 2}, {Vitality, 5}}},
      {3,
       4,
       "「呪紋師の巻物」を手に入れた！",
       SigilScroll,
       markers::kSigilScroll,
       {{Spirit, 2}, {Magic, 2}, {Vitality, 5}, {Fire, 10}, {Water, 10}, {Wind, 10}, {Earth, 10}}},
      {4, 5, "「悪魔の足」を手に入れた！", DevilLeg, markers::kDevilLeg, {{Agility, 8}}},
      {5, 5, "「悪魔の角」を手に入れた！", DevilHorn, markers::kDevilHorn, {{Strength, 10}}},
  };
  for (const Case& c : cases) {
    Record record;
    record[c.slot] = c.marker + 1;  // any value but the marker counts as not held
    const Record before = record;
    Messages lines = treasureEvent(c.floor, c.code, record);
    EXPECT_EQ(lines[1], c.found);
    EXPECT_EQ(record[c.slot], c.marker);
    Record expected = before;
    expected[c.slot] = c.marker;
    for (auto [slot, amount] : c.gains)
      expected[slot] += amount;
    // Comparing the whole CharacterData shows that no slot changes beyond the item's marker and
    // the listed gains.
    EXPECT_EQ(record.CharacterData, expected.CharacterData) << c.found;
  }
}

TEST(DungeonEvents, TheLastFloorsFindLiesOnTheGround) {
  Record record;
  // On floor 6 the find lies on the ground, so both the first and the repeated visit use different
  // lines from a chest.
  Messages first = treasureEvent(6, kTreasureFirst, record);
  EXPECT_EQ(first[0], "床になにかある！");
  EXPECT_EQ(first[1], "「魔都の瓦礫」を手に入れた！");
  EXPECT_EQ(record[CapitalRubble], markers::kCapitalRubble);
  Messages again = treasureEvent(6, kTreasureFirst, record);
  EXPECT_EQ(again[1], "気のせいだった・・・");
  // No entry: nothing is said and nothing changes.
  const Record before = record;
  EXPECT_EQ(treasureEvent(6, kTreasureSecond, record), Messages{});
  EXPECT_EQ(record.CharacterData, before.CharacterData);
}

TEST(DungeonEvents, StatGainsStopAtTheTopOfTheRange) {
  Record record;
  record[Strength] = std::numeric_limits<std::int32_t>::max() - 3;
  // A gain that would pass the int32 maximum stops there: max - 3 plus floor 3's Strength gain
  // ends at exactly max.
  treasureEvent(3, kTreasureFirst, record);
  EXPECT_EQ(record[Strength], std::numeric_limits<std::int32_t>::max());
}

TEST(DungeonEvents, SignsAndStorySpots) {
  EXPECT_EQ(signEvent(1),
            (Messages{"看板・・・・・", "「レストラン」", "「食べすぎないこと。」", ""}));
  EXPECT_EQ(signEvent(4), (Messages{"看板・・・・・", "「下級悪魔立ち入り禁止」", "", ""}));
  EXPECT_EQ(signEvent(2), Messages{});

  Record record;
  // Until the slot for that boss's item holds its marker, the spot arms the boss and says the
  // attack line. With MealTicket set, floor 1 shows the body and arms nothing.
  StoryEvent guard = storyEvent(1, record);
  EXPECT_EQ(guard.boss, kBossCanteenGuard);
  EXPECT_EQ(guard.messages[2], "やはり、襲い掛かってきた！");
  record[MealTicket] = markers::kMealTicket;
  StoryEvent beaten = storyEvent(1, record);
  EXPECT_EQ(beaten.boss, kBossNone);
  EXPECT_EQ(beaten.messages[0], "食堂の番人の死体が転がっている・・・。");

  EXPECT_EQ(storyEvent(5, record).boss, kBossLich);
  record[SupremeArtifact] = markers::kSupremeArtifact;
  EXPECT_EQ(storyEvent(5, record).messages[0], "リッチの死体が転がっている・・・。");
  // With every marker set, floor 6 still arms Zoma, and floor 3 has no boss.
  EXPECT_EQ(storyEvent(6, record).boss, kBossZoma) << "the master waits whatever was beaten";
  EXPECT_EQ(storyEvent(3, record).boss, kBossNone);
}

// The roll is the integer part of (draw x odds + 1) and only the roll 1 announces a battle:
// draws just either side of 1/50 and 1/3 tell those odds from their neighbours.
TEST(DungeonEvents, AnEncounterComesOnTheRollOneOnly) {
  struct Case {
    int odds;
    double draw;
    int roll;
    bool fires;
  };
  const Case cases[] = {
      {kFloorEncounterOdds, 0.0, 1, true},     {kFloorEncounterOdds, 0.0199, 1, true},
      {kFloorEncounterOdds, 0.0201, 2, false}, {kFloorEncounterOdds, 0.9999, 50, false},
      {kDoorEncounterOdds, 0.0, 1, true},      {kDoorEncounterOdds, 0.333, 1, true},
      {kDoorEncounterOdds, 0.334, 2, false},   {kDoorEncounterOdds, 0.9999, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "1 in " << c.odds << ", draw " << c.draw);
    test_support::Rolls rolls;
    rolls.draw(c.draw);
    int roll = 0;
    // Exactly one draw is consumed, and the roll is written through the out parameter. For
    // example, odds 50 with draw 0.0201 gives 0.0201 × 50 + 1 = 2.005, so roll 2 and no battle.
    EXPECT_EQ(encounterCheck(rolls.random(), c.odds, roll), c.fires);
    EXPECT_EQ(roll, c.roll);
    EXPECT_EQ(rolls.left(), 0u) << "one draw per check";
  }
}

}  // namespace
}  // namespace kaldren::dungeon

namespace kaldren {
namespace {

TEST(SavedPosition, OnlyPositionsPlayCannotGoOnFromAreRefused) {
  // The int32 limits test that floor and coordinate checks neither overflow nor wrap.
  constexpr int kMin = std::numeric_limits<std::int32_t>::min();
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    int floor, x, y;
    std::optional<Slot> refused;
  } cases[] = {
      {1, 0, 0, std::nullopt},
      {6, 20, 140, std::nullopt},
      {0, 0, 0, Floor},
      {7, 0, 0, Floor},
      {-1, 0, 0, Floor},
      {kMin, 0, 0, Floor},
      {kMax, 0, 0, Floor},
      // The dungeon's own repairs bring these onto the map.
      {3, -2, -2, std::nullopt},
      {1, kMax, kMin, std::nullopt},  // any negative coordinate: the entrance
      {3, 0, 0, std::nullopt},        // pulled down to floor 3's corner at the first step
      // The map's last column and row still hold; one past them nothing repairs.
      {1, 22, 0, std::nullopt},
      {1, 23, 0, PosX},
      {6, 0, 142, std::nullopt},
      {6, 0, 143, PosY},
      {2, kMax, 0, PosX},
      {2, 0, kMax, PosY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.floor) + " " + std::to_string(c.x) + " " + std::to_string(c.y));
    Record record;
    record[Floor] = c.floor;
    record[PosX] = c.x;
    record[PosY] = c.y;
    // The expected value is the slot named as the reason the save is refused, or nothing when play
    // can go on. A floor outside 1 to 6 is refused; a column past 22 or a row past 142 is refused
    // too.
    EXPECT_EQ(untenableDungeonPosition(record), c.refused);
  }
  // These names fill the damaged-save message that names the offending slot.
  EXPECT_EQ(positionSlotName(Floor), "階数");
  EXPECT_EQ(positionSlotName(PosX), "横の位置");
  EXPECT_EQ(positionSlotName(PosY), "縦の位置");
}

}  // namespace
}  // namespace kaldren
