#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/saved_position.h"

namespace kaldren::dungeon {

// The dungeon's size, shared with the check of a saved position.
inline constexpr int kMapRows = kDungeonRows;
inline constexpr int kMapColumns = kDungeonColumns;
inline constexpr int kFloorRows = kDungeonFloorRows;
inline constexpr int kFloorCount = kDungeonFloors;

// What a cell is; the digit the map rows hold.
enum CellCode : int {
  kOpenFloor = 0,
  kWall = 1,
  kDoor = 2,
  kTreasureFirst = 3,
  kTreasureSecond = 4,
  kTreasureThird = 5,
  kSign = 6,
  kStairsUp = 7,
  kStairsDown = 8,
  kStorySpot = 9,
};

// The 144 map rows, top to bottom, one digit per column.
extern const std::array<std::string_view, kMapRows> kMapRowStrings;

// The character the view draws for each cell code (index 0..9).
using MapCharacters = std::array<std::string, 10>;
MapCharacters buildMapCharacters();

// The character always drawn on the character's own cell, whatever the gender.
inline constexpr std::string_view kHeroMark = "♀";
// Drawn for every cell outside the map.
inline constexpr std::string_view kBlankCell = "　";

// The cell codes of the whole dungeon. Doors opened during a visit are set to open floor
// here only, so a fresh map has them closed again.
class DungeonMap {
 public:
  // The map as the rows above describe it.
  static DungeonMap build();

  static bool contains(int column, int row) {
    return column >= 1 && column <= kMapColumns && row >= 1 && row <= kMapRows;
  }
  // The code of cell (column, row); both must be inside the map.
  int cell(int column, int row) const { return cells_[row - 1][column - 1]; }
  void setCell(int column, int row, int code) {
    cells_[row - 1][column - 1] = static_cast<std::int16_t>(code);
  }

 private:
  std::array<std::array<std::int16_t, kMapColumns>, kMapRows> cells_{};
};

// The first map row of a floor (1..6): floor row k is map row firstRowOfFloor(f) - 1 + k.
constexpr int firstRowOfFloor(int floor) {
  return kFloorRows * (floor - 1) + 1;
}

// The view is kViewCells x kViewCells, the character in its middle cell.
inline constexpr int kViewCells = 5;

// The 5 x 5 view around (column, row): five lines of five full-width characters joined by
// CR LF, with no line break after the last. Cells outside the map are blank.
std::string mapViewText(const DungeonMap& map, const MapCharacters& characters, int column,
                        int row);

}  // namespace kaldren::dungeon
