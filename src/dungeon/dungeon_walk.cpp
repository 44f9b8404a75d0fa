/*
 * Holds the dungeon walk's position arithmetic: converting between the saved PosX, PosY and Floor
 * slots and map cells, moving a step target one cell or one floor, and repairing positions that
 * lie off the map. Map coordinates sit two cells in from the saved ones, and rows run on through
 * every floor, each floor kFloorRows rows below the one before. moveTarget moves the target,
 * targetOffMap and targetCode check it, takeBack undoes the move and stepOnto makes it the
 * character's cell. storeStepTarget writes the target back in the form placeFromRecord reads.
 */
#include "dungeon/dungeon_walk.h"

#include <cstdint>

#include "core/numbers.h"
#include "core/text.h"

namespace kaldren::dungeon {
namespace {

// Positions are 16-bit on the screen. A damaged save file may hold any 32-bit number; it is
// pinned to that range so the arithmetic below cannot overflow, and the first key press then
// finds the target off the map and resets it to the entrance.
int toScreenInt(long long value) {
  return clamp16(value);
}

// Floors are numbered from 1; zero or a negative floor number counts as off every floor.
bool isFloor(int floor) {
  return floor >= 1 && floor <= kFloorCount;
}

}  // namespace

void repairSavedPosition(Record& record) {
  // Either coordinate below zero resets both, so the repaired position is always the entrance
  // itself and never a mix of old and new.
  if (record[PosY] < 0 || record[PosX] < 0) {
    record[PosX] = 0;
    record[PosY] = 0;
  }
}

void placeFromRecord(Walk& walk, const Record& record) {
  // The +2 turns a saved coordinate into a map cell; storeStepTarget takes it off again.
  walk.currentColumn = toScreenInt(static_cast<long long>(record[PosX]) + 2);
  walk.currentRow = toScreenInt(static_cast<long long>(record[PosY]) + 2);
  walk.floor = toScreenInt(record[Floor]);
}

void repairTarget(Walk& walk, Record& record) {
  if (!isFloor(walk.floor))
    return;
  // The floor's first row: for floor 3 it is 2 * kFloorRows, and its walkable rows start two below
  // that.
  const int base = kFloorRows * (walk.floor - 1);
  if (walk.targetColumn < 2) {
    walk.targetColumn = 2;
    record[PosX] = 0;
  }
  if (walk.targetRow < base + 2) {
    walk.targetRow = base + 2;
    // PosY gets base, not base + 2, because saved Y values count without the two-cell offset.
    record[PosY] = base;
  }
}

void moveTarget(Walk& walk, Direction direction) {
  switch (direction) {
    case Direction::West:
      walk.targetColumn -= 1;
      walk.facing = "西";
      return;
    case Direction::North:
      walk.targetRow -= 1;
      walk.facing = "北";
      return;
    case Direction::East:
      walk.targetColumn += 1;
      walk.facing = "東";
      return;
    case Direction::South:
      walk.targetRow += 1;
      walk.facing = "南";
      return;
  }
}

bool targetOffMap(const Walk& walk) {
  return !DungeonMap::contains(walk.targetColumn, walk.targetRow);
}

void resetToEntrance(Walk& walk) {
  walk.targetColumn = walk.currentColumn = 2;
  walk.targetRow = walk.currentRow = 2;
}

void takeBack(Walk& walk) {
  // Each branch undoes the matching step of moveTarget, so moveTarget followed by takeBack leaves
  // the target where it was. With facing still empty, nothing changes.
  if (walk.facing == "西")
    walk.targetColumn += 1;
  if (walk.facing == "北")
    walk.targetRow += 1;
  if (walk.facing == "東")
    walk.targetColumn -= 1;
  if (walk.facing == "南")
    walk.targetRow -= 1;
}

void stepOnto(Walk& walk) {
  walk.currentColumn = walk.targetColumn;
  walk.currentRow = walk.targetRow;
}

void climb(Walk& walk) {
  // Same column, the same row within the floor, one floor higher; the character then stands on the
  // new target.
  walk.targetRow -= kFloorRows;
  walk.floor -= 1;
  stepOnto(walk);
}

void descend(Walk& walk) {
  walk.targetRow += kFloorRows;
  walk.floor += 1;
  stepOnto(walk);
}

int targetCode(const DungeonMap& map, const Walk& walk) {
  return map.cell(walk.targetColumn, walk.targetRow);
}

void storeStepTarget(const Walk& walk, Record& record) {
  record[Scene] = kSceneDungeon;
  record[Floor] = walk.floor;
  // Saved column 7 becomes PosX 5, and placeFromRecord adds the 2 back.
  record[PosX] = walk.targetColumn - 2;
  record[PosY] = walk.targetRow - 2;
}

std::string xLabelText(long long x) {
  return "X = " + std::to_string(x);
}
std::string yLabelText(long long y) {
  return "Y = " + std::to_string(y);
}
std::string floorLabelText(long long floor) {
  return formatText(translate("Dungeon", "地下 %1 階"), {std::to_string(floor)});
}

std::optional<long long> floorY(long long row, int floor) {
  if (!isFloor(floor))
    return std::nullopt;
  // The row counted within the floor, less the offset. For example, on floor 2, row kFloorRows + 7
  // shows Y = 5.
  return row - 2 - static_cast<long long>(kFloorRows) * (floor - 1);
}

}  // namespace kaldren::dungeon
