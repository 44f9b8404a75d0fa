#pragma once

#include <optional>
#include <string>

#include "core/record.h"
#include "dungeon/dungeon_map.h"

namespace kaldren::dungeon {

// The four ways a step can go, as the cursor keys and the map show them (west is left).
enum class Direction { West, North, East, South };

// Where the character is and where the current key press tries to go. These live as long
// as the dungeon screen object; the screen sets both cells each time it opens.
struct Walk {
  int currentColumn = 0;
  int currentRow = 0;
  int targetColumn = 0;
  int targetRow = 0;
  int floor = 0;
  // "西", "北", "東" or "南": the last cursor key; empty until the first one.
  std::string facing;
};

// A saved position above or left of the map becomes the entrance (0, 0).
void repairSavedPosition(Record& record);

// Places the character on the saved cell and floor (the step target is left alone).
void placeFromRecord(Walk& walk, const Record& record);

// Pulls a step target that lies above or left of the current floor back to the floor's
// upper-left walkable cell, noting the fix in PosX / PosY. Floors outside 1..6 are left.
void repairTarget(Walk& walk, Record& record);

// Moves the target one cell that way and sets the facing.
void moveTarget(Walk& walk, Direction direction);

// True when the target lies outside the map (only a damaged saved position gets there).
bool targetOffMap(const Walk& walk);
// Puts both the target and the character on the entrance cell (column 2, map row 2).
void resetToEntrance(Walk& walk);

// A wall stops the step: the target goes back one cell against the facing.
void takeBack(Walk& walk);
void stepOnto(Walk& walk);

// The stairs move the character 24 map rows in the same column, one floor up or down.
void climb(Walk& walk);
void descend(Walk& walk);

// The code of the target cell; the target must be on the map.
int targetCode(const DungeonMap& map, const Walk& walk);

// Before leaving the dungeon: where the game goes on. The step target is stored, not the
// character's cell.
void storeStepTarget(const Walk& walk, Record& record);

// Label texts: "X = 3", "Y = -48", "地下 2 階".
std::string xLabelText(long long x);
std::string yLabelText(long long y);
std::string floorLabelText(long long floor);
// The Y a map row shows on a floor (1..6); none for any other floor.
std::optional<long long> floorY(long long row, int floor);

}  // namespace kaldren::dungeon
